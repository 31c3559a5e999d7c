// How a typed or pasted text reads as a number, without any widget: the
// Brazilian way of writing amounts, rates that are never grouped, whole
// numbers, and what typing may still turn into a number.
#include "widgets/number_reading.h"

#include <gtest/gtest.h>

using widgets::NumberKind;

namespace {

// One row per text: the kind selects which reading rules apply, and the name becomes the test's
// name through the lambda at the end of the instantiation, so each name must be unique and made
// only of letters, digits and underscores.
struct ReadingCase {
    const char* name;
    NumberKind kind;
    const char* text;
    const char* reads; // the number in plain C form ("1234567.89"), or nullptr: no number
};

// Empty fixture: each test gets its row through GetParam().
class Reading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, ReadsTheNumberABrazilianMeans)
{
    const ReadingCase& c = GetParam();
    // readNumber gives an empty optional when the text is no number; otherwise a ReadNumber that
    // can be shown with any decimal mark through plain() and read as a double through value().
    const std::optional<widgets::ReadNumber> n = widgets::readNumber(QString::fromUtf8(c.text), c.kind);
    if (!c.reads) {
        // The message after << is evaluated only when the expectation fails, that is, only when n
        // holds a number, so the dereference never touches an empty optional.
        EXPECT_FALSE(n.has_value()) << n->plain(u'.').toStdString();
        return;
    }
    // ASSERT ends the test here on failure, keeping the two dereferences below off an empty
    // optional.
    ASSERT_TRUE(n.has_value());
    // The text form is compared exactly, so zeros that change nothing must be gone: "45.000,00"
    // has to give "45000" and "0.500" has to give "0.5".
    EXPECT_EQ(n->plain(u'.'), QString::fromLatin1(c.reads));
    // The value is checked against the expected text parsed as a C-form double, within the
    // four-ULP margin of EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(n->value(), QByteArray(c.reads).toDouble());
}

