#pragma once
// Paints a clustered column chart or a line chart into its rectangle, reading
// the cells its series refer to as they are now: a bar per number (per-point
// colours) or a line through the numbers (the series' colour), no bar and a
// break in the line for an empty or text cell, value labels in the number format of their
// cells (or the series' own), category labels under the bars (every n-th when the axis says so), the
// series' names in a legend under the plot when the chart has one, the axes and
// grid lines the chart asks for, gap width and overlap. References to sheets
// or cells that do not exist give no points; nothing here fails.
#include "fonts.h"
#include "sheet/model/chart.h"
#include "sheet/model/workbook.h"
#include "sheet/numfmt/separators.h"
#include <QRectF>
#include <optional>
#include <vector>

class QPainter;

namespace sheet::render {

// The cells a series reference names, in order: "'Sheet'!$B$4", a range, or
// a parenthesised list of them. Cells of unknown sheets are left out.
struct SheetCell {
    int sheet = 0;
    int row = 0;
    int col = 0;
    bool operator==(const SheetCell&) const = default;
};
std::vector<SheetCell> referencedCells(const Workbook& wb, int ownSheet, const QString& reference);

// The value axis of a chart showing values from `low` to `high`: the axis
// minimum, maximum and major unit, as spreadsheet programs choose them.
struct AxisScale {
    double min = 0;
    double max = 1;
    double major = 0.2;
};
AxisScale autoScale(double low, double high);

void paintChart(QPainter& painter, const QRectF& rect, const Chart& chart, const Workbook& wb, int sheet,
                const Fonts& fonts, const numfmt::Separators& separators);

} // namespace sheet::render
