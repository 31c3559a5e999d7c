// Values formatted: the texts another spreadsheet program shows for the same
// code and value, and what the painter gets besides the text.
#include "sheet/numfmt/numfmt.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <optional>

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace sheet::numfmt;

namespace {

const Separators kBrazil(u',', u'.');

// Where this engine and the reference program part, and what we show:
// - the smallest subnormal number, which LibreOffice writes as 5E-324 from
//   its one significant bit, gets our usual 15 digits;
// - General switches to scientific notation for small numbers whose fixed
//   form needs more than 16 decimals; LibreOffice's rule for those with
//   exactly 17 is not a plain count (it writes 0,00012345678901234 but
//   1,23456789012E-06), and we keep the count.
std::optional<QString> knownDifference(const QString& code, const QString& value)
{
    if (code != u"General")
        return std::nullopt;
    if (value == u"5e-324")
        return QStringLiteral("4,94065645841247E-324");
    if (value == u"0.00012345678901234")
        return QStringLiteral("1,2345678901234E-04");
    return std::nullopt;
}

// fixtures/numfmt_cases.tsv, made by fixtures/make_numfmt_cases.py with
// LibreOffice: kind (n number, t text), value, code, the text shown.
TEST(NumfmtRender, TextsShownByLibreOffice)
{
    QFile file(QStringLiteral(QUANTIVO_NUMFMT_FIXTURES "/numfmt_cases.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int cases = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("--")) || line.isEmpty())
            continue;
        const QStringList f = line.split(u'\t');
        ASSERT_EQ(f.size(), 4) << line.toStdString();
        const QString& code = f[2];
        QString shown;
        if (f[0] == u'n') {
            bool ok = false;
            const double value = f[1].toDouble(&ok);
            ASSERT_TRUE(ok) << line.toStdString();
            shown = text(code, value, kBrazil);
        } else {
            shown = text(code, f[1]);
        }
        const QString expected = knownDifference(code, f[1]).value_or(f[3]);
        EXPECT_EQ(shown, expected) << "code " << code.toStdString() << "  value " << f[1].toStdString();
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

TEST(NumfmtRender, SeparatorsComeFromTheCaller)
{
    const QString code = QStringLiteral("#,##0.00");
    EXPECT_EQ(text(code, 1234567.891, kBrazil), "1.234.567,89");
    EXPECT_EQ(text(code, 1234567.891, Separators(u'.', u',')), "1,234,567.89");
    EXPECT_EQ(text(code, 1234567.891, Separators(u',', u'\u00A0')), QString::fromUtf8("1\u00A0234\u00A0567,89"));
    EXPECT_EQ(text(QStringLiteral("General"), 0.5, Separators(u'.', u',')), "0.5");
    EXPECT_EQ(text(QStringLiteral("0.0E+0"), 12345, Separators(u'.', u',')), "1.2E+4");
}

TEST(NumfmtRender, AccountingFormatForThePainter)
{
    const QString code = QStringLiteral(R"(_-"R$"\ * #,##0.00_-;\-"R$"\ * #,##0.00_-;_-"R$"\ * "-"??_-;_-@_-)");

    const Result positive = format(code, 1234.56, kBrazil);
    EXPECT_EQ(positive.text, " R$ 1.234,56 ");
    EXPECT_EQ(positive.fill, u' ');
    EXPECT_EQ(positive.fillPosition, 4);  // between "R$ " and the number
    EXPECT_EQ(positive.spaces.size(), 2);
    EXPECT_EQ(positive.spaces[0], (Space{0, u'-'}));
    EXPECT_EQ(positive.spaces[1], (Space{12, u'-'}));
    EXPECT_FALSE(positive.color);

    const Result negative = format(code, -1234.56, kBrazil);
    EXPECT_EQ(negative.text, "-R$ 1.234,56 ");
    EXPECT_EQ(negative.fillPosition, 4);

    // The zero section: a dash, then two digit-wide blanks.
    const Result zero = format(code, 0.0, kBrazil);
    EXPECT_EQ(zero.text, " R$ -   ");
    EXPECT_EQ(zero.fillPosition, 4);
    const QVarLengthArray<Space, 4> zeroSpaces = {{0, u'-'}, {5, u'0'}, {6, u'0'}, {7, u'-'}};
    EXPECT_EQ(zero.spaces, zeroSpaces);

    const Result text = format(code, QStringLiteral("<ver observações>"));
    EXPECT_EQ(text.text, QString::fromUtf8(" <ver observações> "));
    EXPECT_FALSE(text.hasFill());
}

TEST(NumfmtRender, MinusMovesBlanksAndFill)
{
    // One section: the minus goes in front of everything, blanks included.
    const Result r = format(QStringLiteral("_(* 0_)"), -5, kBrazil);
    EXPECT_EQ(r.text, "- 5 ");
    EXPECT_EQ(r.fillPosition, 2);
    const QVarLengthArray<Space, 4> spaces = {{1, u'('}, {3, u')'}};
    EXPECT_EQ(r.spaces, spaces);
}

TEST(NumfmtRender, ColourOfTheChosenSection)
{
    const QString code = QStringLiteral("[Blue]0;[Red]0;[Color10]0;[Magenta]@");
    EXPECT_EQ(format(code, 5, kBrazil).color, 0x0000FFu);
    EXPECT_EQ(format(code, -5, kBrazil).color, 0xFF0000u);
    EXPECT_EQ(format(code, 0, kBrazil).color, 0x008000u);
    EXPECT_EQ(format(code, QStringLiteral("x")).color, 0xFF00FFu);
    // No section takes the number: General, in the cell's own colour.
    EXPECT_FALSE(format(QStringLiteral("[Red][<0]0"), 5, kBrazil).color);
    // A text without a text section is not coloured by the number sections.
    EXPECT_FALSE(format(QStringLiteral("[Red]0"), QStringLiteral("x")).color);
}

TEST(NumfmtRender, FillOnlyOnce)
{
    const Result r = format(QStringLiteral("*-0*x"), 5, kBrazil);
    EXPECT_EQ(r.text, "5");
    EXPECT_EQ(r.fill, u'-');
    EXPECT_EQ(r.fillPosition, 0);
    EXPECT_FALSE(format(QStringLiteral("0*"), 5, kBrazil).hasFill());
}

TEST(NumfmtRender, ValuesThatAreNotNumbersShowAsZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(text(QStringLiteral("#,##0.00"), std::nan(""), kBrazil), "0,00");
    EXPECT_EQ(text(QStringLiteral("0.00;(0.00)"), -inf, kBrazil), "0,00");
    EXPECT_EQ(text(QStringLiteral("General"), inf, kBrazil), "0");
}

TEST(NumfmtRender, DamagedAndUnusualCodes)
{
    const struct {
        const char* code;
        double value;
        const char* shown;
    } cases[] = {
        {"", 1.5, "1,5"},                    // no code: General
        {"   ", -2, "-2"},
        {"0\"abc", 5, "5abc"},               // an open quote runs to the end
        {"0[Red", 5, "5[Red"},
        {"[Red]", 5, ""},                    // a colour and nothing else
        {"dd/mm/yyyy", 45000.5, "45000,5"},  // dates are not drawn: General
        {"0.0;;;;;", -1, ""},                // sections after the fourth are ignored
        {"#,##0.00000000000000000000000000000", 1.5, "1,50000000000000000000000000000"},
        {"0000000000000000000000000", 7, "0000000000000000000000007"},
        {"0.00E+00", 1e308, "1,00E+308"},
        {"0.00E+00", 4.9e-324, "4,94E-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(QString::fromUtf8(c.code), c.value, kBrazil), QString::fromUtf8(c.shown)) << c.code;
    // A whole part too large for any integer type; no fraction left: blanks.
    EXPECT_EQ(text(QStringLiteral("# ?/?"), 1e300, kBrazil), u'1' + QString(300, u'0') + QString(4, u' '));
}

TEST(NumfmtRender, GeneralTextOnItsOwn)
{
    EXPECT_EQ(generalText(0.0, kBrazil), "0");
    EXPECT_EQ(generalText(-0.0, kBrazil), "0");
    EXPECT_EQ(generalText(1234.5, kBrazil), "1234,5");
    EXPECT_EQ(generalText(-1e20, kBrazil), "-1E+020");
    // Fewer digits, for a narrow cell.
    EXPECT_EQ(generalText(2.0 / 3, kBrazil, 5), "0,66667");
    EXPECT_EQ(generalText(123456.789, kBrazil, 4), "123500");
    EXPECT_EQ(generalText(-0.000123456, kBrazil, 1), "-0,0001");
    EXPECT_EQ(generalText(9.99, kBrazil, 1), "10");
    // Scientific, for a cell too narrow for the whole number.
    EXPECT_EQ(shortGeneralText(123456789012, kBrazil, 3), "1,23E+11");
    EXPECT_EQ(shortGeneralText(-123456789012, kBrazil, 1), "-1E+11");
    EXPECT_EQ(shortGeneralText(1.5e-10, kBrazil, 2), "1,5E-10");
    EXPECT_EQ(shortGeneralText(1e100, kBrazil, 4), "1E+100");
    EXPECT_EQ(shortGeneralText(99999, kBrazil, 2), "1E+05");
}

TEST(NumfmtRender, CellValues)
{
    using sheet::ErrorValue;
    using sheet::Value;
    EXPECT_EQ(valueText(Value(1234.5), kBrazil), "1234,5");
    EXPECT_EQ(valueText(Value(QStringLiteral("x")), kBrazil), "x");
    EXPECT_EQ(valueText(Value(true), kBrazil), "TRUE");
    EXPECT_EQ(valueText(Value(ErrorValue::Div0), kBrazil), "#DIV/0!");
    EXPECT_EQ(valueText(Value(), kBrazil), "");
    const QString code = QStringLiteral("[Red]0.0;0;0;\"<\"@\">\"");
    EXPECT_EQ(formatValue(code, Value(2.25), kBrazil).text, "2,3");
    EXPECT_EQ(formatValue(code, Value(2.25), kBrazil).color, 0xFF0000u);
    EXPECT_EQ(formatValue(code, Value(QStringLiteral("x")), kBrazil).text, "<x>");
    EXPECT_EQ(formatValue(code, Value(false), kBrazil).text, "FALSE");
    EXPECT_EQ(formatValue(code, Value(ErrorValue::NA), kBrazil).text, "#N/A");
    EXPECT_EQ(formatValue(code, Value(), kBrazil).text, "");
}

TEST(NumfmtRender, GeneralIsMarkedForThePainter)
{
    EXPECT_TRUE(format(QStringLiteral("General"), 1.5, kBrazil).general);
    EXPECT_TRUE(format(QStringLiteral("[Red][<0]0"), 1.5, kBrazil).general);  // no section takes it
    EXPECT_TRUE(format(QStringLiteral("[Red]General"), -1.5, kBrazil).general);
    EXPECT_FALSE(format(QStringLiteral("General\" kg\""), 1.5, kBrazil).general);
    EXPECT_FALSE(format(QStringLiteral("0.00"), 1.5, kBrazil).general);
    EXPECT_FALSE(format(QStringLiteral("General"), QStringLiteral("x")).general);
}

} // namespace
