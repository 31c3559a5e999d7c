// A cell's text fitted to its room: the fill of the accounting format to the
// width, blanks of a character's width, General numbers shortened, "###" for
// a number that does not fit, texts left as they are.
#include "sheet/render/cell_text.h"
#include <gtest/gtest.h>

using namespace sheet;
using namespace sheet::render;

namespace {

const numfmt::Separators kBr{u',', u'.'};
const QString kContabil = QStringLiteral("_-\"R$\"\\ * #,##0.00_-;\\-\"R$\"\\ * #,##0.00_-;_-\"R$\"\\ * \"-\"??_-;_-@_-");

class CellTextFit : public ::testing::Test {
protected:
    Fonts fonts;
    FontSpec font;  // Calibri 11
    double w(const QString& s) { return fonts.width(font, s); }
    static QString joined(const FittedText& f)
    {
        QString s;
        for (const TextPiece& p : f.pieces)
            s += p.text;
        return s;
    }
};

TEST_F(CellTextFit, AccountingCurrencyAtTheLeftEdgeNumberAtTheRight)
{
    const CellText t = formatCell(1234.5, kContabil, kBr);
    const double room = 150;
    const FittedText f = fitText(t, room, font, fonts);
    ASSERT_GE(f.pieces.size(), 2u);
    // "_-" leaves the width of "-" before "R$".
    EXPECT_EQ(f.pieces.front().text.left(3), "R$ ");
    EXPECT_NEAR(f.pieces.front().x, w("-"), 1e-9);
    // The number ends one "-" short of the right edge.
    const TextPiece& last = f.pieces.back();
    EXPECT_TRUE(last.text.endsWith("1.234,50")) << last.text.toStdString();
    EXPECT_NEAR(last.x + w(last.text), room - w("-"), 1e-6);
    EXPECT_TRUE(f.fillsRoom);
    // The fill is spaces: the pieces read "R$", spaces, the number.
    EXPECT_EQ(joined(f).simplified(), "R$ 1.234,50");
}

TEST_F(CellTextFit, NumbersThatDoNotFitShowThreeHashes)
{
    const struct {
        const char* format;
        double value;
    } cases[] = {{"\"R$\"\\ #,##0.00", 123456789.0}, {"0.00%", 12.5}, {"#,##0", 1e12}};
    for (const auto& c : cases) {
        const CellText t = formatCell(c.value, QString::fromUtf8(c.format), kBr);
        // Whether the room holds more hashes or fewer.
        for (const double room : {w("888"), w("8888888"), w("8")}) {
            const FittedText f = fitText(t, room, font, fonts);
            ASSERT_EQ(f.pieces.size(), 1u) << c.format;
            EXPECT_EQ(f.pieces[0].text, "###") << c.format;
            EXPECT_DOUBLE_EQ(f.width, w("###"));
            EXPECT_FALSE(f.fillsRoom);
        }
    }
    // The accounting format gives up the same way when even its fixed parts do not fit.
    EXPECT_EQ(joined(fitText(formatCell(1e9, kContabil, kBr), w("88"), font, fonts)), "###");
}

TEST_F(CellTextFit, GeneralNumbersLoseDigitsBeforeTheyGiveUp)
{
    const CellText t = formatCell(0.052871097, QStringLiteral("General"), kBr);
    EXPECT_EQ(joined(fitText(t, 200, font, fonts)), "0,052871097");
    EXPECT_EQ(joined(fitText(t, w("0,0529"), font, fonts)), "0,0529");
    const double room = w("22");
    EXPECT_EQ(joined(fitText(formatCell(240.0, QStringLiteral("General"), kBr), room, font, fonts)), "###");
}

TEST_F(CellTextFit, TextsAreNeverShortened)
{
    const QString longo = QStringLiteral("Observações / comentários");
    const FittedText f = fitText(formatCell(longo, QStringLiteral("General"), kBr), 10, font, fonts);
    EXPECT_EQ(joined(f), longo);
    EXPECT_FALSE(f.fillsRoom);
    EXPECT_NEAR(f.width, w(longo), 1e-9);
}

TEST_F(CellTextFit, LogicalValuesAndErrorsInPortuguese)
{
    EXPECT_EQ(plainText(formatCell(true, QStringLiteral("General"), kBr)), "VERDADEIRO");
    EXPECT_EQ(plainText(formatCell(false, QStringLiteral("0.00"), kBr)), "FALSO");
    EXPECT_EQ(plainText(formatCell(ErrorValue::Div0, QStringLiteral("General"), kBr)), "#DIV/0!");
    EXPECT_EQ(formatCell(Value{}, QStringLiteral("General"), kBr).shown.text, "");
}

TEST_F(CellTextFit, PlainTextForChartLabels)
{
    EXPECT_EQ(plainText(formatCell(16084.37, QStringLiteral("\"R$\"\\ #,##0.00"), kBr)), "R$ 16.084,37");
    EXPECT_EQ(plainText(formatCell(16084.37, kContabil, kBr)), "R$ 16.084,37");
}

// Cells are neither kerned nor shaped, so a text measures as Qt measures it
// whole, whatever the measure keeps of its characters; pairs, marks and tabs
// included.
TEST_F(CellTextFit, TextsMeasureAsTheFontMeasuresThemWhole)
{
    QFont q(drawnFamily(font.family));
    q.setPixelSize(1000);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setKerning(false);
    q.setStyleStrategy(QFont::PreferNoShaping);
    const QFontMetricsF whole(q);
    const QString texts[] = {QStringLiteral("R$ 1.234,50"), QStringLiteral("Relatório preparado para você"),
                             QStringLiteral("AVATAR fi ffl"), QStringLiteral("e\u0301 cafe\u0301"),
                             QStringLiteral("moeda \U0001F4B0 fim"), QStringLiteral("a\tb"), QStringLiteral("###")};
    for (const QString& t : texts) {
        // Twice: the second time from what the first kept.
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_DOUBLE_EQ(w(t), whole.horizontalAdvance(t) * font.size / 1000) << t.toStdString() << ' ' << pass;
    }
}

} // namespace
