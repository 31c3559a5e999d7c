// Write -> read -> write keeps everything the model carries.
#include "sheet/xlsx/reader.h"
#include "sheet/xlsx/writer.h"
#include "sheet/xlsx/zip_archive.h"
#include "xlsx_compare.h"
#include "tests/support/limite_arquivo.h"
#include "tests/support/locale_processo.h"
#include "xlsx_sample_workbook.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sheet;
using namespace sheet::testing;

namespace {
// A failed read is recorded as a non-fatal failure, and whatever wb then holds is returned so that
// the caller's checks still run.
Workbook readBack(const QByteArray& bytes)
{
    Workbook wb;
    QString error;
    EXPECT_TRUE(readXlsx(bytes, wb, &error)) << error.toStdString();
    return wb;
}
} // namespace

// Two comparisons: the original against its first read, then that read against a second write and
// read. The second shows that reading and writing again changes nothing more. Colours compare
// through plainFormat because theme colours may come back as RGB.
TEST(XlsxRoundTrip, KeepsEveryFeature)
{
    const Workbook original = sampleWorkbook();
    QString error;
    const QByteArray first = writeXlsx(original, &error);
    ASSERT_FALSE(first.isEmpty()) << error.toStdString();

    const Workbook once = readBack(first);
    expectSameWorkbook(original, once);

    const QByteArray second = writeXlsx(once, &error);
    ASSERT_FALSE(second.isEmpty()) << error.toStdString();
    const Workbook twice = readBack(second);
    expectSameWorkbook(once, twice);
}

TEST(XlsxRoundTrip, SpotChecksOfTheReadModel)
{
    const Workbook wb = readBack(writeXlsx(sampleWorkbook(), nullptr));
    ASSERT_EQ(wb.sheets.size(), 2u);
    const Worksheet& a = wb.sheets[0];
    EXPECT_EQ(a.name, QStringLiteral("Análise"));
    // The CR LF, ampersand, angle brackets and trailing spaces must all survive XML escaping and
    // whitespace handling.
    EXPECT_EQ(a.value(34, 1), Value(QStringLiteral("Linha um\r\nLinha dois & <três>  ")));
    EXPECT_EQ(wb.format(a.find(34, 24)->format).rotation, 180);
    EXPECT_EQ(wb.format(a.find(1, 1)->format).fill.rgb, 0x2F5597u);
    ASSERT_EQ(a.charts.size(), 1u);
    // Categories given as a parenthesised union of single cells must keep that exact text, quotes
    // and $ signs included.
    EXPECT_EQ(a.charts[0].series[0].categories,
              QStringLiteral("('Análise'!$B$4,'Análise'!$B$12,'Análise'!$B$14,'Análise'!$B$16)"));
    // Built-in style id 4 must come back under the name the sample gave it.
    const NamedStyle* currency = wb.builtinStyle(4);
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->name, QStringLiteral("Moeda"));
    EXPECT_TRUE(wb.calc.iterate);
    const Worksheet& b = wb.sheets[1];
    EXPECT_EQ(b.value(0, 4), Value(ErrorValue::Div0));
    EXPECT_EQ(b.value(1, 3), Value(ErrorValue::Div0));
    EXPECT_EQ(b.find(1, 3)->formula, QStringLiteral("1/0"));
    EXPECT_EQ(b.value(1, 2), Value(true));
    EXPECT_TRUE(isEmpty(b.value(1, 4)));
    // A formula with an _xlfn. prefix keeps the prefix, and its cell has no cached value.
    EXPECT_EQ(b.find(1, 4)->formula, QStringLiteral("_xlfn.PDURATION(0.02,100,200)"));
    const CellFormat& distributed = wb.format(b.find(4, 0)->format);
    EXPECT_EQ(distributed.hAlign, HAlign::Distributed);
    EXPECT_EQ(distributed.vAlign, VAlign::Distributed);
    EXPECT_EQ(distributed.indent, 1);
    EXPECT_EQ(wb.format(b.find(4, 1)->format).vAlign, VAlign::Justify);
    EXPECT_EQ(wb.format(b.find(5, 1)->format).hAlign, HAlign::CenterAcross);
    // Written with the names other spreadsheet programs read.
    const QByteArray styles =
        readZipMember(writeXlsx(sampleWorkbook(), nullptr), QStringLiteral("xl/styles.xml"), nullptr).value_or("");
    for (const char* attribute : {"horizontal=\"distributed\"", "vertical=\"distributed\"", "vertical=\"justify\"",
                                  "horizontal=\"centerContinuous\"", "indent=\"1\""})
        EXPECT_TRUE(styles.contains(attribute)) << attribute;
}

