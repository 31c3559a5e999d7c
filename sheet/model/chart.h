#pragma once
// A clustered column chart, or a line chart, as the report templates carry them.
#include "cell_ref.h"
#include "color.h"
#include <QString>
#include <vector>

namespace sheet {

// Where a drawing sits: from the top-left corner of one cell to the
// top-left corner of another, with offsets in EMU (units.h).
struct Anchor {
    CellRef from;
    CellRef to;
    long long fromColOffset = 0, fromRowOffset = 0;
    long long toColOffset = 0, toRowOffset = 0;
    friend bool operator==(const Anchor&, const Anchor&) = default;
};

struct ChartFont {
    double size = 10.0;
    bool bold = false;
    Color color;
    friend bool operator==(const ChartFont&, const ChartFont&) = default;
};

struct ChartSeries {
    QString name;
    // Formula text without "=", for example "'Análise'!$B$4" or a union such as
    // "('Análise'!$B$4,'Análise'!$B$12)".
    QString categories;
    QString values;
    std::vector<Color> pointFills;  // one per point; Auto = default colour
    Color line;                     // a line chart's line; Auto = default colour
    bool dataLabels = false;
    ChartFont dataLabelFont;
    QString dataLabelNumberFormat;        // empty = General
    bool dataLabelNumberFormatLinked = true;  // follow the source cells' format
    friend bool operator==(const ChartSeries&, const ChartSeries&) = default;
};

struct ChartAxis {
    bool visible = true;
    bool majorGridlines = false;
    bool tickMarks = true;     // major tick marks shown
    Color lineColor;           // Auto = default; used when lineVisible
    bool lineVisible = true;
    ChartFont font;
    int labelInterval = 1;     // category axis: every n-th category is labelled
    friend bool operator==(const ChartAxis&, const ChartAxis&) = default;
};

enum class BlanksAs : uint8_t { Gap, Zero, Span };

// Columns side by side per category, or one line per series through the
// categories' centres.
enum class ChartType : uint8_t { Column, Line };

struct Chart {
    Anchor anchor;
    ChartType type = ChartType::Column;
    std::vector<ChartSeries> series;
    int gapWidth = 150;   // percent
    int overlap = 0;      // -100 .. 100
    bool legend = false;  // below the plot, the series' names
    QString title;        // empty = no title
    ChartAxis categoryAxis;
    ChartAxis valueAxis;
    BlanksAs blanksAs = BlanksAs::Gap;
    Color chartAreaFill = Color::fromRgb(0xFFFFFF);
    bool chartAreaBorder = false;
    friend bool operator==(const Chart&, const Chart&) = default;
};

} // namespace sheet
