// Painting laid-out pages: fills where the layout puts the cells, text that
// runs on into empty neighbours and stops at the first that is not, merged
// and turned text, justified, distributed and center-across text, conditional
// fills, chart bars in proportion, text kept as text in a PDF, and workbooks
// that must not crash the painter.
#include "recording_device.h"
#include "resources/workbooks/templates.h"
#include "sheet/model/cell_ref.h"
#include "sheet/render/fonts.h"
#include "sheet/render/page_renderer.h"
#include "sheet/render/paged_output.h"
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sheet;
using namespace sheet::render;
using sheet::testing::DrawnText;
using sheet::testing::RecordingDevice;

namespace {

constexpr double kDpi = 144;  // two pixels a point

CellRef at(const char* a1) { return *parseCellName(QString::fromLatin1(a1)); }

QImage paint(const PageRenderer& r, int page, double dpi = kDpi)
{
    const QSizeF size = r.pageLayout(page).fullRectPoints().size() * (dpi / 72);
    QImage img(size.toSize(), QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(dpi / 72, dpi / 72);
    r.paintPage(p, page);
    return img;
}

QRgb pixel(const QImage& img, QPointF points) { return img.pixel((points * (kDpi / 72)).toPoint()) & 0xFFFFFF; }

// Whether anything but `background` is painted inside a rectangle (points).
bool ink(const QImage& img, const QRectF& points, QRgb background = 0xFFFFFF)
{
    const QRect px = QRectF(points.topLeft() * (kDpi / 72), points.size() * (kDpi / 72)).toAlignedRect();
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            const int d = std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
                          std::abs(qBlue(c) - qBlue(background));
            if (d > 150)
                return true;
        }
    return false;
}

// The bounding box (points) of the pixels of one colour.
QRectF colourBox(const QImage& img, QRgb colour)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == colour) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    return QRectF(QPointF(x0, y0) / (kDpi / 72), QPointF(x1 + 1, y1 + 1) / (kDpi / 72));
}

// The texts a page paints, in points on the paper.
std::vector<DrawnText> textos(const PageRenderer& r, int page)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        r.paintPage(p, page);
    }
    return device.texts;
}

// A painted word: its ends and its baseline, in points on the paper.
struct Palavra {
    QString text;
    double left = 0, right = 0, baseline = 0;
    std::optional<QRectF> clip;
};

// The words of the painted texts (in Calibri 11), whichever way the painter
// grouped them into calls.
std::vector<Palavra> palavras(const std::vector<DrawnText>& texts)
{
    static const Fonts fonts;
    const FontSpec calibri;
    std::vector<Palavra> out;
    for (const DrawnText& t : texts) {
        qsizetype i = 0;
        while (i < t.text.size()) {
            if (t.text[i] == u' ') {
                ++i;
                continue;
            }
            qsizetype j = t.text.indexOf(u' ', i);
            if (j < 0)
                j = t.text.size();
            const double left = t.at.x() + fonts.width(calibri, QStringView(t.text).left(i));
            out.push_back({t.text.mid(i, j - i), left, left + fonts.width(calibri, QStringView(t.text).mid(i, j - i)),
                           t.at.y(), t.clip});
            i = j;
        }
    }
    return out;
}

// Words grouped into lines by their baselines, top to bottom, each left to right.
std::vector<std::vector<Palavra>> linhas(std::vector<Palavra> words)
{
    std::sort(words.begin(), words.end(), [](const Palavra& a, const Palavra& b) {
        return a.baseline < b.baseline - 0.01 || (std::abs(a.baseline - b.baseline) <= 0.01 && a.left < b.left);
    });
    std::vector<std::vector<Palavra>> out;
    for (const Palavra& w : words) {
        if (out.empty() || std::abs(out.back().front().baseline - w.baseline) > 0.01)
            out.emplace_back();
        out.back().push_back(w);
    }
    return out;
}

// A sheet at 100 % with 36 pt margins, columns of 96 pt and rows of 20 pt.
struct Folha {
    Workbook wb;
    Worksheet& ws = wb.sheet(0);
    Folha()
    {
        ws.defaultColWidth = 96 * 25.4 / 72 / 1.96;  // 96 pt at 1.96 mm a character
        ws.defaultRowHeight = 20;
        PageSetup& p = ws.pageSetup;
        p.marginLeft = p.marginRight = p.marginTop = p.marginBottom = 0.5;
    }
    void texto(const char* a1, const QString& t) { ws.setText(at(a1).row, at(a1).col, t); }
    void numero(const char* a1, double v) { ws.setNumber(at(a1).row, at(a1).col, v); }
    void formato(const char* a1, const CellFormat& f) { ws.setFormat(at(a1).row, at(a1).col, wb.addFormat(f)); }
    // The rectangle of a cell on the page, in points.
    static QRectF celula(const char* a1)
    {
        const CellRef r = at(a1);
        return QRectF(36 + 96 * r.col, 36 + 20 * r.row, 96, 20);
    }
};

