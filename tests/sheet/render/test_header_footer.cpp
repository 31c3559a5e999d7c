// Page header and footer codes: sections, fields, fonts, sizes, colours and
// lines, and texts that would trip a careless parser.
#include "sheet/render/header_footer.h"
#include <gtest/gtest.h>

using namespace sheet;
using namespace sheet::render;

namespace {

HeaderFooterFields campos(int page = 3, int pages = 8)
{
    HeaderFooterFields f;
    f.page = page;
    f.pages = pages;
    f.sheetName = QStringLiteral("Análise");
    f.documentName = QStringLiteral("Quantivo.xlsx");
    f.now = QDateTime(QDate(2026, 3, 9), QTime(14, 5, 30));
    return f;
}

// The text of a section, lines joined by "|".
QString texto(const HeaderFooterSection& s)
{
    QStringList lines;
    for (const TextLine& l : s.lines) {
        QString t;
        for (const TextRun& r : l.runs)
            t += r.text;
        lines << t;
    }
    return lines.join(u'|');
}

TEST(HeaderFooterCodes, SectionsAndFields)
{
    const struct {
        const char* codes;
        const char* left;
        const char* center;
        const char* right;
    } cases[] = {
        {"&LLeft&CCentre&RRight", "Left", "Centre", "Right"},
        {"No section code", "", "No section code", ""},
        {"&RPág. nº &P de &N", "", "", "Pág. nº 3 de 8"},
        {"&C&P+1 / &P-2 / &N", "", "4 / 1 / 8", ""},
        {"&L&A &F", "Análise Quantivo.xlsx", "", ""},
        {"&L&D &T", "09/03/2026 14:05", "", ""},
        {"&CA && B &&&P", "", "A & B &3", ""},
        {"&CTwo\nlines\r\nthree", "", "Two|lines|three", ""},
        {"&C&Gpicture &Z&Qunknown", "", "picture unknown", ""},
        {"&CP+1 stays text", "", "P+1 stays text", ""},
    };
    for (const auto& c : cases) {
        const HeaderFooter hf = parseHeaderFooter(QString::fromUtf8(c.codes), campos());
        EXPECT_EQ(texto(hf.left), QString::fromUtf8(c.left)) << c.codes;
        EXPECT_EQ(texto(hf.center), QString::fromUtf8(c.center)) << c.codes;
        EXPECT_EQ(texto(hf.right), QString::fromUtf8(c.right)) << c.codes;
    }
}

TEST(HeaderFooterCodes, FontsSizesAndStylesPerRun)
{
    const HeaderFooter hf =
        parseHeaderFooter(QStringLiteral("&L&\"Arial,Bold Italic\"&14Big&B plain &Uunder&\"-,Regular\" back"),
                          campos());
    ASSERT_EQ(hf.left.lines.size(), 1u);
    const auto& runs = hf.left.lines[0].runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Big");
    EXPECT_EQ(runs[0].family, "Arial");
    EXPECT_EQ(runs[0].size, 14);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_TRUE(runs[0].italic);
    EXPECT_EQ(runs[1].text, " plain ");
    EXPECT_FALSE(runs[1].bold);  // &B switched it off
    EXPECT_TRUE(runs[1].italic);
    EXPECT_EQ(runs[2].text, "under");
    EXPECT_TRUE(runs[2].underline);
    EXPECT_EQ(runs[3].text, " back");
    EXPECT_EQ(runs[3].family, "Arial");  // "-" keeps the family
    EXPECT_FALSE(runs[3].bold);
    EXPECT_FALSE(runs[3].italic);
    EXPECT_EQ(runs[3].size, 14);

    // Each section starts in the default font.
    const HeaderFooter two = parseHeaderFooter(QStringLiteral("&L&B&20a&Rb"), campos());
    EXPECT_TRUE(two.left.lines[0].runs[0].bold);
    EXPECT_FALSE(two.right.lines[0].runs[0].bold);
    EXPECT_EQ(two.right.lines[0].runs[0].size, 11);
}

TEST(HeaderFooterCodes, ColoursByRgbAndByThemeWithTint)
{
    // The SAC footer's generator line: theme colour 8 (accent 5, 5B9BD5 in
    // the Office theme) darkened 23 % is 3078BA.
    const HeaderFooter hf = parseHeaderFooter(QStringLiteral("&C&K08-023theme&KFF0000red&K01+000dark"), campos());
    const auto& runs = hf.center.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color.kind, Color::Kind::Theme);
    EXPECT_EQ(runs[0].color.theme, 8);
    EXPECT_DOUBLE_EQ(runs[0].color.tint, -0.23);
    EXPECT_EQ(runs[0].color.rgb, 0x3078BAu);
    EXPECT_EQ(runs[1].color, Color::fromRgb(0xFF0000));
    EXPECT_EQ(runs[2].color.theme, 1);
}

TEST(HeaderFooterCodes, BrokenCodesNeverFail)
{
    for (const char* codes : {"&", "&&&", "&\"unclosed font", "&K", "&KZZZZZZ", "&K08-0", "&999999size", "&P+",
                              "&P+99999999999", "&L&C&R", "\n\n\n"}) {
        const HeaderFooter hf = parseHeaderFooter(QString::fromUtf8(codes), campos());
        for (const auto* s : {&hf.left, &hf.center, &hf.right})
            for (const TextLine& l : s->lines)
                for (const TextRun& r : l.runs)
                    EXPECT_GT(r.size, 0) << codes;
    }
    EXPECT_TRUE(parseHeaderFooter(QStringLiteral("&L&C&R"), campos()).isEmpty());
    EXPECT_EQ(texto(parseHeaderFooter(QStringLiteral("&C&999size"), campos()).center), "size");
}

} // namespace
