// Helper of fixtures/make_core_requests.py (not a test): for every request of
// a request list it writes the calculation workbook with the request's inputs
// and no computed results, ready for an independent spreadsheet program to
// recalculate, and lists the cells of column B that the request's case reads.
//
// usage: core_fixture_tool REQUESTS.csv OUTPUT_FOLDER
//   REQUESTS.csv: id,tipo,codigo,pv,n,juros,pmt,fv,nota (juros in percent a month)
//   writes OUTPUT_FOLDER/<id>.xlsx and OUTPUT_FOLDER/<id>.cells ("12 13 14")
#include "calc/calculo_core.h"
#include "resources/workbooks/core_workbook.h"
#include "sheet/xlsx/writer.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <set>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: core_fixture_tool REQUESTS.csv OUTPUT_FOLDER\n");
        return 2;
    }
    QFile entrada(QString::fromLocal8Bit(argv[1]));
    if (!entrada.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir saida(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(saida.path());

    entrada.readLine();  // header
    while (!entrada.atEnd()) {
        const QStringList f = QString::fromUtf8(entrada.readLine()).trimmed().split(QLatin1Char(','));
        if (f.size() < 8)
            continue;
        calc::Pedido p;
        p.Tipo_Calculo = static_cast<uint8_t>(f[1].toInt());
        p.Codigo_Calculo = f[2].toInt();
        p.vPresente = f[3].toDouble();
        p.vQtde = f[4].toInt();
        p.vJuros = f[5].toDouble();
        p.vParcela = f[6].toDouble();
        p.vFuturo = f[7].toDouble();

        sheet::Workbook wb = workbooks::buildCoreWorkbook();
        calc::CalculoCore(wb).Escreve_Entradas(p);
        QString erro;
        if (!sheet::saveXlsx(wb, saida.filePath(f[0] + ".xlsx"), &erro)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(f[0]), qPrintable(erro));
            return 1;
        }

        const auto linhas = calc::Linhas_Do_Caso(p.Codigo_Calculo, p.Tipo_Calculo);
        if (!linhas) {
            std::fprintf(stderr, "%s: code %d has no case\n", qPrintable(f[0]), p.Codigo_Calculo);
            return 1;
        }
        std::set<int> celulas(linhas->Presente.begin(), linhas->Presente.end());
        celulas.insert(linhas->Futuro.begin(), linhas->Futuro.end());
        for (int r : {linhas->Qtde, linhas->Juros, linhas->Parcela, linhas->Coeficiente})
            celulas.insert(r);
        QStringList lista;
        for (int r : celulas)
            if (r != 0)
                lista << QString::number(std::abs(r));
        QFile cells(saida.filePath(f[0] + ".cells"));
        if (!cells.open(QIODevice::WriteOnly) || cells.write(lista.join(QLatin1Char(' ')).toLatin1() + "\n") < 0)
            return 1;
    }
    return 0;
}