TEST(PagePainting, FillsWhereTheLayoutPutsTheCells)
{
    const Workbook wb = workbooks::buildTemplateFinanciamento();
    PageRenderer r;
    r.setWorkbook(&wb);
    ASSERT_EQ(r.pageCount(), 1);
    const QImage img = paint(r, 0);
    // At 85 % from (18, 54): B2 starts at 15.06 pt (5.31 mm), row 2 spans
    // 1.5 .. 17.25; column Y starts at 639.49 pt (225.60 mm).
    auto onPage = [](double x, double y) { return QPointF(18 + 0.85 * x, 54 + 0.85 * y); };
    EXPECT_EQ(pixel(img, onPage(17, 9)), 0x2F5597u);          // title bar, left end
    EXPECT_EQ(pixel(img, onPage(300, 30)), 0x548235u);        // present-value row
    EXPECT_EQ(pixel(img, onPage(300, 141.45 + 8)), 0xFF9900u);  // row 16, sum of instalments
    EXPECT_EQ(pixel(img, onPage(2, 415.65 + 8)), 0x000000u);   // letter A beside the first box
    EXPECT_EQ(pixel(img, onPage(500, 415.65 + 8)), 0xE2F0D9u);
    EXPECT_EQ(pixel(img, QPointF(10, 10)), 0xFFFFFFu);           // margin
    // The title bar ends where column X does.
    const QRectF title = colourBox(img, 0x2F5597);
    EXPECT_NEAR(title.left(), 18 + 0.85 * 15.06, 0.5);
    EXPECT_NEAR(title.right(), 18 + 0.85 * 639.49, 0.5);
}

TEST(PagePainting, TextRunsOnIntoEmptyNeighboursAndStopsAtTheFirstThatIsNot)
{
    Folha f;
    const QString longo = QStringLiteral("Um texto comprido que não cabe numa só célula");
    f.texto("A1", longo);
    f.texto("A2", longo);
    f.texto("B2", QStringLiteral("x"));
    CellFormat direita;
    direita.hAlign = HAlign::Right;
    f.texto("D3", longo);
    f.formato("D3", direita);
    f.numero("A4", 123456789012.0);  // a number does not run on
    CellFormat estreita;
    estreita.numberFormat = QStringLiteral("#,##0.00");
    f.formato("A4", estreita);
    PageRenderer r;
    r.setWorkbook(&f.wb);
    const QImage img = paint(r, 0);

    const QRectF b1 = Folha::celula("B1"), b2 = Folha::celula("B2");
    EXPECT_TRUE(ink(img, b1.adjusted(20, 2, -20, -2)));
    EXPECT_FALSE(ink(img, b2.adjusted(20, 2, 0, -2)));  // past the "x"
    EXPECT_TRUE(ink(img, Folha::celula("C3").adjusted(2, 2, -2, -2)));  // right aligned: to the left
    EXPECT_FALSE(ink(img, Folha::celula("E3").adjusted(2, 2, -2, -2)));
    EXPECT_FALSE(ink(img, Folha::celula("B4")));
}

TEST(PagePainting, ConditionalFillsOnTheRowsWhereTheRuleHolds)
{
    Folha f;
    for (int i = 1; i <= 4; ++i)
        f.ws.setNumber(i - 1, 0, i);
    CellFormat par;
    par.fill = Color::fromRgb(0xFFF2CC);
    f.ws.conditionalFormats.push_back({Range{0, 0, 3, 2}, QStringLiteral("MOD($A1,2)=0"), f.wb.addFormat(par)});
    f.ws.conditionalFormats.push_back({Range{0, 0, 3, 2}, QStringLiteral("1/0"), f.wb.addFormat(par)});  // an error: never
    PageRenderer r;
    r.setWorkbook(&f.wb);
    const QImage img = paint(r, 0);
    for (const char* a1 : {"A1", "A2", "A3", "A4"}) {  // left of the numbers
        const bool even = a1[1] == '2' || a1[1] == '4';
        EXPECT_EQ(pixel(img, Folha::celula(a1).topLeft() + QPointF(5, 10)), even ? 0xFFF2CCu : 0xFFFFFFu) << a1;
    }
}

