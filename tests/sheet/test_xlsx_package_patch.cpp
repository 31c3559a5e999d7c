// The edits the writer makes to the package libxlsxwriter writes, part by
// part: each edit on a small part, compared element by element with the XML
// it must give. A write-read round trip cannot see a fault that the writer
// and the reader share; these tests pin the XML itself.
#include "sheet/model/theme.h"
#include "sheet/xlsx/package_patch.h"
#include "sheet/xlsx/theme_part.h"
#include "sheet/xlsx/writer.h"
#include "sheet/xlsx/zip_archive.h"
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace sheet;
using namespace sheet::xlsxpatch;

namespace {

// The XML cut into its elements: every tag and every text between tags.
std::vector<std::string> elements(const QByteArray& xml)
{
    std::vector<std::string> out;
    qsizetype pos = 0;
    while (pos < xml.size()) {
        qsizetype end = xml[pos] == '<' ? xml.indexOf('>', pos) + 1 : xml.indexOf('<', pos);
        if (end <= 0)
            end = xml.size();
        out.push_back(xml.mid(pos, end - pos).toStdString());
        pos = end;
    }
    return out;
}

// Reports the first element that differs, with its position.
::testing::AssertionResult sameXml(const QByteArray& got, const QByteArray& expected)
{
    const auto g = elements(got);
    const auto e = elements(expected);
    for (size_t i = 0; i < std::max(g.size(), e.size()); ++i) {
        const std::string gi = i < g.size() ? g[i] : "(end)";
        const std::string ei = i < e.size() ? e[i] : "(end)";
        if (gi != ei)
            return ::testing::AssertionFailure() << "element " << i << "\n  got:      " << gi << "\n  expected: " << ei;
    }
    return ::testing::AssertionSuccess();
}

bool wellFormed(const QByteArray& xml)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        r.readNext();
    return !r.hasError();
}

// A sheet part laid out as libxlsxwriter writes it, with `tail` after the
// page setup.
QByteArray sheetXml(const QByteArray& body, const QByteArray& tail = {})
{
    return "<worksheet><dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
           "<sheetFormatPr defaultRowHeight=\"15\"/>" +
           body + tail + "</worksheet>";
}

} // namespace

// ---------------------------------------------------------------- styles

TEST(XlsxPatchStyles, NamedStylesGetAStyleEntryAndACellStyle)
{
    const QByteArray in =
        "<styleSheet><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
        "</cellStyleXfs><cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"44\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"9\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\" "
        "applyFont=\"1\"/></cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
        "</cellStyles><dxfs count=\"0\"/></styleSheet>";
    const std::vector<NamedStyleXf> styles = {
        {QStringLiteral("Moeda"), 4, 1},
        {QStringLiteral("Porcentagem"), 5, 2},
        {QStringLiteral("Juros & \"taxas\""), -1, 1},  // a style of our own: no built-in id
        {QStringLiteral("Perdido"), 4, 3},             // points past the cell formats: left out
    };
    const QByteArray expected =
        "<styleSheet><cellStyleXfs count=\"4\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
        "<xf numFmtId=\"44\" fontId=\"0\" fillId=\"0\" borderId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"9\" fontId=\"1\" fillId=\"0\" borderId=\"0\" applyNumberFormat=\"1\" applyFont=\"1\"/>"
        "<xf numFmtId=\"44\" fontId=\"0\" fillId=\"0\" borderId=\"0\" applyNumberFormat=\"1\"/>"
        "</cellStyleXfs><cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"44\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"9\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\" "
        "applyFont=\"1\"/></cellXfs><cellStyles count=\"4\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
        "<cellStyle name=\"Moeda\" xfId=\"1\" builtinId=\"4\"/>"
        "<cellStyle name=\"Porcentagem\" xfId=\"2\" builtinId=\"5\"/>"
        "<cellStyle name=\"Juros &amp; &quot;taxas&quot;\" xfId=\"3\"/>"
        "</cellStyles><dxfs count=\"0\"/></styleSheet>";
    EXPECT_TRUE(sameXml(patchStyles(in, styles), expected));
    EXPECT_EQ(patchStyles(in, {}), in) << "no named styles: the part stays as written";
}

// ---------------------------------------------------------------- theme

