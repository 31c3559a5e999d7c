// The workbook theme and the one rule that turns a theme colour reference
// (index and tint) into a colour, checked against what spreadsheet programs
// show for the Office theme.
#include "sheet/model/color.h"
#include "sheet/model/theme.h"
#include "sheet/model/workbook.h"

#include <gtest/gtest.h>
#include <limits>

using namespace sheet;

TEST(Theme, TheOfficeThemeOfTheTemplates)
{
    const Theme t = Theme::office();
    EXPECT_EQ(t.color(ThemeSlot::Accent1), 0x4472C4u);
    EXPECT_EQ(t.color(ThemeSlot::Accent4), 0xFFC000u);
    EXPECT_EQ(t.color(ThemeSlot::Accent5), 0x5B9BD5u);
    EXPECT_EQ(t.color(ThemeSlot::Accent6), 0x70AD47u);
    EXPECT_EQ(t.majorFont, QStringLiteral("Calibri Light"));
    EXPECT_EQ(t.minorFont, QStringLiteral("Calibri"));
    EXPECT_EQ(Workbook().theme, t) << "a new workbook starts with it";
}

TEST(Theme, ColourIndexesAndTints)
{
    const Theme t = Theme::office();
    const struct {
        int index;
        double tint;
        uint32_t argb;
    } cases[] = {
        // The first four indexes name lt1, dk1, lt2, dk2: background before text.
        {0, 0.0, 0xFFFFFFFF},
        {1, 0.0, 0xFF000000},
        {2, 0.0, 0xFFE7E6E6},
        {3, 0.0, 0xFF44546A},
        {4, 0.0, 0xFF4472C4},
        {10, 0.0, 0xFF0563C1},
        {11, 0.0, 0xFF954F72},
        // The colours of the report templates, tints as spreadsheet programs store them.
        {8, -0.23, 0xFF3078BA},                 // the SAC footer's generator line, &K08-023
        {4, -0.249977111117893, 0xFF2F5597},    // title bar: accent 1 darker 25 %
        {9, -0.249977111117893, 0xFF548235},    // present value: accent 6 darker 25 %
        {9, 0.79998168889431, 0xFFE2F0D9},      // observation boxes: accent 6 lighter 80 %
        {9, -0.499984740745262, 0xFF385724},    // observation heading: accent 6 darker 50 %
        {7, 0.79998168889431, 0xFFFFF2CC},      // even SAC rows: accent 4 lighter 80 %
        {0, -0.0499893185216834, 0xFFF2F2F2},   // background 1 darker 5 %
        {3, 0.39997558519241921, 0xFF8497B0},   // text 2 lighter 40 %
        // Out of range: tints are clamped, unknown indexes are black.
        {4, 1.5, 0xFFFFFFFF},
        {4, -2.0, 0xFF000000},
        {4, std::numeric_limits<double>::quiet_NaN(), 0xFF4472C4},
        {12, 0.0, 0xFF000000},
        {-1, 0.5, 0xFF000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "theme " << c.index << " tint " << c.tint);
        EXPECT_EQ(resolveThemeColor(t, c.index, c.tint), c.argb);
    }
}

TEST(Theme, ColoursComeFromTheThemeGiven)
{
    // The older default theme, whose accent 5 is 4BACC6, prints the SAC
    // generator line in 3389A0: the theme decides, not a fixed palette.
    Theme old = Theme::office();
    old.setColor(ThemeSlot::Accent5, 0x4BACC6);
    EXPECT_EQ(resolveThemeColor(old, 8, -0.23), 0xFF3389A0u);
    EXPECT_EQ(resolveThemeColor(Theme::office(), 8, -0.23), 0xFF3078BAu);
}

TEST(Theme, ModelColoursCarryTheOfficeThemeRgb)
{
    const Color c = Color::fromTheme(7, 0.79998168889431);
    EXPECT_EQ(c.kind, Color::Kind::Theme);
    EXPECT_EQ(c.rgb, resolveThemeColor(Theme::office(), 7, 0.79998168889431) & 0xFFFFFFu);
    EXPECT_EQ(Color::fromTheme(1).rgb, 0x000000u);
    EXPECT_EQ(Color::fromTheme(0).rgb, 0xFFFFFFu);
}