TEST(PagePainting, ThemeColoursComeFromTheWorkbooksTheme)
{
    Folha f;
    f.wb.theme.setColor(ThemeSlot::Accent1, 0x123456);
    f.wb.theme.setColor(ThemeSlot::Lt2, 0xABCDEF);
    CellFormat accent;
    accent.fill = Color::fromTheme(4);  // accent 1
    f.formato("A1", accent);
    CellFormat lt2;
    lt2.fill = Color::fromTheme(2);  // background 2
    f.formato("A2", lt2);
    PageRenderer r;
    r.setWorkbook(&f.wb);
    const QImage img = paint(r, 0);
    EXPECT_EQ(pixel(img, Folha::celula("A1").center()), 0x123456u);
    EXPECT_EQ(pixel(img, Folha::celula("A2").center()), 0xABCDEFu);
}

TEST(PagePainting, MergedTextCentredAndTurnedTextUpright)
{
    Folha f;
    f.texto("A1", QStringLiteral("Título"));
    CellFormat centro;
    centro.hAlign = HAlign::Center;
    centro.font.size = 14;
    f.formato("A1", centro);
    f.ws.merge(Range{0, 0, 0, 3});
    f.ws.setRowHeight(2, 80);
    f.texto("A3", QStringLiteral("Digitado"));
    CellFormat virado;
    virado.rotation = 180;
    virado.vAlign = VAlign::Center;
    virado.hAlign = HAlign::Right;
    f.formato("A3", virado);
    PageRenderer r;
    r.setWorkbook(&f.wb);
    const QImage img = paint(r, 0);

    // The merge spans 36 .. 420 pt: its text is centred at 228.
    QRectF box;
    for (double x = 36; x < 420; x += 0.5)
        if (ink(img, QRectF(x, 38, 0.5, 16))) {
            box = box.isNull() ? QRectF(x, 38, 0.5, 16) : box.united(QRectF(x, 38, 0.5, 16));
        }
    ASSERT_FALSE(box.isNull());
    EXPECT_NEAR(box.center().x(), 228, 2.0);

    // Turned downwards: taller than wide, against the right edge, centred.
    const QRectF a3(36, 76, 96, 80);
    QRectF turned;
    for (double y = a3.top(); y < a3.bottom(); y += 0.5)
        for (double x = a3.left(); x < a3.right(); x += 0.5)
            if (ink(img, QRectF(x, y, 0.5, 0.5)))
                turned = turned.isNull() ? QRectF(x, y, 0.5, 0.5) : turned.united(QRectF(x, y, 0.5, 0.5));
    ASSERT_FALSE(turned.isNull());
    EXPECT_GT(turned.height(), 2 * turned.width());
    EXPECT_GT(turned.left(), a3.center().x());
    EXPECT_NEAR(turned.center().y(), a3.center().y(), 2.0);
}

// Justified text: every wrapped line but a paragraph's last from edge to
// edge; distributed: every line, inside the indent on both sides, and a lone
// word centred. Both wrap without the wrap flag.
TEST(PagePainting, JustifiedAndDistributedLinesSpreadToTheEdges)
{
    const QString texto = QStringLiteral("um dois três quatro cinco seis sete oito\nnove dez onze doze treze catorze");
    const struct {
        HAlign h;
        int indent;
    } cases[] = {{HAlign::Justify, 0}, {HAlign::Distributed, 0}, {HAlign::Distributed, 1}};
    const Fonts fonts;
    const double space = fonts.width(FontSpec{}, QStringLiteral(" "));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indent);
        Folha f;
        f.ws.setRowHeight(0, 120);
        f.texto("A1", texto);
        f.texto("A2", QStringLiteral("palavra"));
        CellFormat format;
        format.hAlign = c.h;
        format.indent = c.indent;
        format.vAlign = VAlign::Top;
        f.formato("A1", format);
        f.formato("A2", format);
        PageRenderer r;
        r.setWorkbook(&f.wb);
        const auto lines = linhas(palavras(textos(r, 0)));
        ASSERT_GE(lines.size(), 5u);  // four or more of A1, one of A2
        const double indent = c.indent * 3 * space;
        const double left = 36 + 1 + (c.h == HAlign::Distributed ? indent : 0), right = 36 + 96 - 1 - indent;
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const auto& words = lines[i];
            if (words.size() == 1)
                continue;  // a lone word: as in A2 below
            const bool paragraphEnd = words.back().text == "oito" || words.back().text == "catorze";
            EXPECT_NEAR(words.front().left, left, 0.3) << i;
            if (c.h == HAlign::Distributed || !paragraphEnd) {
                EXPECT_NEAR(words.back().right, right, 0.3) << i;
            } else {
                for (size_t w = 1; w < words.size(); ++w)
                    EXPECT_NEAR(words[w].left - words[w - 1].right, space, 0.1) << i;
                EXPECT_LT(words.back().right, right - 5) << i;
            }
        }
        // The lone word in A2.
        const Palavra& lone = lines.back().front();
        ASSERT_EQ(lone.text, "palavra");
        const double expected = c.h == HAlign::Distributed ? 84 - (lone.right - lone.left) / 2 : 37;
        EXPECT_NEAR(lone.left, expected, 0.3);
    }
}

