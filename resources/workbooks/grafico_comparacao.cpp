/*
 * Builds line charts whose categories and values are absolute single-column ranges of one sheet.
 * `Grafico_Linhas` does the work: it builds one shared category range and one series per entry,
 * then applies the common look. `Grafico_Comparacao` is its two-line case, and `Intervalo_Meses`
 * spaces the axis labels.
 */
#include "grafico_comparacao.h"

#include <algorithm>

namespace workbooks {

namespace {

// The sheet name is always quoted and any apostrophe in it is doubled, so names with spaces or
// quotes stay valid; ("Análise", "B", 39, 40) gives 'Análise'!$B$39:$B$40.
QString intervalo(const QString& folha, const QString& coluna, int primeira, int ultima)
{
    QString nome = folha;
    nome.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("'%1'!$%2$%3:$%2$%4").arg(nome, coluna).arg(primeira).arg(ultima);
}

} // namespace

CoresGrafico Cores_Relatorio()
{
    return {sheet::Color::fromRgb(0x4169E1), sheet::Color::fromRgb(0xFF8C00), sheet::Color::fromRgb(0xFFFFFF),
            sheet::Color::fromRgb(0x595959), sheet::Color::fromRgb(0xBFBFBF)};
}

int Intervalo_Meses(int meses)
{
    if (meses <= 12)
        return 1;
    // Months are rounded up to whole years, and the first step that leaves at most ten labels
    // wins: 30 months gives 3 years and a label every 12 months; 300 gives 25 years, steps 1 and 2
    // fail (25, 12), step 5 gives 60.
    const int anos = (meses + 11) / 12;
    for (int passo : {1, 2, 5, 10, 20, 50, 100})
        if (anos / passo <= 10)
            return 12 * passo;
    return 1200;
}

QString Formato_Eixo(const QString& moeda)
{
    QString m = moeda;
    // A double quote in the symbol is doubled, because the symbol sits inside a quoted literal of
    // the number format.
    m.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("\"%1 \"#,##0").arg(m);
}

sheet::Chart Grafico_Comparacao(const QString& folha, int linha, int meses, const QString& colMes,
                                const QString& colPrice, const QString& colSac, const CoresGrafico& cores)
{
    return Grafico_Linhas(folha, linha, meses, colMes,
                          {{QStringLiteral("Price"), colPrice, cores.price}, {QStringLiteral("SAC"), colSac, cores.sac}},
                          cores);
}

sheet::Chart Grafico_Linhas(const QString& folha, int linha, int meses, const QString& colMes,
                            const std::vector<LinhaGrafico>& linhas, const CoresGrafico& cores)
{
    sheet::Chart g;
    g.type = sheet::ChartType::Line;
    // At least one row is always covered, so zero or negative `meses` still gives a one-row range;
    // linha 39 and meses 2 end at row 40.
    const int ultima = linha + std::max(meses, 1) - 1;
    const QString categorias = intervalo(folha, colMes, linha, ultima);
    for (const LinhaGrafico& l : linhas) {
        sheet::ChartSeries serie;
        serie.name = l.nome;
        serie.categories = categorias;
        serie.values = intervalo(folha, l.coluna, linha, ultima);
        serie.line = l.cor;
        g.series.push_back(serie);
    }
    g.legend = true;
    // With gaps, empty cells break a line instead of plotting as zero.
    g.blanksAs = sheet::BlanksAs::Gap;
    g.chartAreaFill = cores.fundo;
    g.chartAreaBorder = false;

    g.categoryAxis.visible = true;
    g.categoryAxis.tickMarks = true;
    g.categoryAxis.lineColor = cores.linhas;
    g.categoryAxis.font.size = 8;
    g.categoryAxis.font.color = cores.texto;
    g.categoryAxis.labelInterval = Intervalo_Meses(meses);

    g.valueAxis.visible = true;
    g.valueAxis.majorGridlines = true;
    g.valueAxis.lineVisible = false;
    g.valueAxis.tickMarks = false;
    g.valueAxis.font.size = 8;
    g.valueAxis.font.color = cores.texto;
    return g;
}

} // namespace workbooks
