// Column widths, row heights, points, pixels and EMU as a spreadsheet
// program converts them (Calibri 11: maximum digit width 7 px at 96 dpi on
// screen, 1.96 mm on paper).
#include "sheet/model/units.h"

#include <gtest/gtest.h>

using namespace sheet;

TEST(Units, ColumnWidthOnScreenAndOnPaper)
{
    // On screen in whole pixels of a 7-pixel digit; on paper 1.96 mm a
    // character, unrounded.
    const struct {
        double width;  // stored, in characters
        int pixels;
        double millimetres;
    } cases[] = {
        {9.140625, 64, 17.915625},       // the default column: 8.43 characters shown
        {4.85546875, 34, 9.51671875},    // 4.14 shown
        {1.0, 7, 1.96},                  // one digit, the padding rounded away on screen
        {0.85546875, 6, 1.6767187500},   // narrower than one digit plus padding
        {255.0, 1785, 499.8},            // the widest column a file may hold
        {0.0, 0, 0.0},                   // hidden
        {-3.0, 0, 0.0},                  // damaged input is no width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(columnWidthPixels(c.width), c.pixels);
        EXPECT_NEAR(columnWidthPoints(c.width), c.millimetres / 25.4 * 72, 1e-9);
    }
}

TEST(Units, ShownColumnWidths)
{
    const struct {
        double shown;
        double stored;
    } cases[] = {
        {4.14, 4.85546875}, {8.43, 9.140625}, {3.86, 4.5703125}, {0.5, 0.85546875}, {0.0, 0.0}, {-1.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_DOUBLE_EQ(columnWidthFromShown(c.shown), c.stored);
    }
    // Every pixel width survives the way from pixels to the shown width,
    // to the stored width and back to pixels.
    for (int px = 0; px <= 2000; ++px)
        ASSERT_EQ(columnWidthPixels(columnWidthFromShown(columnShownWidth(px))), px) << px << " px";
}

TEST(Units, RowHeightsInPixels)
{
    const struct {
        double points;
        int pixels;
    } cases[] = {
        {15.0, 20}, {15.75, 21}, {4.5, 6}, {1.5, 2}, {0.75, 1}, {409.5, 546}, {0.0, 0}, {-2.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(rowHeightPixels(c.points), c.pixels);
    }
}

TEST(Units, PointsPixelsAndEmu)
{
    EXPECT_DOUBLE_EQ(pixelsToPoints(96), 72.0);
    EXPECT_DOUBLE_EQ(pointsToPixels(72), 96.0);
    EXPECT_DOUBLE_EQ(inchesToPoints(0.75), 54.0);
    EXPECT_DOUBLE_EQ(emuToPixels(9525 * 3), 3.0);
    EXPECT_DOUBLE_EQ(emuToPoints(12700 * 5), 5.0);
    EXPECT_EQ(kEmuPerInch, kEmuPerPixel * 96);
    EXPECT_EQ(kEmuPerInch, kEmuPerPoint * 72);
}
