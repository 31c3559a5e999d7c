#pragma once
// The chart of a Price × SAC comparison, one definition for the report template and
// the screen: a line per system through the months, the month numbers under
// the plot (every so many months), the value axis in the currency of the
// settings with grid lines, and a legend naming the systems.
#include "sheet/model/chart.h"

#include <QString>
#include <vector>

namespace workbooks {

struct CoresGrafico {
    sheet::Color price;
    sheet::Color sac;
    sheet::Color fundo;  // chart area
    sheet::Color texto;  // axis labels and legend
    sheet::Color linhas; // axis line
};

// The report's colours (on paper).
CoresGrafico Cores_Relatorio();

// Every how many months a month number is written under a plot of `meses`
// months: 1 up to 12 months, then whole years, so that about a dozen show.
int Intervalo_Meses(int meses);

// The value axis' number format: the currency symbol of the settings and
// whole units ("\"R$ \"#,##0").
QString Formato_Eixo(const QString& moeda);

// The chart over `meses` rows of the sheet `folha` from the one-based row
// `linha`, with the month numbers in column `colMes` and the two systems'
// values in `colPrice` and `colSac` (column letters, "B").
// One line of a chart: its name in the legend, its column letter, its colour.
struct LinhaGrafico {
    QString nome;
    QString coluna;
    sheet::Color cor;
};

// A line chart over `meses` rows of `folha` from the one-based row `linha`,
// the month numbers in column `colMes`, one line per entry of `linhas`, in
// the looks of the comparison's chart.
sheet::Chart Grafico_Linhas(const QString& folha, int linha, int meses, const QString& colMes,
                            const std::vector<LinhaGrafico>& linhas, const CoresGrafico& cores);

sheet::Chart Grafico_Comparacao(const QString& folha, int linha, int meses, const QString& colMes,
                                const QString& colPrice, const QString& colSac, const CoresGrafico& cores);

} // namespace workbooks
