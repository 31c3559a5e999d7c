// Makes the analysis report of one request the way the calculate button does
// (solve, fill the template) and writes it as XLSX with our writer and as PDF
// with our page renderer: the material for comparing our pages with another
// spreadsheet program's printing of the same workbook.
//
//   render_report KIND CODE PV N RATE PMT FV OUT
//   render_report BOOK.xlsx OUT.pdf
//
// KIND is financiamento, sac or investimento; CODE the known-value code (SAC:
// 28); the five values as typed (unknown ones are computed; give 0); RATE in
// percent a month. Writes OUT.xlsx and OUT.pdf. The second form renders any
// workbook read with our reader.
#include "calc/calculo_core.h"
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "calc/pedido.h"
#include "calc/sac.h"
#include "calc/validacao.h"
#include "report/relatorio.h"
#include "resources/workbooks/core_workbook.h"
#include "sheet/render/paged_output.h"
#include "sheet/xlsx/reader.h"
#include "sheet/xlsx/writer.h"
#include <QPdfWriter>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>

namespace {

int falha(const QString& texto)
{
    std::fprintf(stderr, "render_report: %s\n", qPrintable(texto));
    return 1;
}

bool escrevePdf(const sheet::Workbook& wb, const QString& arquivo)
{
    sheet::render::PageRenderer renderer;
    renderer.setWorkbook(&wb);
    QPdfWriter pdf(arquivo);
    pdf.setCreator(QStringLiteral("Quantivo"));
    return sheet::render::paintPages(renderer, pdf);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QStringList a = app.arguments();
    if (a.size() == 3) {
        sheet::Workbook wb;
        QString erro;
        if (!sheet::loadXlsx(a[1], wb, &erro))
            return falha(erro);
        return escrevePdf(wb, a[2]) ? 0 : falha(QStringLiteral("no pages to write"));
    }
    if (a.size() != 9)
        return falha(QStringLiteral("usage: render_report KIND CODE PV N RATE PMT FV OUT"));

    calc::Restaura_Padroes();
    calc::Pedido p;
    const QString tipo = a[1].toLower();
    p.Tipo_Calculo = tipo == u"sac" ? calc::SAC : tipo == u"investimento" ? calc::Investimento : calc::Financiamento;
    p.Codigo_Calculo = p.Tipo_Calculo == calc::SAC ? 28 : a[2].toInt();
    p.Sel_Presente = calc::Conhece_Valor(p.Codigo_Calculo, 5);
    p.Sel_Qtde = calc::Conhece_Valor(p.Codigo_Calculo, 4);
    p.Sel_Juros = calc::Conhece_Valor(p.Codigo_Calculo, 3);
    p.Sel_Parcela = calc::Conhece_Valor(p.Codigo_Calculo, 2);
    p.Sel_Futuro = calc::Conhece_Valor(p.Codigo_Calculo, 1);
    p.vPresente = a[3].toDouble();
    p.vQtde = a[4].toInt();
    p.vJuros = a[5].toDouble();
    p.vJuros_Anual = calc::Juros_Anual(p.vJuros);
    p.vParcela = a[6].toDouble();
    p.vFuturo = a[7].toDouble();
    calc::Ret_VLR(0);
    calc::Ret_PER(0);
    p.Formato_Moeda = calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache);
    p.Formato_Percentual = calc::Formato_Percentual(calc::Formato_Percentual_Cache);

    sheet::Workbook wXLS = workbooks::buildCoreWorkbook();
    calc::CalculoCore core(wXLS);
    calc::TabelaSAC tbSAC;
    if (p.Tipo_Calculo == calc::SAC) {
        calc::Monta_Tabela_SAC(p, tbSAC);
    } else {
        core.Escreve_Entradas(p);
        core.Recalcula();
        const calc::Resultado r = core.Le_Resultados(p);
        if (!r.ok)
            return falha(r.aviso);
        if (!p.Sel_Juros)
            p.vJuros_Anual = calc::Juros_Anual(p.vJuros);
        if (const calc::Recusa recusa = calc::Verifica_Resultados(p); recusa.recusada())
            return falha(recusa.mensagem);
    }

    sheet::Workbook wBuffer_XLS, wRelatorio_XLS;
    sheet::ReportEngine wRelatorio;
    const report::ResultadoRelatorio r = report::Gera_Relatorio(
        p, p.Tipo_Calculo == calc::SAC ? nullptr : &core, tbSAC, wBuffer_XLS, wRelatorio_XLS, wRelatorio);
    if (!r.ok)
        return falha(r.aviso + u' ' + r.erro);

    QString erro;
    if (!sheet::saveXlsx(wRelatorio_XLS, a[8] + QStringLiteral(".xlsx"), &erro))
        return falha(erro);
    if (!escrevePdf(wRelatorio_XLS, a[8] + QStringLiteral(".pdf")))
        return falha(QStringLiteral("no pages to write"));
    return 0;
}
