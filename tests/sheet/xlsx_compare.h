/*
 * Compares two workbooks field by field with GoogleTest expectations, for the XLSX reader and
 * round-trip tests. expectSameWorkbook takes the sheets in order and passes each pair, with both
 * workbooks, to expectSameSheet, and then compares defined names, named styles, properties, theme
 * and calculation settings. Formats and charts are first passed through plainFormat and
 * plainChart, which reduce each colour they touch to automatic or a plain RGB, because a theme
 * colour may come back from a file as the RGB it resolves to. ASSERT_EQ on each count leaves the
 * current function on a mismatch, so the index loops after it stay inside both lists.
 */
#pragma once
// Field-by-field comparison of two workbooks for the XLSX tests. Theme
// colours may come back as the RGB they resolve to, so colours compare by
// kind (automatic or not) and RGB.
#include "sheet/model/workbook.h"
#include <gtest/gtest.h>

namespace sheet::testing {

// Any non-automatic colour, theme or RGB, becomes a plain RGB colour with the same rgb, losing its
// theme index and tint. An automatic colour becomes a default-constructed Color.
inline Color plainColor(const Color& c)
{
    return c.isAuto() ? Color{} : Color::fromRgb(c.rgb);
}

// f is taken by value, so the caller's format is not changed. Only the font colour has the
// dark-text rule; a fill or border using that theme slot is flattened to its RGB.
inline CellFormat plainFormat(CellFormat f)
{
    // A font in the theme's dark text colour is what the model calls automatic.
    const Color& fc = f.font.color;
    const bool darkText = fc.kind == Color::Kind::Theme && fc.theme == 1 && fc.tint == 0.0;
    f.font.color = darkText ? Color{} : plainColor(fc);
    f.fill = plainColor(f.fill);
    f.fillBackground = plainColor(f.fillBackground);
    for (Border* b : {&f.left, &f.right, &f.top, &f.bottom})
        b->color = plainColor(b->color);
    return f;
}

// Flattens the colours of point fills, data label fonts, both axes' lines and fonts, and the chart
// area fill before the charts are compared with ==.
inline Chart plainChart(Chart c)
{
    for (ChartSeries& s : c.series) {
        for (Color& p : s.pointFills)
            p = plainColor(p);
        s.dataLabelFont.color = plainColor(s.dataLabelFont.color);
    }
    for (ChartAxis* a : {&c.categoryAxis, &c.valueAxis}) {
        a->lineColor = plainColor(a->lineColor);
        a->font.color = plainColor(a->font.color);
    }
    c.chartAreaFill = plainColor(c.chartAreaFill);
    return c;
}

inline void expectSameSheet(const Workbook& wa, const Worksheet& a, const Workbook& wb, const Worksheet& b)
{
    // Adds the sheet name to every failure reported inside this function.
    SCOPED_TRACE(a.name.toStdString());
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.defaultColWidth, b.defaultColWidth);
    EXPECT_EQ(a.defaultRowHeight, b.defaultRowHeight);
    EXPECT_EQ(a.colWidths, b.colWidths);
    EXPECT_EQ(a.showGridLines, b.showGridLines);
    EXPECT_EQ(a.merges, b.merges);
    EXPECT_EQ(a.hidden, b.hidden);
    EXPECT_EQ(a.hiddenCols, b.hiddenCols);
    EXPECT_EQ(a.rowBreaks, b.rowBreaks);
    EXPECT_EQ(a.colBreaks, b.colBreaks);
    EXPECT_EQ(a.pageSetup, b.pageSetup);
    ASSERT_EQ(a.charts.size(), b.charts.size());
    for (size_t i = 0; i < a.charts.size(); ++i)
        EXPECT_EQ(plainChart(a.charts[i]), plainChart(b.charts[i])) << "chart " << i;
    ASSERT_EQ(a.conditionalFormats.size(), b.conditionalFormats.size());
    for (size_t i = 0; i < a.conditionalFormats.size(); ++i) {
        const ConditionalFormat& ca = a.conditionalFormats[i];
        const ConditionalFormat& cb = b.conditionalFormats[i];
        EXPECT_EQ(ca.range, cb.range);
        EXPECT_EQ(ca.formula, cb.formula);
        // Each format index is looked up in its own workbook's table, since the two workbooks may
        // number the same format differently.
        EXPECT_EQ(plainFormat(wa.format(ca.format)), plainFormat(wb.format(cb.format)));
    }
    // Cells are walked over the larger of the two sheets' extents, so an extra cell on either side
    // is reported.
    const int rows = std::max(a.rowCount(), b.rowCount());
    const int cols = std::max(a.colCount(), b.colCount());
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(a.rowHeight(r), b.rowHeight(r)) << "row " << r + 1;
        // A row missing from a sheet counts as not hidden.
        EXPECT_EQ(a.rowAt(r) && a.rowAt(r)->hidden, b.rowAt(r) && b.rowAt(r)->hidden) << "row " << r + 1;
        for (int c = 0; c < cols; ++c) {
            const Cell* x = a.find(r, c);
            const Cell* y = b.find(r, c);
            const std::string where = cellName(r, c).toStdString();
            EXPECT_EQ(a.value(r, c), b.value(r, c)) << where;
            EXPECT_EQ(x ? x->formula : QString(), y ? y->formula : QString()) << where;
            // A missing cell compares as format 0, with an empty formula and the value that
            // value() reports for it.
            EXPECT_EQ(plainFormat(wa.format(x ? x->format : 0)), plainFormat(wb.format(y ? y->format : 0))) << where;
        }
    }
}

inline void expectSameWorkbook(const Workbook& a, const Workbook& b)
{
    // ASSERT leaves the function on a count mismatch before any sheet is indexed. The named-style
    // count is checked the same way below.
    ASSERT_EQ(a.sheets.size(), b.sheets.size());
    for (size_t i = 0; i < a.sheets.size(); ++i)
        expectSameSheet(a, a.sheets[i], b, b.sheets[i]);
    EXPECT_EQ(a.names, b.names);
    ASSERT_EQ(a.namedStyles.size(), b.namedStyles.size());
    for (size_t i = 0; i < a.namedStyles.size(); ++i) {
        EXPECT_EQ(a.namedStyles[i].name, b.namedStyles[i].name);
        EXPECT_EQ(a.namedStyles[i].builtinId, b.namedStyles[i].builtinId);
        // Named styles are compared by name, built-in id and flattened format.
        EXPECT_EQ(plainFormat(a.namedStyles[i].format), plainFormat(b.namedStyles[i].format));
    }
    EXPECT_EQ(a.properties, b.properties);
    EXPECT_EQ(a.theme, b.theme);
    EXPECT_EQ(a.calc, b.calc);
}

} // namespace sheet::testing
