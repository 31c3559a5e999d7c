// The parts of a chart that are worked out before painting: the cells its
// references name, and the value axis a spreadsheet program would choose.
#include "sheet/render/chart_painter.h"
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
