// Sections read from tokens, and the choice of a section for a value.
#include "sheet/numfmt/compiled_format.h"
#include "sheet/numfmt/section_parser.h"

#include <gtest/gtest.h>

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace sheet::numfmt;

namespace {

std::vector<Section> sectionsOf(const char* code) { return parseSections(tokenize(QString::fromUtf8(code))); }

using SK = Section::Kind;

TEST(NumfmtSections, KindOfEachSection)
{
    const struct {
        const char* code;
        std::vector<SK> kinds;
    } cases[] = {
        {"", {SK::Literal}},
        {"0.00;(0.00);\"-\"", {SK::Number, SK::Number, SK::Literal}},
        {"_-@_-", {SK::Text}},
        {"General;[Red]-General", {SK::General, SK::General}},
        {"0.0E+00", {SK::Scientific}},
        {"# ?/?;?/8", {SK::Fraction, SK::Fraction}},
        {"0/", {SK::Number}},  // no denominator, so no fraction
        {"dd/mm/yyyy", {SK::DateTime}},
        {"[h]:mm", {SK::DateTime}},
        {";;;", {SK::Literal, SK::Literal, SK::Literal, SK::Literal}},
        {"E+0", {SK::Number}},  // an exponent needs a mantissa before it
    };
    for (const auto& c : cases) {
        std::vector<SK> kinds;
        for (const Section& s : sectionsOf(c.code))
            kinds.push_back(s.kind);
        EXPECT_EQ(kinds, c.kinds) << c.code;
    }
}

TEST(NumfmtSections, PlacesGroupingAndScale)
{
    const struct {
        const char* code;
        int intPlaces, fracPlaces;
        bool grouping;
        int shift;
    } cases[] = {
        {"#,##0.00", 4, 2, true, 0},
        {"###,###,##0.00000", 9, 5, true, 0},
        {"##0.000%", 3, 3, false, 2},
        {"0%%", 1, 0, false, 2},      // one "%" or more: a hundred times
        {"0\\%", 1, 0, false, 0},     // an escaped "%" is only shown
        {"#,##0,", 4, 0, true, -3},   // a comma after the last place divides by 1000
        {"0.0,,\"M\"", 1, 1, false, -6},
        {"0.000,%", 1, 3, false, -1},
        {"0,000", 4, 0, true, 0},
        {"\"a,b\"0", 1, 0, false, 0}, // a quoted comma is text
        {".00", 0, 2, false, 0},
    };
    for (const auto& c : cases) {
        const Section s = sectionsOf(c.code).front();
        EXPECT_EQ(s.intPlaces, c.intPlaces) << c.code;
        EXPECT_EQ(s.fracPlaces, c.fracPlaces) << c.code;
        EXPECT_EQ(s.grouping, c.grouping) << c.code;
        EXPECT_EQ(s.shift, c.shift) << c.code;
    }
}

TEST(NumfmtSections, ConditionsAndColours)
{
    using Op = Condition::Op;
    const struct {
        const char* code;
        Condition condition;
        std::optional<uint32_t> color;
    } cases[] = {
        {"[Red][<=100]0", {Op::LessEqual, 100}, 0xFF0000},
        {"[>=-1.5][BLUE]0", {Op::GreaterEqual, -1.5}, 0x0000FF},
        {"[<>0]0", {Op::NotEqual, 0}, std::nullopt},
        {"[=5]\"five\"", {Op::Equal, 5}, std::nullopt},
        {"[Color10]0", {}, 0x008000},
        {"[color56]0", {}, 0x333333},
        {"[Color57]0", {}, std::nullopt},  // beyond the palette
        {"[Color0]0", {}, std::nullopt},
        {"[<abc]0", {}, std::nullopt},     // not a number: no condition
        {"[<1][>2]0", {Op::Less, 1}, std::nullopt},  // the first condition counts
    };
    for (const auto& c : cases) {
        const Section s = sectionsOf(c.code).front();
        EXPECT_EQ(s.condition, c.condition) << c.code;
        EXPECT_EQ(s.color, c.color) << c.code;
    }
}

TEST(NumfmtSections, ElementsOfTheAccountingFormat)
{
    using E = Element::Kind;
    const auto sections = sectionsOf(R"(_-[$R$-416]\ * #,##0.00_-;\-"R$"\ * #,##0.00_-;_-"R$"\ * "-"??_-;_-@_-)");
    ASSERT_EQ(sections.size(), 4u);
    const std::vector<Element> positive = {
        {E::Space, u'-', 0, {}},     {E::Literal, {}, 0, "R$ "}, {E::Fill, u' ', 0, {}},
        {E::IntDigit, u'#', 3, {}},  {E::IntDigit, u'#', 2, {}}, {E::IntDigit, u'#', 1, {}},
        {E::IntDigit, u'0', 0, {}},  {E::Point, {}, 0, {}},      {E::FracDigit, u'0', 0, {}},
        {E::FracDigit, u'0', 1, {}}, {E::Space, u'-', 0, {}},
    };
    EXPECT_EQ(sections[0].elements, positive);
    const std::vector<Element> zero = {
        {E::Space, u'-', 0, {}},    {E::Literal, {}, 0, "R$ "}, {E::Fill, u' ', 0, {}}, {E::Literal, {}, 0, "-"},
        {E::IntDigit, u'?', 1, {}}, {E::IntDigit, u'?', 0, {}}, {E::Space, u'-', 0, {}},
    };
    EXPECT_EQ(sections[2].elements, zero);
    const std::vector<Element> text = {{E::Space, u'-', 0, {}}, {E::Text, {}, 0, {}}, {E::Space, u'-', 0, {}}};
    EXPECT_EQ(sections[3].elements, text);
}

TEST(NumfmtSections, FractionsAndExponents)
{
    const Section fixed = sectionsOf("# ?/16").front();
    EXPECT_EQ(fixed.fixedDenominator, 16);
    EXPECT_EQ(fixed.intPlaces, 1);
    EXPECT_EQ(fixed.numPlaces, 1);
    const Section places = sectionsOf("# ?" "?/?" "?").front();
    EXPECT_EQ(places.fixedDenominator, 0);
    EXPECT_EQ(places.numPlaces, 2);
    EXPECT_EQ(places.denPlaces, 2);
    const Section improper = sectionsOf("?/10").front();
    EXPECT_EQ(improper.intPlaces, 0);
    EXPECT_EQ(improper.fixedDenominator, 10);

    const Section e = sectionsOf("##0.0E+00").front();
    EXPECT_EQ(e.intPlaces, 3);
    EXPECT_EQ(e.fracPlaces, 1);
    EXPECT_EQ(e.expPlaces, 2);
    EXPECT_TRUE(e.expPlus);
    EXPECT_EQ(e.expLetter, u'E');
    EXPECT_FALSE(sectionsOf("0e-0").front().expPlus);
}

TEST(NumfmtCompiled, SectionForAValue)
{
    const struct {
        const char* code;
        double value;
        int section;  // -1: General
    } cases[] = {
        {"0.00", -5, 0},
        {"0.00;(0.00)", 0, 0},
        {"0.00;(0.00)", -0.001, 1},
        {"0;-0;\"z\"", 0, 2},
        {"0;-0;\"z\"", 1e-300, 0},
        {"0;-0;\"z\";@", -1, 1},
        {"[<100]0.0;[>=100]0", 100, 1},
        {"[<100]0.0;[>=100]0", -5, 0},
        {"[<100]0.0", 150, -1},               // nothing takes it
        {"[>100]\"a\";[<-1]\"b\"", 0, -1},
        {"[>100]\"a\";[<-1]\"b\";0", 0, 2},
        {"[>=1000]0,;0", -5, 1},              // a second section without condition takes the rest
        {"[>100]\"a\";0;\"z\"", -5, 1},       // ... or, with a third one, the negatives
        {"[>100]\"a\";0;\"z\"", 50, 2},
        {"@", 5, -1},                         // a text format shows numbers as General
        {"\"t=\"@;0", 1, 0},                  // "@" not in the last section: a number section
        {"0;@", -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompiledFormat(QString::fromUtf8(c.code)).sectionFor(c.value), c.section)
            << c.code << " " << c.value;
}

TEST(NumfmtCompiled, TextSection)
{
    EXPECT_EQ(CompiledFormat(u"0;0;0;@").textSection(), 3);
    EXPECT_EQ(CompiledFormat(u"0;@").textSection(), 1);
    EXPECT_EQ(CompiledFormat(u"@\" kg\"").textSection(), 0);
    EXPECT_EQ(CompiledFormat(u"0;-0").textSection(), -1);
    EXPECT_EQ(CompiledFormat(u"\"t=\"@;0").textSection(), -1);
}

TEST(NumfmtCompiled, CacheKeepsOneCompiledFormatPerCode)
{
    const QString code = QStringLiteral("#,##0.00 \"cache\"");
    const auto a = compiledFormat(code);
    const auto b = compiledFormat(QString(code));  // an equal string, not the same object
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(compiledFormat(QStringLiteral("#,##0.0 \"cache\"")).get(), a.get());
}

} // namespace
