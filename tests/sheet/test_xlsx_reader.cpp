// Reading packages that other programs wrote, package details our writer
// never produces (shared formulas, inline strings, rich text), and damaged
// packages, which must give false and a readable error.
#include "sheet/formula/refs.h"
#include "sheet/xlsx/reader.h"
#include "sheet/xlsx/writer.h"
#include "sheet/xlsx/zip_archive.h"
#include "xlsx_sample_workbook.h"
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace sheet;

namespace {

// Appends name to the directory held in the macro QUANTIVO_SHEET_FIXTURES. The macro must be a
// string literal, because it is joined to "/" at compile time.
QString fixture(const QString& name)
{
    return QStringLiteral(QUANTIVO_SHEET_FIXTURES "/") + name;
}

// The sample workbook is written once and kept in a function-local static, so every test that
// patches the package starts from the same bytes. The writer's error is discarded here.
QByteArray samplePackage()
{
    static const QByteArray bytes = writeXlsx(sheet::testing::sampleWorkbook(), nullptr);
    return bytes;
}

// Gives an empty array when the member cannot be read, and the zip error is dropped. A caller that
// needs the member checks for emptiness itself, as DamagedPackagesGiveAnError does for
// workbook.xml.
QByteArray member(const QByteArray& zip, const QString& name)
{
    QString error;
    return readZipMember(zip, name, &error).value_or(QByteArray());
}

// An empty result is recorded as a non-fatal failure carrying the zip layer's error, but it is
// still returned. The case built from it then reads an empty package.
QByteArray withMember(const QByteArray& zip, const QString& name, const QByteArray& data)
{
    QString error;
    const QByteArray out = replaceZipMembers(zip, {{name, data}}, &error);
    EXPECT_FALSE(out.isEmpty()) << error.toStdString();
    return out;
}

// The sample package with its second sheet's cells replaced.
QByteArray withSheetData(const QByteArray& sheetData)
{
    // Swaps the whole sheetData element, tags included, for the given element. The 12 is the
    // length of "</sheetData>", so to lands just past the closing tag: with the opening tag at 200
    // and the closing one at 500, to is 512 and 312 bytes are replaced. Both tags must appear in
    // the writer's output exactly as written here.
    const QByteArray xml = member(samplePackage(), QStringLiteral("xl/worksheets/sheet2.xml"));
    const qsizetype from = xml.indexOf("<sheetData>");
    const qsizetype to = xml.indexOf("</sheetData>") + 12;
    QByteArray patched = xml;
    patched.replace(from, to - from, sheetData);
    return withMember(samplePackage(), QStringLiteral("xl/worksheets/sheet2.xml"), patched);
}

} // namespace

// Zero-based (row, column) pairs address the cells, so value(1, 1) is B2. Its formula A2*2 must
// come back together with the cached 20000, which is twice A2's 10000.
TEST(XlsxReader, ReadsAWorkbookSavedByLibreOffice)
{
    Workbook wb;
    QString error;
    ASSERT_TRUE(loadXlsx(fixture(QStringLiteral("libreoffice_small.xlsx")), wb, &error)) << error.toStdString();
    ASSERT_EQ(wb.sheets.size(), 1u);
    const Worksheet& s = wb.sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("Dados"));

    EXPECT_EQ(s.value(0, 0), Value(QStringLiteral("Descrição")));
    const CellFormat& title = wb.format(s.find(0, 0)->format);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.fill, Color::fromRgb(0xFFFF00));

    EXPECT_EQ(s.value(0, 1), Value(QStringLiteral("Mesclado")));
    ASSERT_EQ(s.merges.size(), 1u);
    EXPECT_EQ(s.merges[0], (Range{0, 1, 0, 2}));

    EXPECT_EQ(s.value(1, 0), Value(10000.0));
    EXPECT_EQ(s.find(1, 1)->formula, QStringLiteral("A2*2"));
    EXPECT_EQ(s.value(1, 1), Value(20000.0));
    EXPECT_EQ(wb.format(s.find(1, 1)->format).numberFormat, QStringLiteral("#,##0.00"));
    EXPECT_EQ(s.find(1, 2)->formula, QStringLiteral("SUM(A2:B2)"));
    EXPECT_EQ(s.value(1, 2), Value(30000.0));
    EXPECT_EQ(s.find(2, 2)->formula, QStringLiteral("IF(A3>2,\"grande\",\"pequeno\")"));
    EXPECT_EQ(s.value(2, 2), Value(QStringLiteral("grande")));

    // The file's fractional width, height and margin must come back as written, not rounded to
    // whole units.
    EXPECT_DOUBLE_EQ(s.colWidth(0), 15.57);
    EXPECT_DOUBLE_EQ(s.rowHeight(0), 21.6);
    EXPECT_DOUBLE_EQ(s.pageSetup.marginLeft, 0.7875);
    // The footer's control codes and quoted font name must be kept as one unchanged string.
    EXPECT_EQ(s.pageSetup.footer, QStringLiteral("&C&\"Times New Roman,Regular\"&12Page &P"));
    EXPECT_FALSE(wb.calc.iterate);
}

