// Page layout without painting: positions of rows and columns in points,
// scaling, breaks, repeated rows, page order, centring, and workbooks that
// would trip a careless layout. Expected positions are worked out by hand from
// the stored sizes (a column w characters wide prints w * 1.96 mm wide; row
// heights in points).
#include "resources/workbooks/templates.h"
#include "sheet/model/cell_ref.h"
#include "sheet/render/page_layout.h"
#include <gtest/gtest.h>

using namespace sheet;
using namespace sheet::render;

namespace {

constexpr double kA4Width = 595.2756, kA4Height = 841.8898;

CellRef at(const char* a1) { return *parseCellName(QString::fromLatin1(a1)); }

// A stored width that prints 96 pt wide: 96 pt / 1.96 mm, 17.28 characters.
constexpr double kWidth96pt = 96 * 25.4 / 72 / 1.96;

// A sheet of `rows` rows of 20 pt and `cols` columns of 96 pt, margins of
// 36 pt.
Workbook grade(int rows, int cols, double rowHeight = 20)
{
    Workbook wb;
    Worksheet& ws = wb.sheet(0);
    ws.defaultColWidth = kWidth96pt;
    ws.defaultRowHeight = rowHeight;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            ws.setNumber(r, c, r * 100 + c);
    PageSetup& p = ws.pageSetup;
    p.marginLeft = p.marginRight = p.marginTop = p.marginBottom = 0.5;  // 36 pt
    return wb;
}

std::vector<int> firstRows(const Layout& l)
{
    std::vector<int> v;
    for (const Page& p : l.pages)
        v.push_back(p.rows.back().first);
    return v;
}

TEST(PageLayoutGeometry, FinancingTemplateColumnsAndRowsInPoints)
{
    const Workbook wb = workbooks::buildTemplateFinanciamento();
    const Layout l = layoutWorkbook(wb);
    ASSERT_EQ(l.pages.size(), 1u);
    const SheetGeometry& g = l.sheets[0];
    EXPECT_EQ(g.area, (Range{0, 0, 59, 24}));  // A1:Y60

    // Stored widths: A 2.7109375, B 3.28515625, C..J 4.85546875 (34 px),
    // K 7.140625, L..X 4.85546875, Y 3; 1.96 mm a character.
    const struct {
        const char* col;
        double millimetres;
    } cols[] = {{"A", 0},           {"B", 5.3134375},    {"C", 11.75234375}, {"K", 87.88609375},
                {"L", 101.88171875}, {"Y", 225.59906250}, {"Z", 231.47906250}};
    for (const auto& c : cols)
        EXPECT_NEAR(g.cols.offset(at((QString(c.col) + "1").toLatin1()).col), c.millimetres / 25.4 * 72, 1e-9)
            << c.col;

    // Rows 1 1.5, 2 15.75, then 4.5/15.6 pairs to row 14, 15 3.6, 16 15.6,
    // the chart's rows 17..32 and the heading 33 at 15, the boxes after.
    const struct {
        int row;  // one-based
        double offset;
    } rows[] = {{2, 1.5}, {3, 17.25}, {4, 21.75}, {17, 157.05}, {33, 397.05}, {35, 415.65}, {60, 750.05}, {61, 765.05}};
    for (const auto& r : rows)
        EXPECT_NEAR(g.rows.offset(r.row - 1), r.offset, 1e-9) << r.row;

    // Fitted to one page: 231.48 mm wide into 210 - 2 * 6.35 mm: 85 %.
    const Page& p = l.pages[0];
    EXPECT_DOUBLE_EQ(p.scale, 0.85);
    EXPECT_NEAR(p.paperPoints.width(), kA4Width, 0.01);
    EXPECT_NEAR(p.paperPoints.height(), kA4Height, 0.01);
    EXPECT_DOUBLE_EQ(p.origin.x(), 18);
    EXPECT_DOUBLE_EQ(p.origin.y(), 54);
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(p.count, 1);
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0], (Strip{0, 59, 0}));
    EXPECT_EQ(p.cols[0], (Strip{0, 24, 0}));
    EXPECT_NEAR(p.cellsSize.height(), 765.05, 1e-9);
}