// The kind alone changes a reading: "1.000" is 1000 as money, where a point before three digits
// groups, but 1 as a rate, which is never grouped.
INSTANTIATE_TEST_SUITE_P(
    NumberReading, Reading,
    ::testing::Values(
        // The rows of the reading table every calculator edit follows.
        ReadingCase{"money_grouped_with_comma", NumberKind::Money, "45.000,00", "45000"},
        ReadingCase{"money_digits", NumberKind::Money, "45000", "45000"},
        ReadingCase{"money_point_groups_a_thousand", NumberKind::Money, "1.000", "1000"},
        ReadingCase{"money_point_that_cannot_group", NumberKind::Money, "1000.50", "1000.5"},
        ReadingCase{"money_point_before_one_digit", NumberKind::Money, "1.5", "1.5"},
        ReadingCase{"money_millions_comma_decimal", NumberKind::Money, "1.234.567,89", "1234567.89"},
        ReadingCase{"money_millions_point_decimal", NumberKind::Money, "1,234,567.89", "1234567.89"},
        ReadingCase{"money_wrong_groups", NumberKind::Money, "12.34.5", nullptr},
        ReadingCase{"rate_point", NumberKind::Rate, "1.89", "1.89"},
        ReadingCase{"rate_comma", NumberKind::Rate, "0,79", "0.79"},
        // Around the edges of the rule.
        ReadingCase{"money_comma_decimal", NumberKind::Money, "1000,5", "1000.5"},
        ReadingCase{"money_lone_zero_never_groups", NumberKind::Money, "0.500", "0.5"},
        ReadingCase{"money_point_before_two_digits", NumberKind::Money, "123.45", "123.45"},
        ReadingCase{"money_four_leading_digits_never_group", NumberKind::Money, "1234.567", "1234.567"},
        ReadingCase{"money_group_of_four", NumberKind::Money, "1.0000", "1"},
        ReadingCase{"money_group_of_two", NumberKind::Money, "1.00.000", nullptr},
        ReadingCase{"money_two_points_no_groups", NumberKind::Money, "1234.567.890", nullptr},
        ReadingCase{"money_several_commas", NumberKind::Money, "1,234,567", nullptr},
        ReadingCase{"money_decimal_twice", NumberKind::Money, "1.234,5.6", nullptr},
        ReadingCase{"money_mixed_groups", NumberKind::Money, "1,234.567,8", nullptr},
        ReadingCase{"money_bad_group_before_point", NumberKind::Money, "12,5.3", nullptr},
        // Before a decimal comma every point is a thousands mark, wherever
        // it stands: what an amount edited in place leaves behind.
        ReadingCase{"money_points_anywhere_before_comma", NumberKind::Money, "12.5,3", "125.3"},
        ReadingCase{"money_backspace_before_comma", NumberKind::Money, "1.60,00", "160"},
        ReadingCase{"money_digit_typed_before_comma", NumberKind::Money, "1.6005,00", "16005"},
        ReadingCase{"money_leading_point_left", NumberKind::Money, ".600,00", "600"},
        ReadingCase{"money_digits_typed_inside", NumberKind::Money, "1.613500,00", "1613500"},
        ReadingCase{"money_no_comma_grouping_decides", NumberKind::Money, "12.34.5", nullptr},
        ReadingCase{"money_grouped_point_decimal_no_digits", NumberKind::Money, "1,234.", "1234"},
        ReadingCase{"money_no_integer_part", NumberKind::Money, ",5", "0.5"},
        ReadingCase{"money_trailing_separator", NumberKind::Money, "1.", "1"},
        ReadingCase{"money_negative", NumberKind::Money, "-1.234,56", "-1234.56"},
        ReadingCase{"money_fifteen_digits", NumberKind::Money, "123.456.789.012.345,67", "123456789012345.67"},
        ReadingCase{"money_leading_zeros", NumberKind::Money, "007,50", "7.5"},
        ReadingCase{"money_blank_inside", NumberKind::Money, "1 000", nullptr},
        ReadingCase{"money_letter", NumberKind::Money, "12a", nullptr},
        ReadingCase{"money_currency_left_in", NumberKind::Money, "R$ 5", nullptr},
        ReadingCase{"money_empty", NumberKind::Money, "", nullptr},
        ReadingCase{"money_sign_alone", NumberKind::Money, "-", nullptr},
        ReadingCase{"money_comma_alone", NumberKind::Money, ",", nullptr},
        ReadingCase{"money_sign_twice", NumberKind::Money, "--5", nullptr},
        ReadingCase{"rate_never_grouped", NumberKind::Rate, "1.000", "1"},
        ReadingCase{"rate_two_separators", NumberKind::Rate, "1.000,5", nullptr},
        ReadingCase{"rate_trailing_point", NumberKind::Rate, "2,5.", nullptr},
        ReadingCase{"rate_negative", NumberKind::Rate, "-0.5", "-0.5"},
        ReadingCase{"whole_digits", NumberKind::Whole, "007", "7"},
        ReadingCase{"whole_point", NumberKind::Whole, "1.0", nullptr},
        ReadingCase{"whole_sign", NumberKind::Whole, "-1", nullptr},
        ReadingCase{"whole_empty", NumberKind::Whole, "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// integerDigits and decimals are the limits of the edit being typed into: 15 and 2 as in a money
// edit of two decimals, 5 and 3 as in the rate edits, 3 and 0 as in the n edits. canBecome tells
// whether the text may still be extended into a number within them, not whether it reads as one
// now: "" and "-" are true here though readNumber finds no number in them.
struct TypingCase {
    const char* name;
    NumberKind kind;
    int integerDigits;
    int decimals;
    const char* text;
    bool canBecome;
};

// Empty fixture: each test gets its row through GetParam().
class WhileTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(WhileTyping, TakesEveryTextOnItsWayToANumber)
{
    const TypingCase& c = GetParam();
    EXPECT_EQ(widgets::canBecomeNumber(QString::fromUtf8(c.text), c.kind, c.integerDigits, c.decimals), c.canBecome);
}

// With 2 decimals, "1,234" stays open because a point may still follow and turn the comma into a
// thousands mark, while "1,2345" puts four digits after the comma, which are neither a group of
// three nor within two decimals. With 0 decimals the comma of "3," is refused, yet "3.000" passes
// because its point groups.
INSTANTIATE_TEST_SUITE_P(
    NumberReading, WhileTyping,
    ::testing::Values(
        TypingCase{"empty", NumberKind::Money, 15, 2, "", true},
        TypingCase{"sign", NumberKind::Money, 15, 2, "-", true},
        TypingCase{"group_being_typed", NumberKind::Money, 15, 2, "1.234.5", true},
        TypingCase{"point_after_a_group", NumberKind::Money, 15, 2, "1.234.", true},
        // Points before a comma to come are thousands marks wherever they
        // stand, so a point never closes the way to a number.
        TypingCase{"points_then_a_comma_to_come", NumberKind::Money, 15, 2, "12.34.", true},
        // "1,234" may be on its way to "1,234.56".
        TypingCase{"comma_group_being_typed", NumberKind::Money, 15, 2, "1,234,5", true},
        TypingCase{"comma_then_three_digits", NumberKind::Money, 15, 2, "1,234", true},
        TypingCase{"second_comma_group_to_come", NumberKind::Money, 15, 2, "1,234,", true},
        TypingCase{"comma_then_four_digits", NumberKind::Money, 15, 2, "1,2345", false},
        TypingCase{"third_decimal_after_point_groups", NumberKind::Money, 15, 2, "1.234,567", false},
        TypingCase{"point_that_may_yet_group", NumberKind::Money, 15, 2, "1000.505", true},
        TypingCase{"lone_zero_then_point", NumberKind::Money, 15, 2, "0.500", true},
        TypingCase{"point_after_a_bad_comma_group", NumberKind::Money, 15, 2, "1,5.", false},
        TypingCase{"comma_after_a_point_anywhere", NumberKind::Money, 15, 2, "1.5,", true},
        TypingCase{"third_decimal_after_points_anywhere", NumberKind::Money, 15, 2, "1.60,000", false},
        TypingCase{"sixteenth_integer_digit", NumberKind::Money, 15, 2, "1234567890123456", false},
        TypingCase{"fifteen_grouped_digits", NumberKind::Money, 15, 2, "123.456.789.012.345", true},
        TypingCase{"separator_where_no_decimals", NumberKind::Money, 15, 0, "3,", false},
        TypingCase{"grouping_where_no_decimals", NumberKind::Money, 15, 0, "3.000", true},
        TypingCase{"letter", NumberKind::Money, 15, 2, "1a", false},
        TypingCase{"rate_point", NumberKind::Rate, 5, 3, "1.5", true},
        TypingCase{"rate_second_separator", NumberKind::Rate, 5, 3, "1.5.", false},
        TypingCase{"rate_sixth_digit", NumberKind::Rate, 5, 3, "123456", false},
        TypingCase{"rate_fourth_decimal", NumberKind::Rate, 5, 3, "1,2345", false},
        TypingCase{"whole_digits", NumberKind::Whole, 3, 0, "12", true},
        TypingCase{"whole_point", NumberKind::Whole, 3, 0, "1.", false},
        TypingCase{"whole_sign", NumberKind::Whole, 3, 0, "-", false}),
    [](const auto& info) { return std::string(info.param.name); });

// pastedText trims blanks at both ends, the no-break space included, and for money only also drops
// a leading currency symbol, either the configured one or "R$": with "US$" configured, "R$ 5"
// still gives "5". A minus before the symbol is kept ("-R$ 5" gives "-5"), and a symbol after the
// number stays in place.
TEST(NumberReading, PastedTextLosesBlanksAndTheCurrencySymbolOfMoneyOnly)
{
    // The currency is the symbol configured for the edit, handed to pastedText as its third
    // argument. kept is the text pastedText should return, before any reading as a number.
    const struct {
        NumberKind kind;
        const char* currency;
        const char* pasted;
        const char* kept;
    } cases[] = {
        {NumberKind::Money, "R$", "  R$ 45.000,00\t", "45.000,00"},
        {NumberKind::Money, "R$", "R$\u00a045.000,00", "45.000,00"}, // a no-break space, as reports print it
        {NumberKind::Money, "US$", "US$ 5", "5"},
        {NumberKind::Money, "US$", "R$ 5", "5"},
        {NumberKind::Money, "R$", "-R$ 5", "-5"},
        {NumberKind::Money, "R$", "5 R$", "5 R$"},
        {NumberKind::Rate, "R$", " R$ 1.89 ", "R$ 1.89"},
        {NumberKind::Whole, "R$", " 12 ", "12"},
    };
    // Each failure is labelled with the pasted text, so the failing row can be told apart from the
    // others.
    for (const auto& c : cases)
        EXPECT_EQ(widgets::pastedText(QString::fromUtf8(c.pasted), c.kind, QString::fromUtf8(c.currency)),
                  QString::fromUtf8(c.kept))
            << c.pasted;
}

} // namespace
