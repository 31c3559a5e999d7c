// The parts of a chart that are worked out before painting: the cells its
// references name, the value axis a spreadsheet program would choose, and
// how a line chart is painted.
#include "sheet/render/chart_painter.h"
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace sheet;
using namespace sheet::render;

namespace {

TEST(ChartAxis, LimitsAndStepsAsSpreadsheetProgramsChooseThem)
{
    const struct {
        double low, high;
        AxisScale expected;
    } cases[] = {
        {0, 16084.37, {0, 18000, 2000}},
        {0, 100, {0, 120, 20}},
        {0, 1, {0, 1.2, 0.2}},
        {0, 528.71, {0, 600, 100}},
        {-50, 100, {-60, 120, 20}},
        {-100, -20, {-120, 0, 20}},
        {0, 0, {0, 1, 0.2}},
    };
    for (const auto& c : cases) {
        const AxisScale s = autoScale(c.low, c.high);
        EXPECT_NEAR(s.min, c.expected.min, 1e-9) << c.low << " " << c.high;
        EXPECT_NEAR(s.max, c.expected.max, 1e-9) << c.low << " " << c.high;
        EXPECT_NEAR(s.major, c.expected.major, 1e-12) << c.low << " " << c.high;
    }
    const AxisScale nan = autoScale(0, std::nan(""));
    EXPECT_TRUE(std::isfinite(nan.max) && nan.max > nan.min);
}

TEST(ChartReferences, CellsOfSingleRefsRangesAndListsInOrder)
{
    Workbook wb;
    wb.sheet(0).name = "Análise";
    wb.sheets.emplace_back("It's");
    const struct {
        const char* ref;
        std::vector<SheetCell> cells;
    } cases[] = {
        {"'Análise'!$B$4", {{0, 3, 1}}},
        {"=Análise!$B$4:$B$6", {{0, 3, 1}, {0, 4, 1}, {0, 5, 1}}},
        {"('Análise'!$B$4,'It''s'!$S$12,$A$1)", {{0, 3, 1}, {1, 11, 18}, {0, 0, 0}}},
        {"'Nowhere'!$A$1", {}},
        {"((((", {}},
        {"", {}},
        {"'Análise'!B4:C4", {{0, 3, 1}, {0, 3, 2}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(referencedCells(wb, 0, QString::fromUtf8(c.ref)), c.cells) << c.ref;
    // A whole column does not make a million points.
    EXPECT_LE(referencedCells(wb, 0, "'Análise'!$A$1:$A$1048576").size(), 4000u);
}

} // namespace

namespace {

// A line chart: each series drawn in its own colour, and a series without
// values for some months stops there instead of falling to zero.
TEST(LineChart, EachSeriesInItsColourAndGapsWhereValuesEnd)
{
    Workbook wb;
    Worksheet& ws = wb.sheet(0);
    ws.name = QStringLiteral("Dados");
    for (int r = 0; r < 20; ++r) {
        ws.setNumber(r, 0, r + 1);
        if (r < 10)
            ws.setNumber(r, 1, 100); // ends after month 10
        ws.setNumber(r, 2, 50);
    }
    Chart ch;
    ch.type = ChartType::Line;
    for (int s = 0; s < 2; ++s) {
        ChartSeries serie;
        serie.name = s == 0 ? QStringLiteral("Price") : QStringLiteral("SAC");
        serie.categories = QStringLiteral("'Dados'!$A$1:$A$20");
        serie.values = s == 0 ? QStringLiteral("'Dados'!$B$1:$B$20") : QStringLiteral("'Dados'!$C$1:$C$20");
        serie.line = Color::fromRgb(s == 0 ? 0xFF0000 : 0x0000FF);
        ch.series.push_back(serie);
    }
    ch.categoryAxis.labelInterval = 5;

    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        Fonts fonts;
        paintChart(p, QRectF(0, 0, 400, 200), ch, wb, 0, fonts, numfmt::kBrazilianSeparators);
    }
    const auto tinta = [&](QRgb cor, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += img.pixel(x, y) == cor;
        return n;
    };
    EXPECT_GT(tinta(qRgb(255, 0, 0), 0, 200), 20);   // the first half: both lines
    EXPECT_GT(tinta(qRgb(0, 0, 255), 0, 200), 20);
    EXPECT_EQ(tinta(qRgb(255, 0, 0), 220, 400), 0);  // months 11 to 20: only the second
    EXPECT_GT(tinta(qRgb(0, 0, 255), 220, 400), 20);
}

} // namespace