TEST(XlsxPatchTheme, TheOfficeThemeColoursAndFonts)
{
    const QByteArray xml = xlsx::themePartXml(Theme::office());
    ASSERT_TRUE(wellFormed(xml));
    const qsizetype from = xml.indexOf("<a:clrScheme");
    const qsizetype to = xml.indexOf("<a:fmtScheme");
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    const QByteArray expected =
        "<a:clrScheme name=\"Office\">"
        "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
        "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>"
        "<a:dk2><a:srgbClr val=\"44546A\"/></a:dk2>"
        "<a:lt2><a:srgbClr val=\"E7E6E6\"/></a:lt2>"
        "<a:accent1><a:srgbClr val=\"4472C4\"/></a:accent1>"
        "<a:accent2><a:srgbClr val=\"ED7D31\"/></a:accent2>"
        "<a:accent3><a:srgbClr val=\"A5A5A5\"/></a:accent3>"
        "<a:accent4><a:srgbClr val=\"FFC000\"/></a:accent4>"
        "<a:accent5><a:srgbClr val=\"5B9BD5\"/></a:accent5>"
        "<a:accent6><a:srgbClr val=\"70AD47\"/></a:accent6>"
        "<a:hlink><a:srgbClr val=\"0563C1\"/></a:hlink>"
        "<a:folHlink><a:srgbClr val=\"954F72\"/></a:folHlink>"
        "</a:clrScheme>"
        "<a:fontScheme name=\"Office\">"
        "<a:majorFont><a:latin typeface=\"Calibri Light\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:majorFont>"
        "<a:minorFont><a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:minorFont>"
        "</a:fontScheme>";
    EXPECT_TRUE(sameXml(xml.mid(from, to - from), expected));
    EXPECT_TRUE(xml.contains("<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                             "name=\"Office Theme\"><a:themeElements>"));
    // The format scheme comes whole, with its three fills, lines and effects.
    EXPECT_EQ(xml.count("<a:ln w="), 3);
    EXPECT_EQ(xml.count("<a:effectStyle>"), 3);
    EXPECT_TRUE(xml.endsWith("</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/></a:theme>"));
}

TEST(XlsxPatchTheme, AnotherThemeIsWrittenAsItIsAndReadBack)
{
    Theme t = Theme::office();
    t.name = QStringLiteral("Nosso <tema>");
    t.setColor(ThemeSlot::Dk1, 0x1F1F1F);  // not black: no longer the system's text colour
    t.setColor(ThemeSlot::Accent5, 0x00B0F0);
    t.majorFont = QStringLiteral("Liberation Sans");
    t.minorFont = QStringLiteral("Liberation \"Serif\"");
    const QByteArray xml = xlsx::themePartXml(t);
    ASSERT_TRUE(wellFormed(xml));
    EXPECT_TRUE(xml.contains("name=\"Nosso &lt;tema&gt;\""));
    EXPECT_TRUE(xml.contains("<a:dk1><a:srgbClr val=\"1F1F1F\"/></a:dk1>"));
    EXPECT_TRUE(xml.contains("<a:accent5><a:srgbClr val=\"00B0F0\"/></a:accent5>"));
    EXPECT_TRUE(xml.contains("<a:latin typeface=\"Liberation &quot;Serif&quot;\"/>"));
    EXPECT_EQ(xlsx::readThemePart(xml, QStringLiteral("xl/theme/theme1.xml")), t);
    EXPECT_EQ(xlsx::readThemePart(xlsx::themePartXml(Theme::office()), QStringLiteral("t")), Theme::office());
}

// ---------------------------------------------------------------- header and footer