TEST(XlsxReader, SharedFormulasInlineAndRichStrings)
{
    // B1 is the master of shared formula 0 over B1:C3. C1 and B3 only name si 0, so their text has
    // to be rebuilt from the master. D3 is an inline string made of two runs plus a phonetic run.
    // The last cell has no r attribute, so it takes the column after D3.
    const QByteArray data = withSheetData(
        "<sheetData>"
        "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"shared\" ref=\"B1:C3\" si=\"0\">A1*2+$A$1+SUM(A$1:A1)</f>"
        "<v>4</v></c><c r=\"C1\"><f t=\"shared\" si=\"0\"/><v>5</v></c></row>"
        "<row r=\"3\"><c r=\"B3\"><f t=\"shared\" si=\"0\"/></c>"
        "<c r=\"D3\" t=\"inlineStr\"><is><r><t>ri</t></r><r><rPr><b/></rPr><t>co_x000D_</t></r><rPh><t>x</t></rPh></is></c>"
        "<c t=\"str\"><v>sem referência</v></c></row>"
        "</sheetData>");
    Workbook wb;
    QString error;
    ASSERT_TRUE(readXlsx(data, wb, &error)) << error.toStdString();
    const Worksheet& s = wb.sheets[1];
    // C1 is one column right of the master, so A1 becomes B1 and A$1 becomes B$1, while $A$1
    // stays. B3 is two rows down, so A1 becomes A3 and A$1 keeps its anchored row.
    EXPECT_EQ(s.find(0, 1)->formula, QStringLiteral("A1*2+$A$1+SUM(A$1:A1)"));
    EXPECT_EQ(s.find(0, 2)->formula, QStringLiteral("B1*2+$A$1+SUM(B$1:B1)"));
    // C1's cached 5 is kept even though its formula text comes from the master.
    EXPECT_EQ(s.value(0, 2), Value(5.0));
    EXPECT_EQ(s.find(2, 1)->formula, QStringLiteral("A3*2+$A$1+SUM(A$1:A3)"));
    // B3 has a formula but no <v>, so it carries no cached value.
    EXPECT_TRUE(isEmpty(s.value(2, 1)));
    // The runs "ri" and "co" are joined, the phonetic run's "x" is dropped, and the _x000D_ escape
    // becomes a carriage return.
    EXPECT_EQ(s.value(2, 3), Value(QStringLiteral("rico\r")));
    // The cell without an address is read at (2, 4), which is E3, the column after D3.
    EXPECT_EQ(s.value(2, 4), Value(QStringLiteral("sem referência")));
}