// The blank fill of the accounting format and the blanks at the ends of its
// pieces are not drawn, the currency and the number staying where they were;
// under an underline they are, for the line runs under them.
TEST(PagePainting, BlanksAtTheEndsOfPiecesDrawnOnlyUnderALine)
{
    const QString contabil = QStringLiteral("_-\"R$\"\\ * #,##0.00_-;\\-\"R$\"\\ * #,##0.00_-;_-\"R$\"\\ * \"-\"??_-;_-@_-");
    for (const bool underline : {false, true}) {
        SCOPED_TRACE(underline);
        Folha f;
        f.numero("A1", 1234.5);
        CellFormat format;
        format.numberFormat = contabil;
        format.font.underline = underline;
        f.formato("A1", format);
        PageRenderer r;
        r.setWorkbook(&f.wb);
        const std::vector<DrawnText> t = textos(r, 0);
        // Under a line the fill is drawn as a piece of its own.
        ASSERT_EQ(t.size(), underline ? 3u : 2u);
        EXPECT_EQ(t.front().text, underline ? QStringLiteral("R$ ") : QStringLiteral("R$"));
        if (underline)
            EXPECT_TRUE(!t[1].text.isEmpty() && t[1].text.trimmed().isEmpty());
        EXPECT_EQ(t.back().text, QStringLiteral("1.234,50"));
        // "R$" after the blank of a "-", the number one "-" short of the right edge.
        const Fonts fonts;
        FontSpec font;
        font.underline = underline;
        const double dash = fonts.width(font, QStringLiteral("-"));
        const QRectF cell = Folha::celula("A1");
        // (The painter keeps positions in 64ths.)
        EXPECT_NEAR(t.front().at.x(), cell.left() + 1 + dash, 0.02);
        EXPECT_NEAR(t.back().at.x() + fonts.width(font, t.back().text), cell.right() - 1 - dash, 0.02);
    }
}

// Grid lines, when the sheet prints them, print whole on the edges of the
// page's cells as inside them: both halves of the line at each edge.
TEST(PagePainting, GridLinesOnThePageEdgesPrintWhole)
{
    Folha f;
    f.texto("A1", QStringLiteral("x"));
    f.texto("B2", QStringLiteral("y"));
    f.ws.pageSetup.printGridLines = true;
    PageRenderer r;
    r.setWorkbook(&f.wb);
    constexpr double dpi = 576;  // eight pixels a point: the 0.5 pt line is four
    const QImage img = paint(r, 0, dpi);
    // The cells A1:B2 run from (36, 36) to (228, 76).
    const QPointF sides[] = {{35.9, 46}, {36.1, 46}, {227.9, 46}, {228.1, 46},
                             {46, 35.9}, {46, 36.1}, {46, 75.9}, {46, 76.1}};
    for (const QPointF& at : sides)
        EXPECT_EQ(img.pixel((at * (dpi / 72)).toPoint()) & 0xFFFFFF, 0xC0C0C0u) << at.x() << ' ' << at.y();
}