// The file name has a non-ASCII character. Loading a file that does not exist must set an error,
// and saving into a folder that does not exist must fail.
TEST(XlsxRoundTrip, SaveAndLoadThroughAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relatório.xlsx"));
    QString error;
    ASSERT_TRUE(saveXlsx(sampleWorkbook(), path, &error)) << error.toStdString();
    Workbook wb;
    ASSERT_TRUE(loadXlsx(path, wb, &error)) << error.toStdString();
    expectSameWorkbook(sampleWorkbook(), wb);

    EXPECT_FALSE(loadXlsx(dir.filePath(QStringLiteral("não existe.xlsx")), wb, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(saveXlsx(sampleWorkbook(), dir.filePath(QStringLiteral("sem/pasta/a.xlsx")), &error));

    // A write cut short (the process may not write files over 1 000 bytes)
    // fails and leaves the earlier file whole, with no temporary beside it.
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The earlier file must be larger than the limit, otherwise the second save could finish and
    // the test would show nothing.
    ASSERT_GT(before.size(), 1000);
    bool saved = true;
    error.clear();
    {
        const LimiteDeArquivo limit(1000);
        saved = saveXlsx(sampleWorkbook(), path, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    // Listing the directory shows that no temporary file was left beside the saved one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("relatório.xlsx")});
}

// Writing and reading an empty workbook gives an empty workbook back. Reading that package into a
// full sample workbook must then reset names, named styles, properties and iterative calculation,
// leaving the one sheet a default Workbook has.
TEST(XlsxRoundTrip, EmptyWorkbookAndReadingClearsTheTarget)
{
    const Workbook empty;
    const Workbook back = readBack(writeXlsx(empty, nullptr));
    expectSameWorkbook(empty, back);

    Workbook target = sampleWorkbook();
    QString error;
    ASSERT_TRUE(readXlsx(writeXlsx(empty, nullptr), target, &error));
    EXPECT_EQ(target.sheets.size(), 1u);
    EXPECT_TRUE(target.names.empty());
    EXPECT_TRUE(target.namedStyles.empty());
    EXPECT_TRUE(target.properties.isEmpty());
    EXPECT_FALSE(target.calc.iterate);
}

// A line chart keeps its kind, its lines' colours, the step of the month
// labels and its legend through the file.
TEST(XlsxRoundTrip, LineChart)
{
    Workbook wb;
    Worksheet& ws = wb.sheet(0);
    ws.name = QStringLiteral("Dados");
    // Column A holds 1..30, B falls from 100 to 71, and C stays at 80.
    for (int r = 0; r < 30; ++r) {
        ws.setNumber(r, 0, r + 1);
        ws.setNumber(r, 1, 100 - r);
        ws.setNumber(r, 2, 80);
    }
    Chart ch;
    ch.type = ChartType::Line;
    ch.anchor.from = {0, 4};
    ch.anchor.to = {15, 12};
    for (const char* c : {"B", "C"}) {
        ChartSeries s;
        s.name = c[0] == 'B' ? QStringLiteral("Price") : QStringLiteral("SAC");
        s.categories = QStringLiteral("'Dados'!$A$1:$A$30");
        // arg puts in the column letter, giving 'Dados'!$B$1:$B$30 and 'Dados'!$C$1:$C$30.
        s.values = QStringLiteral("'Dados'!$%1$1:$%1$30").arg(QLatin1String(c));
        s.line = Color::fromRgb(c[0] == 'B' ? 0x4169E1 : 0xFF8C00);
        ch.series.push_back(s);
    }
    ch.legend = true;
    ch.categoryAxis.labelInterval = 12;
    ws.charts.push_back(ch);

    const Workbook lido = readBack(writeXlsx(wb, nullptr));
    ASSERT_EQ(lido.sheet(0).charts.size(), 1u);
    const Chart& g = lido.sheet(0).charts[0];
    EXPECT_EQ(g.type, ChartType::Line);
    EXPECT_TRUE(g.legend);
    EXPECT_EQ(g.categoryAxis.labelInterval, 12);
    ASSERT_EQ(g.series.size(), 2u);
    EXPECT_EQ(g.series[0].name, QStringLiteral("Price"));
    EXPECT_EQ(g.series[0].line.rgb, 0x4169E1u);
    EXPECT_EQ(g.series[1].line.rgb, 0xFF8C00u);
    EXPECT_EQ(g.series[1].values, QStringLiteral("'Dados'!$C$1:$C$30"));
}

// libxlsxwriter prints every double with snprintf: on a Brazilian desktop the
// package must still say 0.0189, not 0,0189. Written under pt_BR.UTF-8 and
// under C, the sample (numbers, formulas with cached results, widths, heights,
// margins, a chart) is the same package part for part, timestamps apart, and
// reads back the same.
TEST(XlsxRoundTrip, ThePackageDoesNotDependOnTheProcessLocale)
{
    Workbook wb = sampleWorkbook();
    // 0.007900000000000001 needs 16 significant digits, so reading it back equal shows that the
    // writer prints enough digits to recover the exact double.
    wb.sheets[0].setNumber(40, 1, 0.0189);
    wb.sheets[0].setNumber(40, 2, 3280.39);
    wb.sheets[0].setNumber(40, 3, 0.007900000000000001);
    QByteArray pacote[2];
    const char* locais[] = {testing_support::kLocaleBrasil, "C"};
    for (int i = 0; i < 2; ++i) {
        // The locale is set for the loop body only. ok() reports whether the system has it.
        testing_support::LocaleDoProcesso local(locais[i]);
        ASSERT_TRUE(local.ok()) << locais[i] << " is missing (scripts/deps.sh generates it)";
        QString error;
        pacote[i] = writeXlsx(wb, &error);
        ASSERT_FALSE(pacote[i].isEmpty()) << error.toStdString();
    }
    ZipReader br, c;
    ASSERT_TRUE(br.open(pacote[0], nullptr));
    ASSERT_TRUE(c.open(pacote[1], nullptr));
    ASSERT_EQ(br.count(), c.count());
    for (int i = 0; i < br.count(); ++i) {
        const QString nome = br.name(i);
        if (nome == QLatin1String("docProps/core.xml"))
            continue; // creation time
        // Each member is looked up by name in the C package, so only member contents must match,
        // not their order.
        EXPECT_TRUE(br.read(i, nullptr) == c.read(nome, nullptr)) << nome.toStdString();
    }
    const QByteArray folha = br.read(QStringLiteral("xl/worksheets/sheet1.xml"), nullptr).value_or(QByteArray());
    // The sheet must use a decimal point even though the first package was written under the
    // Brazilian locale.
    EXPECT_TRUE(folha.contains("<v>0.0189</v>"));
    EXPECT_TRUE(folha.contains("<v>3280.39</v>"));
    EXPECT_FALSE(folha.contains("<v>0,0189</v>"));
    const Workbook lido = readBack(pacote[0]);
    const Worksheet& lida = lido.sheets[0];
    EXPECT_EQ(lida.value(40, 1), Value(0.0189));
    EXPECT_EQ(lida.value(40, 2), Value(3280.39));
    EXPECT_EQ(lida.value(40, 3), Value(0.007900000000000001));
}