// offsetFormula shifts the relative row and column parts of each reference by rows and cols and
// leaves $-anchored parts alone. Text in string literals and sheet names is left as it is, and so
// are numbers such as 1.5E+10, TRUE, names and prefixed function names.
TEST(XlsxReader, SharedFormulaReferencesMoveWithTheCopy)
{
    const struct {
        const char* formula;
        int rows, cols;
        const char* expected;
    } cases[] = {
        {"A1+B2", 1, 1, "B2+C3"},
        {"$A$1+A$1+$A1", 2, 2, "$A$1+C$1+$A3"},
        {"SUM(E11:H12)*LOG10(A1)", 1, 0, "SUM(E12:H13)*LOG10(A2)"},
        {"'Folha 1'!A1&\"A1\"", 0, 1, "'Folha 1'!B1&\"A1\""},
        {"'It''s'!B2", 1, 0, "'It''s'!B3"},
        {"SUM(11:11)+SUM($2:$2)+SUM(A:B)", 1, 1, "SUM(12:12)+SUM($2:$2)+SUM(B:C)"},
        {"A1-1.5E+10+TRUE+__SAC__X", 3, 0, "A4-1.5E+10+TRUE+__SAC__X"},
        {"A1", -1, 0, "#REF!"},
        {"_xlfn.PDURATION(B1,B2,B3)", 1, 0, "_xlfn.PDURATION(B2,B3,B4)"},
    };
    // Some worked cases: in "$A$1+A$1+$A1" moved 2 rows and 2 columns, A$1 moves only its column
    // (A to C) and $A1 only its row (1 to 3). In whole-row and whole-column references, 11:11
    // becomes 12:12, $2:$2 stays, and A:B becomes B:C. A1 moved up one row would leave the sheet,
    // so the whole result becomes #REF!. The quoted name 'It''s' keeps its doubled apostrophe.
    for (const auto& c : cases)
        EXPECT_EQ(offsetFormula(QString::fromUtf8(c.formula), c.rows, c.cols), QString::fromUtf8(c.expected))
            << c.formula;
}