TEST(PageLayoutScale, PercentOrLargestWholePercentThatFits)
{
    // 30 rows of 20 pt (600 pt) and 8 columns of 96 pt (768 pt); A4 less
    // 36 pt margins leaves 523.28 x 769.89 pt.
    const struct {
        const char* name;
        bool fit;
        int wide, tall, scale;
        double expected;
        size_t pages;
    } cases[] = {
        {"scale 50", false, 1, 1, 50, 0.50, 1},
        {"scale 100", false, 1, 1, 100, 1.00, 2},        // two pages wide
        {"fit 1 x 1", true, 1, 1, 100, 0.68, 1},         // 523.28 / 768
        {"fit 2 wide", true, 2, 1, 100, 1.00, 2},
        {"fit 1 wide, any tall", true, 1, 0, 100, 0.68, 1},
        {"fit any wide, 1 tall", true, 0, 1, 100, 1.00, 2},
        {"fit 0 x 0", true, 0, 0, 100, 1.00, 2},
    };
    for (const auto& c : cases) {
        Workbook wb = grade(30, 8);
        PageSetup& p = wb.sheet(0).pageSetup;
        p.fitToPage = c.fit;
        p.fitWidth = c.wide;
        p.fitHeight = c.tall;
        p.scale = c.scale;
        const Layout l = layoutWorkbook(wb);
        ASSERT_FALSE(l.pages.empty()) << c.name;
        EXPECT_DOUBLE_EQ(l.pages[0].scale, c.expected) << c.name;
        EXPECT_EQ(l.pages.size(), c.pages) << c.name;
    }
}

TEST(PageLayoutBreaks, RowsBreakWhereTheNextWouldNotFitAndAtManualBreaks)
{
    // 769.89 pt of room holds 38 rows of 20 pt.
    Workbook wb = grade(100, 2);
    EXPECT_EQ(firstRows(layoutWorkbook(wb)), (std::vector<int>{0, 38, 76}));

    wb.sheet(0).rowBreaks = {10, 50, 10};
    EXPECT_EQ(firstRows(layoutWorkbook(wb)), (std::vector<int>{0, 10, 48, 50, 88}));

    // A row taller than the page gets a page of its own.
    Workbook tall = grade(3, 1);
    tall.sheet(0).setRowHeight(1, 409);
    tall.sheet(0).pageSetup.scale = 200;  // 409 pt become 818 pt, more than the page
    EXPECT_EQ(firstRows(layoutWorkbook(tall)), (std::vector<int>{0, 1, 2}));
}

TEST(PageLayoutBreaks, RepeatedRowsTopEveryLaterPage)
{
    Workbook wb = grade(100, 2);
    wb.sheet(0).pageSetup.repeatRowFirst = 0;
    wb.sheet(0).pageSetup.repeatRowLast = 1;
    const Layout l = layoutWorkbook(wb);
    // Page 1: 38 rows of its own. Later pages: the two repeated rows take
    // 40 pt, 36 rows of their own follow.
    ASSERT_EQ(l.pages.size(), 3u);
    EXPECT_EQ(l.pages[0].rows, (std::vector<Strip>{{0, 37, 0}}));
    EXPECT_EQ(l.pages[1].rows, (std::vector<Strip>{{0, 1, 0}, {38, 73, 40}}));
    EXPECT_EQ(l.pages[2].rows, (std::vector<Strip>{{0, 1, 0}, {74, 99, 40}}));
    EXPECT_DOUBLE_EQ(l.pages[2].cellsSize.height(), 40 + 26 * 20);
}

// Repeated rows that head rows 2 … `until` only: a page that starts after
// them (the notes under a table) prints without headings over rows that are
// not theirs; a page that starts on their last row keeps them.
TEST(PageLayoutBreaks, RepeatedRowsOnlyOverTheRowsTheyHead)
{
    const struct {
        int until;
        std::vector<bool> headings;  // pages 2 and 3
    } cases[] = {
        {-1, {true, true}},   // every page
        {99, {true, true}},
        {74, {true, true}},   // page 3 starts on row 74, the last headed row
        {73, {true, false}},  // page 3 starts after it
        {20, {false, false}},
    };
    for (const auto& c : cases) {
        Workbook wb = grade(100, 2);
        PageSetup& p = wb.sheet(0).pageSetup;
        p.repeatRowFirst = 0;
        p.repeatRowLast = 1;
        p.repeatRowUntil = c.until;
        const Layout l = layoutWorkbook(wb);
        std::vector<bool> headings;
        int next = 0;
        for (const Page& page : l.pages) {
            if (page.number > 1)
                headings.push_back(page.rows.size() == 2 && page.rows.front() == Strip{0, 1, 0});
            EXPECT_EQ(page.rows.back().first, next) << c.until;
            next = page.rows.back().last + 1;
            // Without headings the page's rows start at the top and take their room.
            EXPECT_DOUBLE_EQ(page.rows.back().at, page.rows.size() == 2 ? 40 : 0);
        }
        EXPECT_EQ(next, 100);
        headings.resize(std::min<size_t>(headings.size(), 2));
        EXPECT_EQ(headings, c.headings) << c.until;
    }
    // Page 2 of a sheet headed up to row 20 holds 38 rows of its own, as page 1.
    Workbook wb = grade(100, 2);
    wb.sheet(0).pageSetup.repeatRowFirst = 0;
    wb.sheet(0).pageSetup.repeatRowLast = 1;
    wb.sheet(0).pageSetup.repeatRowUntil = 20;
    EXPECT_EQ(firstRows(layoutWorkbook(wb)), (std::vector<int>{0, 38, 76}));
}

