/*
 * Builds the compound-interest workbook from a LayoutJurosCompostos. Each layout line becomes a
 * value row on every other row from row 4; grafico then charts only the rows marked barra, placed
 * just below them. After the chart come the observation heading, one lettered box per entry mark
 * plus an H box, the user and generator lines, and a one-page portrait setup. Rows are counted
 * forward as each part is written, so grafico's row formula must match the loop's.
 */
#include "template_juros_compostos.h"
#include "sheet/model/cell_ref.h"
#include <QStringList>

namespace workbooks::modelos {

namespace {

// Both the value-row loop and grafico put line i at row 4 + 2·i, so changing one without the other
// points the chart at the wrong cells.
constexpr int kPrimeiraLinhaValor = 4;  // one-based
constexpr int kLinhasGrafico = 16;

QString refAbsoluta(const QString& folha, const QString& coluna, int linha)
{
    return QStringLiteral("'%1'!$%2$%3").arg(folha, coluna).arg(linha);
}

sheet::Chart grafico(const QString& folha, const LayoutJurosCompostos& layout, int primeiraLinha)
{
    sheet::Chart ch;
    // Gets the column index by parsing the letter as a cell of row 1; the anchor ends at that
    // index + 1, so the whole last column is covered.
    const int ultimaColuna = sheet::parseCellName(layout.ultimaColunaGrafico + QLatin1Char('1'))->col;
    // Rows primeiraLinha .. primeiraLinha + 15 (one-based), whole columns A .. last.
    ch.anchor.from = {primeiraLinha - 1, 0};
    ch.anchor.to = {primeiraLinha - 1 + kLinhasGrafico, ultimaColuna + 1};

    sheet::ChartSeries s;
    QStringList categorias, valores;
    for (size_t i = 0; i < layout.linhas.size(); ++i) {
        if (!layout.linhas[i].barra)
            continue;
        // With the financing layout the bars are rows 4, 12, 14 and 16, taking captions from B and
        // values from S, the first cells of the merged label and value.
        const int linha = kPrimeiraLinhaValor + 2 * static_cast<int>(i);
        categorias << refAbsoluta(folha, QStringLiteral("B"), linha);
        valores << refAbsoluta(folha, QStringLiteral("S"), linha);
        s.pointFills.push_back(layout.linhas[i].valor.cor);
    }
    // Cells that are not adjacent go into one series as a parenthesised, comma-separated list of
    // absolute references.
    s.categories = QLatin1Char('(') + categorias.join(QLatin1Char(',')) + QLatin1Char(')');
    s.values = QLatin1Char('(') + valores.join(QLatin1Char(',')) + QLatin1Char(')');
    s.dataLabels = true;
    s.dataLabelFont = {9.0, false, cor::rgb(0x404040)};
    s.dataLabelNumberFormatLinked = true;
    ch.series.push_back(s);

    ch.gapWidth = 107;
    ch.overlap = -27;
    ch.legend = false;
    ch.valueAxis.visible = false;
    ch.valueAxis.majorGridlines = false;
    ch.categoryAxis.majorGridlines = false;
    ch.categoryAxis.tickMarks = false;
    ch.categoryAxis.lineVisible = true;
    ch.categoryAxis.lineColor = cor::rgb(0xD9D9D9);
    ch.categoryAxis.font = {8.0, false, cor::rgb(0x595959)};
    ch.blanksAs = sheet::BlanksAs::Gap;
    ch.chartAreaFill = cor::rgb(0xFFFFFF);
    ch.chartAreaBorder = false;
    return ch;
}

} // namespace

sheet::Workbook montaModeloJurosCompostos(const LayoutJurosCompostos& layout)
{
    sheet::Workbook wb = novoModelo();
    sheet::Worksheet& ws = wb.sheet(0);
    defineLarguras(ws, {{"A", 2}, {"B", 2.57}, {"C:J", 4.14}, {"K", 6.43}, {"L:X", 4.14}, {"Y", 2.29}, {"Z", 2.57}});
    defineAlturas(ws, {1}, 1.5);
    defineAlturas(ws, {2}, 15.75);
    escreve(wb, ws, {"B2:X2", QStringLiteral("<#TITULO>"), titulo()});

    // Value rows, every other row from row 4; the gap rows are thin, the one
    // before the last row thinner still.
    int linha = kPrimeiraLinhaValor;
    for (size_t i = 0; i < layout.linhas.size(); ++i, linha += 2) {
        escreveLinhaValor(wb, ws, linha, layout.linhas[i].valor, sheet::VAlign::Top);
        defineAlturas(ws, {linha}, 15.6);
        // The row before each value row is its spacer: row 3 comes before row 4, and the spacer
        // before the last value row is thinner.
        defineAlturas(ws, {linha - 1}, i + 1 == layout.linhas.size() ? 3.6 : 4.5);
    }
    // The loop leaves linha two past the last value row, so the chart starts just after it: seven
    // lines end at row 16, and the chart covers rows 17 to 32.
    const int primeiraLinhaGrafico = linha - 1;
    ws.charts.push_back(grafico(ws.name, layout, primeiraLinhaGrafico));

    // Observation heading and boxes, each box after a thin spacer row.
    linha = primeiraLinhaGrafico + kLinhasGrafico;
    escreve(wb, ws, {QStringLiteral("B%1:X%1").arg(linha), QStringLiteral("Observações / comentários"), cabecalhoObs()});
    ++linha;
    auto caixa = [&](const QString& letraCaixa, const QString& tag, const QString& ultimaColuna, const QString& marca) {
        defineAlturas(ws, {linha}, 3.6);
        defineAlturas(ws, {linha + 1, linha + 2}, 17.45);
        escreveCaixaObs(wb, ws, linha + 1, letraCaixa, tag, ultimaColuna, marca);
        linha += 3;
    };
    for (size_t i = 0; i < layout.marcas.size(); ++i) {
        const QString l = QChar(u'A' + static_cast<char16_t>(i));
        caixa(l, QStringLiteral("<#OBS_%1>").arg(l), QStringLiteral("X"), layout.marcas[i]);
    }
    // Always adds a closing box after the lettered ones, with tag <#OBS_H>, no letter or mark, and
    // text reaching Y instead of X.
    caixa({}, QStringLiteral("<#OBS_H>"), QStringLiteral("Y"), {});

    // A blank row, then the user and the generator lines.
    ++linha;
    escreve(wb, ws,
            {{QStringLiteral("B%1:X%1").arg(linha), QStringLiteral("<#USUARIO>"), linhaUsuario()},
             {QStringLiteral("B%1:X%1").arg(linha + 1), textoGerador(), linhaGerador()}});

    sheet::PageSetup& p = ws.pageSetup;
    p.paperSize = 9;
    p.landscape = false;
    p.fitToPage = true;
    p.fitWidth = 1;
    p.fitHeight = 1;
    p.marginLeft = p.marginRight = 0.25;
    p.marginTop = p.marginBottom = 0.75;
    p.marginHeader = p.marginFooter = 0.3;
    // For the financing layout linha is 59 here, and the generator line is on one-based row 60.
    p.printArea = sheet::Range{0, 0, linha, 24};
    return wb;
}

} // namespace workbooks::modelos