// A level of indent moves left-aligned text by three blanks of the default
// font: LibreOffice prints levels 0, 1, 2 and 5 of Calibri 11 text 1.0, 8.5,
// 16.0 and 38.5 pt from the cell's left edge.
TEST(PagePainting, IndentsAsLibreOfficePrintsThem)
{
    const struct {
        int level;
        double offset;
    } cases[] = {{0, 0.99}, {1, 8.51}, {2, 15.99}, {5, 38.50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Folha f;
        f.texto("A1", QStringLiteral("Xtexto"));
        CellFormat format;
        format.hAlign = HAlign::Left;
        format.indent = c.level;
        f.formato("A1", format);
        PageRenderer r;
        r.setWorkbook(&f.wb);
        const std::vector<DrawnText> t = textos(r, 0);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NEAR(t[0].at.x() - Folha::celula("A1").left(), c.offset, 0.25);
    }
}

// A General number too wide for its cell loses decimals, then turns
// scientific with fewer digits, and shows "###" when not even one digit fits;
// wrapping or not, it keeps to one line. The widths and texts are
// LibreOffice's printing of 123456789012345 in Calibri 11 in columns of 0.6
// to 2.8 cm (at 1.4 cm it prints "1E+14", where "1,2E+14" fits: its count of
// digits is not the most that fit). "###" ends where the number would, cut
// at the cell's edges.
TEST(PagePainting, GeneralNumbersNarrowedAsLibreOfficePrintsThem)
{
    const struct {
        double centimetres;
        const char* shown;
    } cases[] = {{0.6, "###"},          {1.0, "###"},           {1.2, "1E+14"},
                 {1.6, "1,23E+14"},      {1.8, "1,235E+14"},
                 {2.0, "1,2346E+14"},   {2.2, "1,23457E+14"},   {2.4, "1,234568E+14"},
                 {2.6, "1,2345679E+14"}, {2.8, "1,23456789E+14"}};
    for (const auto& c : cases) {
        for (const bool wrap : {false, true}) {
            SCOPED_TRACE(c.shown);
            SCOPED_TRACE(wrap);
            Folha f;
            f.ws.defaultColWidth = c.centimetres * 10 / 1.96;
            f.ws.setRowHeight(0, 60);
            f.numero("A1", 123456789012345);
            CellFormat format;
            format.wrap = wrap;
            f.formato("A1", format);
            PageRenderer r;
            r.setWorkbook(&f.wb);
            const std::vector<DrawnText> t = textos(r, 0);
            ASSERT_EQ(t.size(), 1u);
            EXPECT_EQ(t[0].text, QString::fromLatin1(c.shown));
            if (t[0].text == "###") {
                const Fonts fonts;
                const QRectF cell(36, 36, c.centimetres / 2.54 * 72, 20);
                EXPECT_NEAR(t[0].at.x() + fonts.width(FontSpec{}, t[0].text), cell.right() - 1, 0.02);
                if (t[0].at.x() < cell.left())
                    EXPECT_TRUE(t[0].clip && std::abs(t[0].clip->left() - cell.left()) < 0.01);
            }
        }
    }
}

// Lines of vertically justified or distributed text spread from the top of
// the cell to its bottom; a single line stays at the top.
TEST(PagePainting, VerticallyJustifiedLinesSpreadOverTheHeight)
{
    const Fonts fonts;
    const FontSpec calibri;
    for (VAlign v : {VAlign::Justify, VAlign::Distributed}) {
        Folha f;
        f.ws.setRowHeight(0, 120);
        f.texto("A1", QStringLiteral("linha um\nlinha dois\nlinha três"));
        f.texto("B1", QStringLiteral("sozinha"));
        CellFormat format;
        format.vAlign = v;
        f.formato("A1", format);
        f.formato("B1", format);
        PageRenderer r;
        r.setWorkbook(&f.wb);
        std::vector<double> a1, b1;
        for (const Palavra& w : palavras(textos(r, 0)))
            if (w.text == "linha")
                a1.push_back(w.baseline);
            else if (w.text == "sozinha")
                b1.push_back(w.baseline);
        ASSERT_EQ(a1.size(), 3u);
        ASSERT_EQ(b1.size(), 1u);
        std::sort(a1.begin(), a1.end());
        EXPECT_NEAR(a1[0] - fonts.ascent(calibri), 36 + 1.25, 0.1);
        EXPECT_NEAR(a1[2] + fonts.descent(calibri), 36 + 120 - 0.75, 0.1);
        EXPECT_NEAR(a1[1] - a1[0], a1[2] - a1[1], 0.01);
        EXPECT_NEAR(b1[0] - fonts.ascent(calibri), 36 + 1.25, 0.1);
    }
}

// Center across selection: the text centred over its cell and the empty
// center-across cells to its right, also where a page break cuts them.
TEST(PagePainting, CenterAcrossSelectionCentresOverTheEmptyCellsToTheRight)
{
    Folha f;
    CellFormat across;
    across.hAlign = HAlign::CenterAcross;
    const int fAcross = f.wb.addFormat(across);
    auto acrossRow = [&](int row, int first, int last) {
        for (int c = first; c <= last; ++c)
            f.ws.setFormat(row, c, fAcross);
    };
    f.texto("A1", QStringLiteral("primeira"));  // over A1:C1; D1 is not center-across
    acrossRow(0, 0, 2);
    f.ws.setFormat(0, 3, f.wb.addFormat(CellFormat{}));
    f.texto("A2", QStringLiteral("segunda"));  // B2 is not empty: A2 alone
    f.texto("B2", QStringLiteral("x"));
    acrossRow(1, 0, 1);
    f.texto("B3", QStringLiteral("terceira"));  // starts at its own cell: B3:C3
    acrossRow(2, 0, 2);
    f.numero("A4", 1234);  // numbers too
    acrossRow(3, 0, 1);
    f.texto("A5", QStringLiteral("quinta"));  // over A5:E5, cut by the break before C
    acrossRow(4, 0, 4);
    f.ws.colBreaks = {2};
    f.ws.pageSetup.printArea = Range{0, 0, 4, 4};  // empty cells alone print nothing
    PageRenderer r;
    r.setWorkbook(&f.wb);
    ASSERT_EQ(r.pageCount(), 2);

    const struct {
        const char* word;
        double centre;
    } cases[] = {{"primeira", 36 + 144}, {"segunda", 36 + 48}, {"x", 36 + 144}, {"terceira", 36 + 192},
                 {"1234", 36 + 96}};
    const std::vector<Palavra> page1 = palavras(textos(r, 0));
    for (const auto& c : cases) {
        auto it = std::find_if(page1.begin(), page1.end(), [&](const Palavra& w) { return w.text == c.word; });
        ASSERT_NE(it, page1.end()) << c.word;
        EXPECT_NEAR((it->left + it->right) / 2, c.centre, 0.3) << c.word;
    }
    // A5:E5 is 480 pt wide and centred at 240 from A; C starts the second page.
    for (const Palavra& w : page1) {
        if (w.text == "quinta")
            EXPECT_TRUE(w.clip && w.clip->right() <= w.left) << "shown on the first page";
    }
    const std::vector<Palavra> page2 = palavras(textos(r, 1));
    auto quinta = std::find_if(page2.begin(), page2.end(), [](const Palavra& w) { return w.text == "quinta"; });
    ASSERT_NE(quinta, page2.end());
    EXPECT_NEAR((quinta->left + quinta->right) / 2, 36 + 240 - 192, 0.3);
}

// A merged range cut by a page break, manual or automatic, across rows or
// columns: each page paints its part of the fill and of the outline, and the
// text where it lies in the whole merged rectangle, cut at the page's part.
TEST(PagePainting, MergedRangeSplitByAPageBreakPrintsItsPartOnEachPage)
{
    const struct {
        const char* name;
        Range merge;
        std::vector<int> rowBreaks, colBreaks;
        // The whole merged rectangle and the part that shows, on each of the two pages.
        QRectF whole[2], part[2];
    } cases[] = {
        {"row break", Range{1, 0, 10, 1}, {6}, {},
         {QRectF(36, 56, 192, 200), QRectF(36, -64, 192, 200)}, {QRectF(36, 56, 192, 100), QRectF(36, 36, 192, 100)}},
        {"column break", Range{1, 0, 2, 3}, {}, {2},
         {QRectF(36, 56, 384, 40), QRectF(-156, 56, 384, 40)}, {QRectF(36, 56, 192, 40), QRectF(36, 56, 192, 40)}},
        // A page holds 38 rows: the break falls after row 38, in the middle of rows 30 to 47.
        {"automatic break", Range{29, 0, 46, 1}, {}, {},
         {QRectF(36, 616, 192, 360), QRectF(36, -144, 192, 360)}, {QRectF(36, 616, 192, 180), QRectF(36, 36, 192, 180)}},
    };
    const QRgb azul = 0x00B0F0, vermelho = 0xFF0000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheetWith = [&](Folha& f) {
            CellFormat m;
            m.fill = Color::fromRgb(azul);
            m.hAlign = HAlign::Center;
            m.vAlign = VAlign::Center;
            m.left = m.right = m.top = m.bottom = {BorderStyle::Medium, Color::fromRgb(vermelho)};
            const int fm = f.wb.addFormat(m);
            for (int r = c.merge.row1; r <= c.merge.row2; ++r)
                for (int col = c.merge.col1; col <= c.merge.col2; ++col)
                    f.ws.setFormat(r, col, fm);
            f.ws.setText(c.merge.row1, c.merge.col1, QStringLiteral("Mesclada"));
            f.ws.merge(c.merge);
        };
        // Where the text sits in the merged rectangle when nothing cuts it.
        QPointF inMerge;
        {
            Folha f;
            f.ws.defaultRowHeight = 1;
            f.ws.setRowHeight(c.merge.row1, c.whole[0].height());
            f.ws.setColWidth(c.merge.col1, f.ws.defaultColWidth * c.whole[0].width() / 96);
            sheetWith(f);
            for (int col = c.merge.col1 + 1; col <= c.merge.col2; ++col)
                f.ws.setColWidth(col, 0);
            for (int r = c.merge.row1 + 1; r <= c.merge.row2; ++r)
                f.ws.setRowHeight(r, 0);
            f.ws.pageSetup.printArea = c.merge;
            PageRenderer r;
            r.setWorkbook(&f.wb);
            const std::vector<DrawnText> t = textos(r, 0);
            ASSERT_EQ(t.size(), 1u);
            inMerge = t[0].at - QPointF(36, 36);
        }
        Folha f;
        sheetWith(f);
        f.ws.rowBreaks = c.rowBreaks;
        f.ws.colBreaks = c.colBreaks;
        PageRenderer r;
        r.setWorkbook(&f.wb);
        ASSERT_EQ(r.pageCount(), 2);
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(page);
            const QRectF whole = c.whole[page], part = c.part[page];
            const QImage img = paint(r, page);
            EXPECT_EQ(pixel(img, part.topLeft() + QPointF(10, 5)), azul);
            EXPECT_EQ(pixel(img, part.bottomRight() - QPointF(10, 5)), azul);
            // The outline where it is the merged range's, whole also on the
            // edge of the page's cells; none where the page cuts the range.
            // Outside the range the samples take the pixel next to the edge,
            // which the 1.5 pt line covers whole (two pixels a point).
            const QPointF mid = part.center();
            const struct {
                bool outline;
                QPointF inside, outside;
            } sides[] = {
                {whole.left() == part.left(), {part.left() + 0.5, mid.y()}, {part.left() - 0.5, mid.y()}},
                {whole.right() == part.right(), {part.right() - 0.5, mid.y()}, {part.right() + 0.2, mid.y()}},
                {whole.top() == part.top(), {mid.x() - 40, part.top() + 0.5}, {mid.x() - 40, part.top() - 0.5}},
                {whole.bottom() == part.bottom(), {mid.x() - 40, part.bottom() - 0.5}, {mid.x() - 40, part.bottom() + 0.2}},
            };
            for (const auto& side : sides) {
                EXPECT_EQ(pixel(img, side.inside), side.outline ? vermelho : azul) << side.inside.x() << ' ' << side.inside.y();
                if (side.outline)
                    EXPECT_EQ(pixel(img, side.outside), vermelho) << side.outside.x() << ' ' << side.outside.y();
            }

            std::vector<DrawnText> mesclada;
            for (const DrawnText& t : textos(r, page))
                if (t.text == "Mesclada")
                    mesclada.push_back(t);
            ASSERT_EQ(mesclada.size(), 1u);
            const DrawnText& t = mesclada[0];
            EXPECT_NEAR(t.at.x(), whole.left() + inMerge.x(), 0.05);
            EXPECT_NEAR(t.at.y(), whole.top() + inMerge.y(), 0.05);
            ASSERT_TRUE(t.clip.has_value());
            EXPECT_TRUE(part.adjusted(-0.01, -0.01, 0.01, 0.01).contains(t.clip->intersected(whole)));
        }
    }
}