TEST(PageLayoutBreaks, HeaderAndFooterBandsKeepTheirSizeWhenTheCellsShrink)
{
    // Margins of 36 pt, header and footer 18 pt from the edge: each band is
    // 18 pt at full size. At 50 % the cells take what the band leaves of its
    // margin at that scale: 27 pt instead of 36.
    const struct {
        bool header, footer;
        int scale;
        int secondPage;  // first row of the second page
        double top;      // where the cells start
    } cases[] = {
        {false, false, 100, 38, 36},  // 769.89 pt hold 38 rows of 20 pt
        {true, true, 100, 38, 36},    // at full size the bands are the margins
        {false, false, 50, 76, 36},   // 1539.78 pt: 76 rows
        {false, true, 50, 77, 36},    // (841.89 - 36 - 27) / 0.5 = 1557.78 pt: 77 rows
        {true, false, 50, 77, 27},
        {true, true, 50, 78, 27},     // 1575.78 pt: 78 rows
    };
    for (const auto& c : cases) {
        Workbook wb = grade(200, 1);
        PageSetup& p = wb.sheet(0).pageSetup;
        p.marginHeader = p.marginFooter = 0.25;
        p.header = c.header ? "&CTop" : "";
        p.footer = c.footer ? "&CBottom" : "";
        p.scale = c.scale;
        const Layout l = layoutWorkbook(wb);
        SCOPED_TRACE(testing::Message() << c.header << c.footer << " " << c.scale);
        ASSERT_GE(l.pages.size(), 2u);
        EXPECT_EQ(l.pages[1].rows[0].first, c.secondPage);
        EXPECT_NEAR(l.pages[0].origin.y(), c.top, 1e-9);
    }
}

