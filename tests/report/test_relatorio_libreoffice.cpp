// A filled report written with our writer and recalculated by LibreOffice
// shows the values we computed. Optional: skipped when LibreOffice or the
// recalculation script is not installed.
#include "calc/sac.h"
#include "relatorio_fixture.h"
#include "sheet/xlsx/writer.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace relatorio_teste;

namespace {

const QString kScript = QStringLiteral("/work/shared/tools/recalc-xlsx");

// The rows of a CSV text; quoted fields may hold commas, quotes and line breaks.
std::vector<QStringList> leCsv(const QString& texto)
{
    std::vector<QStringList> linhas(1);
    QString campo;
    bool aspas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (aspas) {
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"')
                campo += u'"', ++i;
            else if (c == u'"')
                aspas = false;
            else
                campo += c;
        } else if (c == u'"') {
            aspas = true;
        } else if (c == u',') {
            linhas.back() << campo;
            campo.clear();
        } else if (c == u'\n') {
            linhas.back() << campo;
            campo.clear();
            linhas.emplace_back();
        } else if (c != u'\r') {
            campo += c;
        }
    }
    if (!campo.isEmpty() || !linhas.back().isEmpty())
        linhas.back() << campo;
    return linhas;
}

class RelatorioLibreOffice : public RelatorioTeste {
protected:
    void SetUp() override
    {
        RelatorioTeste::SetUp();
        if (QStandardPaths::findExecutable("soffice").isEmpty() || !QFile::exists(kScript))
            GTEST_SKIP() << "LibreOffice or recalc-xlsx not installed";
    }

    // The report's sheet as LibreOffice computes it.
    std::vector<QStringList> recalculadoPeloLibreOffice()
    {
        QTemporaryDir dir;
        const QString xlsx = dir.filePath("relatorio.xlsx"), csv = dir.filePath("relatorio.csv");
        QString erro;
        EXPECT_TRUE(sheet::saveXlsx(e.wRelatorio_XLS, xlsx, &erro)) << erro.toStdString();
        QProcess p;
        // LibreOffice writes the CSV's numbers in its own locale: under C they
        // have the decimal point this reader expects, whatever the suite runs under.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        ambiente.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(ambiente);
        p.start(kScript, {xlsx, csv});
        EXPECT_TRUE(p.waitForFinished(180000));
        QFile f(csv);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
        return leCsv(QString::fromUtf8(f.readAll()));
    }
    static double numero(const std::vector<QStringList>& folha, int linha, int coluna)
    {
        if (linha >= static_cast<int>(folha.size()) || coluna >= folha[static_cast<size_t>(linha)].size())
            return std::nan("");
        return QString(folha[static_cast<size_t>(linha)][coluna]).remove(u'%').toDouble();
    }
};

TEST_F(RelatorioLibreOffice, SacScheduleAndTotals)
{
    calc::Pedido p = pedido(calc::SAC, 28, 100000, 24, 1, 0, 0);
    calc::Monta_Tabela_SAC(p, e.tbSAC);
    ASSERT_TRUE(e.gera(p).ok);
    const auto folha = recalculadoPeloLibreOffice();
    for (int linha = 10; linha <= 34; ++linha)  // the 24 instalments and the totals
        for (int coluna : {4, 9, 14}) {
            const sheet::Value nosso = e.folha().value(linha, coluna);
            ASSERT_TRUE(sheet::isNumber(nosso)) << linha << "," << coluna;
            EXPECT_NEAR(numero(folha, linha, coluna), std::get<double>(nosso), 1e-6) << linha << "," << coluna;
        }
    EXPECT_EQ(folha[34][1], "Totais:");
    EXPECT_EQ(folha[36][0], "Observações / comentários");
}

TEST_F(RelatorioLibreOffice, FinancingValuesAndSumOfInstalments)
{
    ASSERT_TRUE(e.gera(pedido(calc::Financiamento, 28, 10000, 24, 2, 528.71, 16084.37, 0.0528711)).ok);
    const auto folha = recalculadoPeloLibreOffice();
    const struct {
        int linha;
        double valor;
    } valores[] = {{3, 10000}, {5, 24}, {9, 0.0528711}, {11, 528.71}, {13, 16084.37}, {15, 24 * 528.71}};
    for (const auto& v : valores)
        EXPECT_NEAR(numero(folha, v.linha, 18), v.valor, 1e-9) << v.linha;
    EXPECT_NEAR(numero(folha, 7, 18), 2, 1e-9);  // 0.02 shown as a percentage
    // LibreOffice keeps the line breaks of the observations as bare line feeds.
    EXPECT_EQ(QString(folha[37][1]).remove(u'\r'), e.texto("B38").remove(u'\r'));
}

} // namespace