TEST(PagePainting, ChartBarsInProportionAndNoBarForTexts)
{
    Folha f;
    f.texto("A1", "um");
    f.numero("B1", 100);
    f.texto("A2", "dois");
    f.numero("B2", 50);
    f.texto("A3", "três");
    f.texto("B3", "<ver observações>");
    Chart ch;
    ch.anchor.from = {4, 0};
    ch.anchor.to = {20, 4};
    ChartSeries s;
    s.categories = QStringLiteral("'Sheet1'!$A$1:$A$3");
    s.values = QStringLiteral("('Sheet1'!$B$1,'Sheet1'!$B$2,Sheet1!$B$3)");
    s.pointFills = {Color::fromRgb(0xFF0000), Color::fromRgb(0x00B0F0), Color::fromRgb(0x00FF00)};
    s.dataLabels = true;
    ch.series.push_back(s);
    ch.valueAxis.visible = false;
    f.ws.charts.push_back(ch);
    PageRenderer r;
    r.setWorkbook(&f.wb);
    const QImage img = paint(r, 0);
    const QRectF red = colourBox(img, 0xFF0000), blue = colourBox(img, 0x00B0F0);
    ASSERT_FALSE(red.isNull());
    ASSERT_FALSE(blue.isNull());
    EXPECT_NEAR(red.height(), 2 * blue.height(), 1.0);
    EXPECT_NEAR(red.bottom(), blue.bottom(), 0.5);
    EXPECT_NEAR(red.width(), blue.width(), 0.5);
    EXPECT_TRUE(colourBox(img, 0x00FF00).isNull());
    // Inside the chart's anchor: rows 5 .. 20, columns A .. D.
    EXPECT_GE(red.top(), 36 + 4 * 20);
    EXPECT_LE(blue.bottom(), 36 + 20 * 20);
}