// Each case breaks one thing in an otherwise valid package. A replace whose pattern is missing
// from the writer's output leaves the member unchanged, and that case would then read successfully
// and fail the test.
TEST(XlsxReader, DamagedPackagesGiveAnError)
{
    const QByteArray good = samplePackage();
    const QByteArray workbookXml = member(good, QStringLiteral("xl/workbook.xml"));
    const QByteArray sheetXml = member(good, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray stylesXml = member(good, QStringLiteral("xl/styles.xml"));
    ASSERT_FALSE(workbookXml.isEmpty());

    QByteArray random(3000, Qt::Uninitialized);
    // A fixed seed gives the same 3000 bytes on every run, so a failure can be reproduced.
    QRandomGenerator gen(7);
    for (char& c : random)
        c = static_cast<char>(gen.bounded(256));

    QByteArray badStyle = sheetXml;
    // Points cells at a style index the styles part does not define. replace changes every
    // occurrence.
    badStyle.replace(" s=\"3\"", " s=\"999\"");
    QByteArray badString = sheetXml;
    // Turns each <v>0</v>, such as a reference to shared string 0, into an index the string table
    // lacks.
    badString.replace("<v>0</v>", "<v>4000</v>");
    QByteArray badMerge = sheetXml;
    // "X" has no row number, so the range end is not a cell.
    badMerge.replace("<mergeCell ref=\"B2:X2\"/>", "<mergeCell ref=\"B2:X\"/>");
    QByteArray badFont = stylesXml;
    badFont.replace("fontId=\"2\"", "fontId=\"77\"");
    QByteArray badSheetRel = workbookXml;
    // rId99 names no relationship, so the sheet has no part to read.
    badSheetRel.replace("r:id=\"rId2\"", "r:id=\"rId99\"");
    QByteArray badDxf = sheetXml;
    badDxf.replace("dxfId=\"0\"", "dxfId=\"5\"");
    QByteArray sameSheetTwice = workbookXml;
    // Both sheets now point at rId1, so one part would back two sheets.
    sameSheetTwice.replace("r:id=\"rId2\"", "r:id=\"rId1\"");
    // Every rule applies to every range of its block: a few kilobytes that
    // would multiply into millions of entries.
    QByteArray manyRules = sheetXml;
    // 1000 one-cell ranges times 200 rules would be 200 000 entries. The block goes in before
    // <pageMargins, which follows conditionalFormatting in the sheet's element order.
    QByteArray block = "<conditionalFormatting sqref=\"";
    for (int i = 1; i <= 1000; ++i)
        block += "A" + QByteArray::number(i) + ' ';
    block += "\">";
    for (int i = 0; i < 200; ++i)
        block += "<cfRule type=\"expression\" dxfId=\"0\" priority=\"1\"><formula>1</formula></cfRule>";
    block += "</conditionalFormatting>";
    manyRules.replace("<pageMargins", block + "<pageMargins");
    QByteArray badNumber = member(good, QStringLiteral("xl/worksheets/sheet2.xml"));
    // The exponent is written with letter O rather than zero, so the value is not a number.
    badNumber.replace("<v>1E+300</v>", "<v>1E+3OO</v>");

    // A few hundred cells in the last column: small as a file, gigabytes as
    // rows of cells.
    QByteArray farAwayCells = "<sheetData>";
    // Rows 2000, 4000 and so on up to 800 000, each in XFD, the 16 384th column. Every address is
    // legal, so the read can only fail on how much these 400 cells would expand to.
    for (int r = 1; r <= 400; ++r)
        farAwayCells += "<row r=\"" + QByteArray::number(r * 2000) + "\"><c r=\"XFD" + QByteArray::number(r * 2000) +
                        "\"><v>1</v></c></row>";
    farAwayCells += "</sheetData>";

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"random bytes", random},
        {"truncated package", good.left(good.size() / 3)},
        {"zip without workbook", makeSingleMemberZip(QStringLiteral("outro.xml"), "<a/>")},
        {"truncated workbook XML", withMember(good, QStringLiteral("xl/workbook.xml"), workbookXml.left(workbookXml.size() / 2))},
        {"broken sheet XML", withMember(good, QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml.left(sheetXml.size() - 40) + "<c></row>")},
        {"bad style index", withMember(good, QStringLiteral("xl/worksheets/sheet1.xml"), badStyle)},
        {"bad shared string index", withMember(good, QStringLiteral("xl/worksheets/sheet1.xml"), badString)},
        {"bad merge", withMember(good, QStringLiteral("xl/worksheets/sheet1.xml"), badMerge)},
        {"bad font index", withMember(good, QStringLiteral("xl/styles.xml"), badFont)},
        {"sheet without part", withMember(good, QStringLiteral("xl/workbook.xml"), badSheetRel)},
        {"bad dxf index", withMember(good, QStringLiteral("xl/worksheets/sheet1.xml"), badDxf)},
        {"two sheets on one part", withMember(good, QStringLiteral("xl/workbook.xml"), sameSheetTwice)},
        {"conditional formats multiplied", withMember(good, QStringLiteral("xl/worksheets/sheet1.xml"), manyRules)},
        {"bad number", withMember(good, QStringLiteral("xl/worksheets/sheet2.xml"), badNumber)},
        {"far away cells", withSheetData(farAwayCells)},
        {"unknown shared formula", withSheetData("<sheetData><row r=\"1\"><c r=\"A1\"><f t=\"shared\" si=\"3\"/></c></row></sheetData>")},
        {"cell outside its row", withSheetData("<sheetData><row r=\"2\"><c r=\"A5\"><v>1</v></c></row></sheetData>")},
    };
    // Each case starts from the full sample workbook, so the sheet and row counts below show that
    // a failed read resets the target instead of leaving it as it was.
    for (const auto& c : cases) {
        Workbook wb = sheet::testing::sampleWorkbook();
        QString error;
        EXPECT_FALSE(readXlsx(c.bytes, wb, &error)) << c.what;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Arquivo XLSX inválido: "))) << c.what << ": " << error.toStdString();
        // "Arquivo XLSX inválido: " is 23 characters long, so this requires some explanation after
        // the prefix.
        EXPECT_GT(error.size(), 23) << c.what;
        EXPECT_EQ(wb.sheets.size(), 1u) << c.what << ": a failed read leaves an empty workbook";
        EXPECT_EQ(wb.sheets[0].rowCount(), 0) << c.what;
    }
}

// The chart nests 200 000 <a:p> elements in the data labels' text properties and 200 000
// <c:numRef> elements in the categories. This is well-formed XML, and the read must succeed.
TEST(XlsxReader, DeeplyNestedChartElementsDoNotExhaustTheStack)
{
    QByteArray chart = "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
                       "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><c:chart><c:plotArea>"
                       "<c:barChart><c:ser><c:dLbls><c:txPr>";
    for (int i = 0; i < 200000; ++i)
        chart += "<a:p>";
    for (int i = 0; i < 200000; ++i)
        chart += "</a:p>";
    chart += "</c:txPr></c:dLbls><c:cat>";
    for (int i = 0; i < 200000; ++i)
        chart += "<c:numRef>";
    for (int i = 0; i < 200000; ++i)
        chart += "</c:numRef>";
    chart += "</c:cat></c:ser></c:barChart></c:plotArea></c:chart></c:chartSpace>";
    Workbook wb;
    QString error;
    EXPECT_TRUE(readXlsx(withMember(samplePackage(), QStringLiteral("xl/charts/chart1.xml"), chart), wb, &error))
        << error.toStdString();
}