TEST(XlsxPatchHeaderFooter, TextsAreEscapedAndKeepTheirCodes)
{
    const struct {
        const char* header;
        const char* footer;
        const char* expected;
    } cases[] = {
        {"", "", ""},
        {"&C&\"Calibri,Negrito\"&14Análise", "",
         "<headerFooter><oddHeader>&amp;C&amp;&quot;Calibri,Negrito&quot;&amp;14Análise</oddHeader></headerFooter>"},
        {"", "&C&10<#USUARIO>\r\n&K08-023Gerado&R&8Pág. nº &P de &N",
         "<headerFooter><oddFooter>&amp;C&amp;10&lt;#USUARIO&gt;&#13;\n&amp;K08-023Gerado&amp;R&amp;8Pág. nº &amp;P "
         "de &amp;N</oddFooter></headerFooter>"},
        {"&Lcabeçalho", "&Rrodapé\tcom\x01tab",  // a control character has no place in XML 1.0
         "<headerFooter><oddHeader>&amp;Lcabeçalho</oddHeader><oddFooter>&amp;Rrodapé\tcomtab</oddFooter>"
         "</headerFooter>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.footer);
        PageSetup ps;
        ps.header = QString::fromUtf8(c.header);
        ps.footer = QString::fromUtf8(c.footer);
        EXPECT_TRUE(sameXml(headerFooterXml(ps), c.expected));
    }
}

TEST(XlsxPatchHeaderFooter, FirstAndEvenPagesWhenAskedFor)
{
    PageSetup ps;
    ps.footer = "odd";
    ps.evenHeader = "even";
    ps.firstFooter = "first";
    EXPECT_TRUE(sameXml(headerFooterXml(ps), "<headerFooter><oddFooter>odd</oddFooter></headerFooter>"))
        << "texts of pages nobody asked for stay out";
    ps.differentOddEven = true;
    ps.differentFirst = true;
    EXPECT_TRUE(sameXml(headerFooterXml(ps),
                        "<headerFooter differentOddEven=\"1\" differentFirst=\"1\"><oddFooter>odd</oddFooter>"
                        "<evenHeader>even</evenHeader><firstFooter>first</firstFooter></headerFooter>"));
}

TEST(XlsxPatchHeaderFooter, ReplacesOrGoesWhereTheSchemaWantsIt)
{
    SheetPatch p;
    p.headerFooter = "<headerFooter><oddFooter>novo</oddFooter></headerFooter>";
    const QByteArray setup = "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
                             "footer=\"0.3\"/><pageSetup paperSize=\"9\" orientation=\"portrait\"/>";
    const struct {
        const char* what;
        QByteArray in, expected;
    } cases[] = {
        {"libxlsxwriter's own is replaced",
         sheetXml("<sheetData/>" + setup, "<headerFooter><oddFooter>velho</oddFooter></headerFooter><drawing r:id=\"rId1\"/>"),
         sheetXml("<sheetData/>" + setup, p.headerFooter + "<drawing r:id=\"rId1\"/>")},
        {"before the row breaks", sheetXml("<sheetData/>" + setup, "<rowBreaks count=\"1\"/>"),
         sheetXml("<sheetData/>" + setup, p.headerFooter + "<rowBreaks count=\"1\"/>")},
        {"before the drawing", sheetXml("<sheetData/>" + setup, "<drawing r:id=\"rId1\"/>"),
         sheetXml("<sheetData/>" + setup, p.headerFooter + "<drawing r:id=\"rId1\"/>")},
        {"at the end", sheetXml("<sheetData/>" + setup), sheetXml("<sheetData/>" + setup, p.headerFooter)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(sameXml(patchSheet(c.in, p), c.expected));
    }
}

// ---------------------------------------------------------------- page margins

TEST(XlsxPatchPageMargins, InchesWithFifteenDigits)
{
    PageSetup ps;
    EXPECT_TRUE(sameXml(pageMarginsXml(ps), "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                                            "header=\"0.3\" footer=\"0.3\"/>"));
    // The SAC template: 6 mm, 19 mm and 8 mm.
    ps.marginLeft = ps.marginRight = 6 / 25.4;
    ps.marginTop = ps.marginBottom = 19 / 25.4;
    ps.marginHeader = ps.marginFooter = 8 / 25.4;
    EXPECT_TRUE(sameXml(pageMarginsXml(ps),
                        "<pageMargins left=\"0.236220472440945\" right=\"0.236220472440945\" top=\"0.748031496062992\" "
                        "bottom=\"0.748031496062992\" header=\"0.31496062992126\" footer=\"0.31496062992126\"/>"));
}

TEST(XlsxPatchPageMargins, ReplacesOrGoesBeforeThePageSetup)
{
    SheetPatch p;
    p.pageMargins = "<pageMargins left=\"1\" right=\"1\" top=\"2\" bottom=\"2\" header=\"0.5\" footer=\"0.5\"/>";
    const QByteArray setup = "<pageSetup paperSize=\"9\"/>";
    const struct {
        const char* what;
        QByteArray in, expected;
    } cases[] = {
        {"replaced",
         sheetXml("<sheetData/><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
                  "footer=\"0.3\"/>" + setup),
         sheetXml("<sheetData/>" + p.pageMargins + setup)},
        {"before the page setup", sheetXml("<sheetData/>" + setup), sheetXml("<sheetData/>" + p.pageMargins + setup)},
        {"before the drawing", sheetXml("<sheetData/><drawing r:id=\"rId1\"/>"),
         sheetXml("<sheetData/>" + p.pageMargins + "<drawing r:id=\"rId1\"/>")},
        {"at the end", sheetXml("<sheetData/>"), sheetXml("<sheetData/>" + p.pageMargins)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(sameXml(patchSheet(c.in, p), c.expected));
    }
}

// ---------------------------------------------------------------- the rest of the sheet part

TEST(XlsxPatchSheet, ExactColumnWidthsAndTheDefaultWidth)
{
    SheetPatch p;
    p.colWidths = {{0, 2.0}, {1, 2.5703125}, {2, 2.5703125}, {3, 4.85546875}, {5, 4.85546875}};
    p.defaultColWidth = 4.5703125;
    const QByteArray cols = "<cols><col min=\"1\" max=\"1\" width=\"2\" customWidth=\"1\"/>"
                            "<col min=\"2\" max=\"3\" width=\"2.5703125\" customWidth=\"1\"/>"
                            "<col min=\"4\" max=\"4\" width=\"4.85546875\" customWidth=\"1\"/>"
                            "<col min=\"6\" max=\"6\" width=\"4.85546875\" customWidth=\"1\"/></cols>";
    const QByteArray expected =
        "<worksheet><dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultColWidth=\"4.5703125\" defaultRowHeight=\"15\"/>" + cols + "<sheetData/></worksheet>";
    EXPECT_TRUE(sameXml(patchSheet(sheetXml("<cols><col min=\"1\" max=\"6\" width=\"2.7109375\" customWidth=\"1\"/>"
                                            "</cols><sheetData/>"), p),
                        expected))
        << "libxlsxwriter's rounded widths are replaced";
    EXPECT_TRUE(sameXml(patchSheet(sheetXml("<sheetData/>"), p), expected)) << "or the widths go before the cells";
}

TEST(XlsxPatchSheet, CellsGetTheirTypeAndCachedValue)
{
    SheetPatch p;
    p.cells["A1"] = {"e", "#DIV/0!", true, true};     // a formula whose result is an error
    p.cells["B1"] = {"b", "1", true, true};           // ... a boolean
    p.cells["C1"] = {{}, {}, false, true};            // ... without a cached result
    p.cells["D1"] = {"e", "#N/A", true, false};       // an error constant: the stand-in formula goes
    p.cells["E1"] = {{}, "0.10000000000000001", true, false};  // a number that needs 17 digits
    const QByteArray in = sheetXml(
        "<sheetData><row r=\"1\"><c r=\"A1\" s=\"3\" t=\"str\"><f>1/0</f><v></v></c>"
        "<c r=\"B1\" t=\"str\"><f>1=1</f><v></v></c><c r=\"C1\" s=\"2\" t=\"str\"><f>A1</f><v></v></c>"
        "<c r=\"D1\" t=\"str\"><f>0</f><v></v></c><c r=\"E1\" s=\"1\"><v>0.1</v></c>"
        "<c r=\"F1\" s=\"1\"><v>7</v></c></row></sheetData>");
    const QByteArray expected = sheetXml(
        "<sheetData><row r=\"1\"><c r=\"A1\" s=\"3\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
        "<c r=\"B1\" t=\"b\"><f>1=1</f><v>1</v></c><c r=\"C1\" s=\"2\"><f>A1</f></c>"
        "<c r=\"D1\" t=\"e\"><v>#N/A</v></c><c r=\"E1\" s=\"1\"><v>0.10000000000000001</v></c>"
        "<c r=\"F1\" s=\"1\"><v>7</v></c></row></sheetData>");
    EXPECT_TRUE(sameXml(patchSheet(in, p), expected));
}

// ---------------------------------------------------------------- drawings, charts, workbook, properties

TEST(XlsxPatchDrawing, AnchorsAreWrittenExactly)
{
    const QByteArray anchor = "<xdr:twoCellAnchor editAs=\"oneCell\"><xdr:from><xdr:col>0</xdr:col><xdr:colOff>1"
                              "</xdr:colOff><xdr:row>16</xdr:row><xdr:rowOff>2</xdr:rowOff></xdr:from><xdr:to>"
                              "<xdr:col>25</xdr:col><xdr:colOff>3</xdr:colOff><xdr:row>31</xdr:row><xdr:rowOff>4"
                              "</xdr:rowOff></xdr:to><xdr:graphicFrame/><xdr:clientData/></xdr:twoCellAnchor>";
    Anchor a;
    a.from = {16, 0};
    a.to = {32, 25};
    a.fromColOffset = 9525;
    a.toRowOffset = 19050;
    const QByteArray expected =
        "<xdr:wsDr><xdr:twoCellAnchor editAs=\"oneCell\"><xdr:from><xdr:col>0</xdr:col><xdr:colOff>9525</xdr:colOff>"
        "<xdr:row>16</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>25</xdr:col><xdr:colOff>0"
        "</xdr:colOff><xdr:row>32</xdr:row><xdr:rowOff>19050</xdr:rowOff></xdr:to><xdr:graphicFrame/>"
        "<xdr:clientData/></xdr:twoCellAnchor>" +
        anchor + "</xdr:wsDr>";
    EXPECT_TRUE(sameXml(patchDrawing("<xdr:wsDr>" + anchor + anchor + "</xdr:wsDr>", {a}), expected))
        << "the second chart has no anchor of its own here and stays";
}

TEST(XlsxPatchChart, UnionCategoriesAreTextAndLabelsFollowTheirCells)
{
    Chart chart;
    chart.series.resize(2);
    chart.series[0].dataLabels = true;
    chart.series[0].dataLabelNumberFormat = QStringLiteral("#,##0.00");
    chart.series[1].dataLabels = true;
    chart.series[1].dataLabelNumberFormat = QStringLiteral("0%");
    chart.series[1].dataLabelNumberFormatLinked = false;
    const QByteArray series = "<c:ser><c:cat><c:numRef><c:f>('Análise'!$B$4,'Análise'!$B$12)</c:f></c:numRef>"
                              "</c:cat><c:dLbls><c:numFmt formatCode=\"x\" sourceLinked=\"0\"/></c:dLbls></c:ser>";
    const QByteArray in = "<c:chart>" + series + series + "</c:chart>";
    const QByteArray expected =
        "<c:chart><c:ser><c:cat><c:strRef><c:f>('Análise'!$B$4,'Análise'!$B$12)</c:f></c:strRef></c:cat><c:dLbls>"
        "<c:numFmt formatCode=\"x\" sourceLinked=\"1\"/></c:dLbls></c:ser>"
        "<c:ser><c:cat><c:strRef><c:f>('Análise'!$B$4,'Análise'!$B$12)</c:f></c:strRef></c:cat><c:dLbls>"
        "<c:numFmt formatCode=\"x\" sourceLinked=\"0\"/></c:dLbls></c:ser></c:chart>";
    EXPECT_TRUE(sameXml(patchChart(in, chart), expected));
}

TEST(XlsxPatchWorkbook, IterationSettings)
{
    const QByteArray in = "<workbook><sheets/><calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>";
    CalcSettings calc;
    EXPECT_EQ(patchWorkbook(in, calc), in);
    calc.iterate = true;
    calc.iterateCount = 50;
    calc.iterateDelta = 0.0001;
    EXPECT_TRUE(sameXml(patchWorkbook(in, calc),
                        "<workbook><sheets/><calcPr iterate=\"1\" iterateCount=\"50\" iterateDelta=\"0.0001\" "
                        "calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>"));
}

TEST(XlsxPatchProperties, LineBreaksAndTheApplicationName)
{
    EXPECT_TRUE(sameXml(patchCoreProperties("<cp:coreProperties><dc:description>um\r\ndois</dc:description>"
                                            "</cp:coreProperties>"),
                        "<cp:coreProperties><dc:description>um&#13;\ndois</dc:description></cp:coreProperties>"));
    const QByteArray app = "<Properties xmlns=\"x\"><Application>Microsoft Excel</Application><DocSecurity>0"
                           "</DocSecurity><Company>Veltrin\r\nLtda</Company><AppVersion>12.0000</AppVersion></Properties>";
    EXPECT_TRUE(sameXml(patchAppProperties(app),
                        "<Properties xmlns=\"x\"><Application>Quantivo</Application><DocSecurity>0</DocSecurity>"
                        "<Company>Veltrin&#13;\nLtda</Company></Properties>"));
    EXPECT_TRUE(sameXml(patchAppProperties("<Properties xmlns=\"x\"><DocSecurity>0</DocSecurity></Properties>"),
                        "<Properties xmlns=\"x\"><Application>Quantivo</Application><DocSecurity>0</DocSecurity>"
                        "</Properties>"))
        << "a part without the element gets one";
}

TEST(XlsxPatchChart, GapsForEmptyCellsAreWrittenOut)
{
    Chart chart;
    const QByteArray in = "<c:chart><c:plotArea/><c:plotVisOnly val=\"1\"/></c:chart>";
    EXPECT_TRUE(sameXml(patchChart(in, chart),
                        "<c:chart><c:plotArea/><c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/></c:chart>"));
    chart.blanksAs = BlanksAs::Zero; // libxlsxwriter writes any other choice itself
    EXPECT_TRUE(sameXml(patchChart(in, chart), in));
}

TEST(XlsxPatchChart, DataLabelFlagsAreAllWrittenOut)
{
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        // Only the value shown, as libxlsxwriter writes it: the others hidden, in schema order.
        {"<c:dLbls><c:txPr/><c:showVal val=\"1\"/></c:dLbls>",
         "<c:dLbls><c:txPr/><c:showLegendKey val=\"0\"/><c:showVal val=\"1\"/><c:showCatName val=\"0\"/>"
         "<c:showSerName val=\"0\"/><c:showPercent val=\"0\"/><c:showBubbleSize val=\"0\"/></c:dLbls>"},
        // Flags kept where set, before the separator.
        {"<c:dLbls><c:showCatName val=\"1\"/><c:separator>; </c:separator></c:dLbls>",
         "<c:dLbls><c:showLegendKey val=\"0\"/><c:showVal val=\"0\"/><c:showCatName val=\"1\"/>"
         "<c:showSerName val=\"0\"/><c:showPercent val=\"0\"/><c:showBubbleSize val=\"0\"/>"
         "<c:separator>; </c:separator></c:dLbls>"},
        // Deleted labels stay deleted.
        {"<c:dLbls><c:delete val=\"1\"/></c:dLbls>", "<c:dLbls><c:delete val=\"1\"/></c:dLbls>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(explicitLabelFlags(c.given), QByteArray(c.expected)) << c.given;
}

TEST(XlsxPatchProperties, TheApplicationIsThisProgram)
{
    EXPECT_TRUE(sameXml(patchAppProperties("<Properties><Application>Microsoft Excel</Application>"
                                           "<Company>a\r\nb</Company></Properties>"),
                        "<Properties><Application>Quantivo</Application><Company>a&#13;\nb</Company></Properties>"));
}

// ---------------------------------------------------------------- the whole package

TEST(XlsxPatchPackage, AMissingSheetPartIsAnError)
{
    Workbook wb;
    wb.sheet(0).setNumber(0, 0, 1.5);
    QString error;
    const QByteArray package = writeXlsx(wb, &error);
    ASSERT_FALSE(package.isEmpty()) << error.toStdString();
    PackagePatch patch;
    patch.sheets.resize(2);  // the package has one sheet part only
    EXPECT_TRUE(applyPatch(package, patch, &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("parte ausente: xl/worksheets/sheet2.xml"));
}

TEST(XlsxPatchPackage, EveryWrittenWorkbookCarriesItsThemeAndOurName)
{
    Workbook wb;
    wb.sheet(0).setNumber(0, 0, 1.5);
    QString error;
    const QByteArray package = writeXlsx(wb, &error);
    ASSERT_FALSE(package.isEmpty()) << error.toStdString();
    const auto theme = readZipMember(package, QStringLiteral("xl/theme/theme1.xml"), &error);
    ASSERT_TRUE(theme) << error.toStdString();
    EXPECT_TRUE(sameXml(*theme, xlsx::themePartXml(Theme::office())));
    const auto app = readZipMember(package, QStringLiteral("docProps/app.xml"), &error);
    ASSERT_TRUE(app) << error.toStdString();
    EXPECT_TRUE(app->contains("<Application>Quantivo</Application>"));
    EXPECT_FALSE(app->contains("Microsoft") || app->contains("AppVersion"));

    wb.theme.setColor(ThemeSlot::Accent1, 0x123456);
    const auto own = readZipMember(writeXlsx(wb, &error), QStringLiteral("xl/theme/theme1.xml"), &error);
    ASSERT_TRUE(own) << error.toStdString();
    EXPECT_TRUE(sameXml(*own, xlsx::themePartXml(wb.theme)));
}