TEST(PagePainting, PdfKeepsTheTextAsText)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    const Workbook wb = workbooks::buildTemplateSAC();
    PageRenderer r;
    r.setWorkbook(&wb);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sac.pdf");
    {
        QPdfWriter w(pdf);
        ASSERT_TRUE(paintPages(r, w));
    }
    QProcess p;
    p.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"Observações / comentários", "Valor amortização", "Saldo devedor", "Totais:",
                          "Pág. nº 1 de 1", "(https://"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// Workbooks that a careless painter would crash on: it paints what it can.
TEST(PagePainting, BadInputPaintsWhatItCan)
{
    Folha f;
    f.texto("A1", "a");
    f.ws.merge(Range{0, 0, 5000000, 99999});
    f.ws.merge(Range{3, 3, 1, 1});  // upside down
    Chart nowhere;
    nowhere.anchor.from = {2, 0};
    nowhere.anchor.to = {9, 3};
    ChartSeries s;
    s.values = QStringLiteral("'No such sheet'!$B$1:$B$4");
    s.categories = QStringLiteral("garbage(((");
    nowhere.series.push_back(s);
    ChartSeries huge;
    huge.values = QStringLiteral("Sheet1!$A$1:$A$1048576");
    nowhere.series.push_back(huge);
    f.ws.charts.push_back(nowhere);
    f.ws.conditionalFormats.push_back({Range{0, 0, 9, 9}, QStringLiteral("SUM((("), 0});
    CellFormat absurdo;
    absurdo.font.size = 1e9;
    absurdo.rotation = 77;
    absurdo.wrap = true;
    absurdo.indent = 1000000;
    f.texto("B2", QStringLiteral("texto"));
    f.formato("B2", absurdo);
    f.ws.setColWidth(2, 0);
    f.texto("C1", QStringLiteral("em coluna de largura zero"));
    f.ws.setRowHeight(5, 0);
    f.texto("A6", QStringLiteral("em linha de altura zero"));
    PageRenderer r;
    r.setWorkbook(&f.wb);
    ASSERT_GE(r.pageCount(), 1);
    QImage img = paint(r, 0, 36);
    EXPECT_FALSE(img.isNull());
    QPainter p(&img);
    r.paintPage(p, -1);  // out of range: nothing
    r.paintPage(p, r.pageCount());
}

TEST(PagePainting, TenThousandRowsPaintEveryPage)
{
    Folha f;
    for (int row = 0; row < 10000; ++row) {
        f.ws.setNumber(row, 0, row);
        f.ws.setText(row, 1, QStringLiteral("linha %1").arg(row));
    }
    PageRenderer r;
    r.setWorkbook(&f.wb);
    ASSERT_EQ(r.pageCount(), 264);  // 769.89 pt hold 38 rows of 20 pt
    QImage img(60, 80, QImage::Format_RGB32);
    QPainter p(&img);
    p.scale(0.1, 0.1);
    for (int i = 0; i < r.pageCount(); ++i)
        r.paintPage(p, i);
}

} // namespace