TEST(PageLayoutOrder, DownThenOverOrOverThenDown)
{
    Workbook wb = grade(60, 8);  // 2 pages tall, 2 wide at 100 %
    auto order = [&](bool overThenDown) {
        wb.sheet(0).pageSetup.overThenDown = overThenDown;
        std::vector<std::pair<int, int>> v;
        for (const Page& p : layoutWorkbook(wb).pages)
            v.emplace_back(p.rows[0].first, p.cols[0].first);
        return v;
    };
    // 523.28 pt of width holds 5 columns of 96 pt.
    EXPECT_EQ(order(false), (std::vector<std::pair<int, int>>{{0, 0}, {38, 0}, {0, 5}, {38, 5}}));
    EXPECT_EQ(order(true), (std::vector<std::pair<int, int>>{{0, 0}, {0, 5}, {38, 0}, {38, 5}}));
    const Layout l = layoutWorkbook(wb);
    for (size_t i = 0; i < l.pages.size(); ++i) {
        EXPECT_EQ(l.pages[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(l.pages[i].count, 4);
    }
}

TEST(PageLayoutGeometry, HiddenAndZeroSizedRowsAndColumnsTakeNoRoom)
{
    Workbook wb = grade(5, 4);
    Worksheet& ws = wb.sheet(0);
    ws.hiddenCols.insert(1);
    ws.setColWidth(2, 0);
    ws.rowRef(1).hidden = true;
    ws.setRowHeight(2, 0);
    const Layout l = layoutWorkbook(wb);
    ASSERT_EQ(l.pages.size(), 1u);
    const SheetGeometry& g = l.sheets[0];
    EXPECT_DOUBLE_EQ(g.cols.offset(3), 96);
    EXPECT_DOUBLE_EQ(g.rows.offset(3), 20);
    EXPECT_DOUBLE_EQ(l.pages[0].cellsSize.width(), 2 * 96);
    EXPECT_DOUBLE_EQ(l.pages[0].cellsSize.height(), 3 * 20);
}

TEST(PageLayoutGeometry, CentringPlacesTheCellsInTheMiddleOfTheRoom)
{
    Workbook wb = grade(2, 2);  // 192 x 40 pt
    PageSetup& p = wb.sheet(0).pageSetup;
    p.centerHorizontally = true;
    p.centerVertically = true;
    const Page page = layoutWorkbook(wb).pages.at(0);
    EXPECT_NEAR(page.origin.x(), 36 + (kA4Width - 72 - 192) / 2, 1e-3);
    EXPECT_NEAR(page.origin.y(), 36 + (kA4Height - 72 - 40) / 2, 1e-3);
}

TEST(PageLayoutGeometry, PaperSizeOrientationAndMargins)
{
    Workbook wb = grade(2, 2);
    PageSetup& p = wb.sheet(0).pageSetup;
    p.paperSize = 1;  // Letter
    p.landscape = true;
    p.marginHeader = 0.2;
    p.marginFooter = 0.4;
    const Page page = layoutWorkbook(wb).pages.at(0);
    EXPECT_EQ(page.paper.id(), QPageSize::Letter);
    EXPECT_TRUE(page.landscape);
    EXPECT_NEAR(page.paperPoints.width(), 792, 1e-9);
    EXPECT_NEAR(page.paperPoints.height(), 612, 1e-9);
    EXPECT_DOUBLE_EQ(page.marginHeader, 14.4);
    EXPECT_DOUBLE_EQ(page.marginFooter, 28.8);
    EXPECT_EQ(paperOfCode(999).id(), QPageSize::A4);
}

TEST(PageLayoutHeaders, FirstAndEvenPagesTakeTheirOwnTexts)
{
    Workbook wb = grade(100, 1);
    PageSetup& p = wb.sheet(0).pageSetup;
    p.header = "odd";
    p.footer = "odd footer";
    p.evenHeader = "even";
    p.firstHeader = "first";
    p.firstFooter = "first footer";
    std::vector<QString> headers;
    for (const Page& pg : layoutWorkbook(wb).pages)
        headers.push_back(pg.header);
    EXPECT_EQ(headers, (std::vector<QString>{"odd", "odd", "odd"}));  // neither asked for

    p.differentFirst = true;
    p.differentOddEven = true;
    headers.clear();
    std::vector<QString> footers;
    for (const Page& pg : layoutWorkbook(wb).pages) {
        headers.push_back(pg.header);
        footers.push_back(pg.footer);
    }
    EXPECT_EQ(headers, (std::vector<QString>{"first", "even", "odd"}));
    EXPECT_EQ(footers, (std::vector<QString>{"first footer", "", "odd footer"}));
}

TEST(PageLayoutArea, WithoutPrintAreaTheCellsThatShowSomethingAndTheCharts)
{
    Workbook wb;
    Worksheet& ws = wb.sheet(0);
    EXPECT_FALSE(usedRange(wb, ws));
    EXPECT_TRUE(layoutWorkbook(wb).pages.empty());

    CellFormat bold;
    bold.font.bold = true;
    ws.setFormat(20, 20, wb.addFormat(bold));  // a format that shows nothing
    EXPECT_FALSE(usedRange(wb, ws));

    ws.setText(2, 1, "x");
    CellFormat filled;
    filled.fill = Color::fromRgb(0xFF0000);
    ws.setFormat(5, 3, wb.addFormat(filled));
    EXPECT_EQ(*usedRange(wb, ws), (Range{2, 1, 5, 3}));

    Chart ch;
    ch.anchor.from = {1, 2};
    ch.anchor.to = {10, 6};  // ends at the corner of G11: reaches F10
    ws.charts.push_back(ch);
    EXPECT_EQ(*usedRange(wb, ws), (Range{1, 1, 9, 5}));
    // Printed from A1 on, as spreadsheet programs print.
    EXPECT_EQ(layoutWorkbook(wb).sheets.at(0).area, (Range{0, 0, 9, 5}));
}

TEST(PageLayoutWorkbook, PagesOfEveryVisibleSheetNumberedPerSheet)
{
    Workbook wb = grade(50, 1);
    wb.sheets.push_back(wb.sheet(0));
    wb.sheets.push_back(wb.sheet(0));
    wb.sheets[1].name = "Hidden";
    wb.sheets[1].hidden = true;
    wb.sheets[2].name = "Third";
    const Layout l = layoutWorkbook(wb);
    ASSERT_EQ(l.pages.size(), 4u);
    const std::vector<std::tuple<int, int, int>> expected{{0, 1, 2}, {0, 2, 2}, {2, 1, 2}, {2, 2, 2}};
    for (size_t i = 0; i < l.pages.size(); ++i)
        EXPECT_EQ(std::make_tuple(l.pages[i].sheet, l.pages[i].number, l.pages[i].count), expected[i]) << i;
}

// Workbooks that a careless layout would crash or loop on: it lays out what
// it can, every row of the area lands on exactly one page, and the number of
// pages stays bounded.
TEST(PageLayoutBadInput, DrawsWhatItCanAndAlwaysEnds)
{
    {  // print area upside down or off the sheet: the used cells instead
        Workbook wb = grade(3, 3);
        wb.sheet(0).pageSetup.printArea = Range{5, 5, 2, 2};
        EXPECT_EQ(layoutWorkbook(wb).sheets.at(0).area, (Range{0, 0, 2, 2}));
        wb.sheet(0).pageSetup.printArea = Range{-4, -4, 1, 1};
        EXPECT_EQ(layoutWorkbook(wb).sheets.at(0).area, (Range{0, 0, 1, 1}));
    }
    {  // whole columns as print area: only as far as the sheet is used
        Workbook wb = grade(3, 3);
        wb.sheet(0).pageSetup.printArea = Range{0, 0, 1048575, 1};
        EXPECT_EQ(layoutWorkbook(wb).sheets.at(0).area, (Range{0, 0, 2, 1}));
    }
    {  // every row hidden or of height 0: nothing to print
        Workbook wb = grade(3, 3);
        for (int r = 0; r < 3; ++r)
            wb.sheet(0).setRowHeight(r, r == 1 ? -5 : 0);
        wb.sheet(0).rowRef(1).hidden = true;
        EXPECT_TRUE(layoutWorkbook(wb).pages.empty());
    }
    {  // sizes that are not numbers, margins larger than the paper
        Workbook wb = grade(3, 3);
        Worksheet& ws = wb.sheet(0);
        ws.setColWidth(0, std::nan(""));
        ws.setColWidth(1, 1e300);
        ws.setRowHeight(0, std::numeric_limits<double>::infinity());
        ws.pageSetup.marginLeft = ws.pageSetup.marginTop = 50;
        ws.pageSetup.marginRight = std::nan("");
        const Layout l = layoutWorkbook(wb);
        ASSERT_FALSE(l.pages.empty());
        EXPECT_LE(l.pages.size(), 9u);
        EXPECT_DOUBLE_EQ(l.sheets[0].cols.size(0), 0);
        EXPECT_TRUE(std::isfinite(l.sheets[0].cols.size(1)));
    }
    {  // repeated rows taller than the page: each page still gets a row
        Workbook wb = grade(20, 1);
        Worksheet& ws = wb.sheet(0);
        for (int r = 0; r < 5; ++r)
            ws.setRowHeight(r, 400);
        ws.pageSetup.repeatRowFirst = 0;
        ws.pageSetup.repeatRowLast = 4;
        const Layout l = layoutWorkbook(wb);
        int rows = 0;
        for (const Page& p : l.pages)
            rows += p.rows.back().last - p.rows.back().first + 1;
        EXPECT_EQ(rows, 20);
    }
    {  // a merge that runs off the sheet and a chart anchored off it
        Workbook wb = grade(3, 3);
        wb.sheet(0).merge(Range{1, 1, 5000000, 99999});
        Chart ch;
        ch.anchor.from = {2, 2};
        ch.anchor.to = {9000000, 90000};
        wb.sheet(0).charts.push_back(ch);
        const Layout l = layoutWorkbook(wb);
        ASSERT_EQ(l.pages.size(), 1u);
        EXPECT_EQ(l.sheets[0].area, (Range{0, 0, 2, 2}));
    }
    {  // a merge over the whole grid: millions of pages, of which the first
        Workbook wb = grade(3, 3);
        wb.sheet(0).merge(Range{0, 0, 1048575, 16383});
        const Layout l = layoutWorkbook(wb);
        EXPECT_EQ(l.sheets.at(0).area, (Range{0, 0, 1048575, 16383}));
        EXPECT_GT(l.pages.size(), 9000u);
        EXPECT_LE(l.pages.size(), 10000u);
    }
    {  // 10 000 rows: every row on exactly one page, in order
        Workbook wb = grade(10000, 3, 15);
        wb.sheet(0).pageSetup.repeatRowFirst = 0;
        wb.sheet(0).pageSetup.repeatRowLast = 0;
        const Layout l = layoutWorkbook(wb);
        int next = 0;
        for (const Page& p : l.pages) {
            EXPECT_EQ(p.rows.back().first, next);
            next = p.rows.back().last + 1;
        }
        EXPECT_EQ(next, 10000);
        // 769.89 pt hold 51 rows on page 1 and 50 after the repeated one.
        EXPECT_EQ(l.pages.size(), 1u + (10000 - 51 + 49) / 50);
    }
}

} // namespace
