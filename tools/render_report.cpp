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
#include "sheet/render/page_renderer.h"
#include "sheet/render/paged_output.h"
#include "sheet/xlsx/reader.h"
#include "sheet/xlsx/writer.h"
#include "tests/report/relatorio_resolvido.h"
#include <QGuiApplication>
#include <QLocale>
#include <QPdfWriter>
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
    return sheet::render::paintPages(renderer, pdf).ok();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QStringList a = app.arguments();
    QString erro;
    if (a.size() == 3) {
        sheet::Workbook wb;
        if (!sheet::loadXlsx(a[1], wb, &erro))
            return falha(erro);
        return escrevePdf(wb, a[2]) ? 0 : falha(QStringLiteral("no pages to write"));
    }
    if (a.size() != 9)
        return falha(QStringLiteral("usage: render_report KIND CODE PV N RATE PMT FV OUT | BOOK.xlsx OUT.pdf"));

    const QString tipo = a[1].toLower();
    const uint8_t t = tipo == u"sac" ? calc::SAC : tipo == u"investimento" ? calc::Investimento : calc::Financiamento;
    relatorio_teste::RelatorioResolvido r;
    if (!r.gera(t, a[2].toInt(), a[3].toDouble(), a[4].toInt(), a[5].toDouble(), a[6].toDouble(), a[7].toDouble(),
                &erro))
        return falha(erro);
    if (!sheet::saveXlsx(r.wRelatorio_XLS, a[8] + QStringLiteral(".xlsx"), &erro))
        return falha(erro);
    if (!escrevePdf(r.wRelatorio_XLS, a[8] + QStringLiteral(".pdf")))
        return falha(QStringLiteral("no pages to write"));
    return 0;
}