// The workbook's theme differs from the Office theme in its name, Accent1, Dk2 and both fonts, so
// a colour resolved against the wrong theme gives a different RGB.
TEST(XlsxReader, ThemeColoursResolveInTheFilesOwnTheme)
{
    Workbook wb;
    wb.theme.name = QStringLiteral("Outro");
    wb.theme.setColor(ThemeSlot::Accent1, 0x224466);
    wb.theme.setColor(ThemeSlot::Dk2, 0x102030);
    wb.theme.majorFont = QStringLiteral("Arial");
    wb.theme.minorFont = QStringLiteral("Arial Narrow");
    CellFormat f;
    f.fill = Color::fromRgb(0xABCDEF);
    f.font.color = Color::fromRgb(0x123456);
    wb.sheet(0).setNumber(0, 0, 1.0);
    wb.sheet(0).setFormat(0, 0, wb.addFormat(f));
    CellFormat accent;
    accent.fill = Color::fromTheme(4);  // carries the Office theme's 4472C4
    wb.sheet(0).setNumber(1, 0, 2.0);
    wb.sheet(0).setFormat(1, 0, wb.addFormat(accent));
    const QByteArray package = writeXlsx(wb, nullptr);
    ASSERT_FALSE(package.isEmpty());

    // Our writer stores colours as RGB; other programs refer to the theme.
    QByteArray styles = member(package, QStringLiteral("xl/styles.xml"));
    // Makes sure both RGB values are present, so that the replacements below change the styles
    // part. The leading FF is the alpha byte the writer adds.
    ASSERT_TRUE(styles.contains("rgb=\"FFABCDEF\"") && styles.contains("rgb=\"FF123456\""));
    // The fill now refers to theme index 4, which is Accent1 here, and the font to index 3, each
    // with a tint, as other programs write them.
    styles.replace("rgb=\"FFABCDEF\"", "theme=\"4\" tint=\"0.39997558519241921\"");
    styles.replace("rgb=\"FF123456\"", "theme=\"3\" tint=\"-0.249977111117893\"");

    Workbook back;
    QString error;
    ASSERT_TRUE(readXlsx(withMember(package, QStringLiteral("xl/styles.xml"), styles), back, &error))
        << error.toStdString();
    // The theme is read from the file's own theme part, which holds the name, colours and fonts
    // written above.
    EXPECT_EQ(back.theme, wb.theme);
    const CellFormat& read = back.format(back.sheet(0).find(0, 0)->format);
    EXPECT_EQ(read.fill.kind, Color::Kind::Theme);
    EXPECT_EQ(read.fill.theme, 4);
    // The fill keeps its theme reference. Its RGB is the written theme's index 4 with the same
    // tint, masked to the low 24 bits that rgb holds.
    EXPECT_EQ(read.fill.rgb, resolveThemeColor(wb.theme, 4, 0.39997558519241921) & 0xFFFFFFu);
    // The Office theme with the same index and tint gives another colour, which shows that the
    // file's theme was used.
    EXPECT_NE(read.fill.rgb, Color::fromTheme(4, 0.39997558519241921).rgb) << "not the Office theme's accent 1";
    EXPECT_EQ(read.font.color.rgb, resolveThemeColor(wb.theme, 3, -0.249977111117893) & 0xFFFFFFu);
    // The writer turned Color::fromTheme(4) into the workbook theme's Accent1, 0x224466, so the
    // cell reads back as that RGB.
    EXPECT_EQ(back.format(back.sheet(0).find(1, 0)->format).fill.rgb, 0x224466u)
        << "the writer gives a theme colour the workbook's theme's RGB";

    // A package without a theme part reads with the Office theme.
    const QByteArray noTheme = withMember(package, QStringLiteral("xl/_rels/workbook.xml.rels"),
                                          member(package, QStringLiteral("xl/_rels/workbook.xml.rels"))
                                              .replace("relationships/theme\"", "relationships/none\""));
    ASSERT_TRUE(readXlsx(noTheme, back, &error)) << error.toStdString();
    // back still held the custom theme from the read above, so this also shows that a read
    // replaces the target's theme.
    EXPECT_EQ(back.theme, Theme::office());
}
