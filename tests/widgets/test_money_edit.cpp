// The money and numeric edits: what typing and pasting accept or refuse, how
// values read and show, and select-all on entry. The test main sets pt_BR.
#include "widgets/money_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>

using widgets::MoneyEdit;

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

enum class Setup { Money2, Rate3, Count };

std::unique_ptr<MoneyEdit> makeEdit(Setup setup)
{
    std::unique_ptr<MoneyEdit> edit;
    switch (setup) {
    case Setup::Money2:
        edit = std::make_unique<MoneyEdit>(MoneyEdit::Kind::Money);
        edit->setPrecision(2);
        break;
    case Setup::Rate3:  // the rate edits: 7 characters, 5 integer digits
        edit = std::make_unique<MoneyEdit>(MoneyEdit::Kind::Rate);
        edit->setPrecision(3);
        edit->setMaxLength(7);
        edit->setLengthLimit(5);
        break;
    case Setup::Count:  // the n edits: 3 digits
        edit = std::make_unique<MoneyEdit>(MoneyEdit::Kind::Numeric);
        edit->setMaxLength(3);
        edit->setLengthLimit(3);
        break;
    }
    return edit;
}

struct TypingCase {
    const char* name;
    Setup setup;
    const char* typed;     // typed into an emptied edit, one key at a time
    const char* expected;  // the text that stays
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, KeepsOnlyWhatTheEditAccepts)
{
    const TypingCase& c = GetParam();
    auto edit = makeEdit(c.setup);
    edit->clear();
    QTest::keyClicks(edit.get(), QString::fromUtf8(c.typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    MoneyEdit, Typing,
    ::testing::Values(
        TypingCase{"letters_refused", Setup::Money2, "12a3b", "123"},
        TypingCase{"second_decimal_separator_refused", Setup::Money2, "12,3,4", "12,34"},
        // "1,234" may still become 1,234.56, "1234,567" no longer.
        TypingCase{"third_decimal_refused", Setup::Money2, "1234,567", "1234,56"},
        TypingCase{"third_decimal_after_groups_refused", Setup::Money2, "1.234,567", "1.234,56"},
        // In money the point types itself: it groups or it is the decimal point.
        TypingCase{"point_types_itself", Setup::Money2, "1234.5", "1234.5"},
        TypingCase{"grouped_as_brazilians_type", Setup::Money2, "45.000,00", "45.000,00"},
        TypingCase{"grouped_the_english_way", Setup::Money2, "1,234,567.89", "1,234,567.89"},
        // A comma may still come and make every point a thousands mark: the
        // text is read, and refused if need be, when the edit is left.
        TypingCase{"points_kept_while_a_comma_may_come", Setup::Money2, "12.34.5", "12.34.5"},
        // In rates both keys type the decimal comma.
        TypingCase{"rate_point_types_the_comma", Setup::Rate3, "1.89", "1,89"},
        TypingCase{"minus_only_in_front", Setup::Money2, "-12-3", "-123"},
        TypingCase{"other_symbols_refused", Setup::Money2, "R$ 10%", "10"},
        TypingCase{"n_fourth_digit_refused", Setup::Count, "1234", "123"},
        TypingCase{"n_refuses_separator_and_sign", Setup::Count, "-1,2", "12"},
        TypingCase{"rate_sixth_integer_digit_refused", Setup::Rate3, "123456", "12345"},
        TypingCase{"rate_decimals_after_five_digits", Setup::Rate3, "12345,6", "12345,6"},
        TypingCase{"rate_seven_characters_at_most", Setup::Rate3, "1234,567", "1234,56"},
        TypingCase{"rate_fourth_decimal_refused", Setup::Rate3, "2,5001", "2,500"}),
    [](const auto& info) { return std::string(info.param.name); });

// What each kind of edit makes of a text typed into it emptied, key by key,
// and of the same text pasted over its whole value 7 ("refused": the edit
// keeps 7 and says why at the edit). A paste is taken only when the text reads
// as one number that fits the edit whole, and then shows as read.
struct EntradaCase {
    const char* name;
    Setup setup;
    const char* text;
    const char* typed;  // the text that stays
    double value;       // what it reads as
    const char* pasted; // the text after the paste, or nullptr: refused
};

class TypedAndPasted : public ::testing::TestWithParam<EntradaCase> {};

TEST_P(TypedAndPasted, ReadsTheNumberOrKeepsTheValue)
{
    const EntradaCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);

    auto typed = makeEdit(c.setup);
    typed->clear();
    QTest::keyClicks(typed.get(), text);
    EXPECT_EQ(typed->text(), QString::fromUtf8(c.typed)) << "typed";
    EXPECT_DOUBLE_EQ(typed->floatValue(), c.value) << "typed";

    auto pasted = makeEdit(c.setup);
    pasted->setFloatValue(7);
    const QString before = pasted->text();
    pasted->setFocus();
    pasted->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keySequence(pasted.get(), QKeySequence::Paste);
    if (c.pasted) {
        EXPECT_EQ(pasted->text(), QString::fromUtf8(c.pasted)) << "pasted";
        EXPECT_TRUE(pasted->notice().isEmpty()) << "pasted";
    } else {
        EXPECT_EQ(pasted->text(), before) << "pasted: refused";
        EXPECT_FALSE(pasted->notice().isEmpty()) << "pasted: refused";
    }
}

const std::string k16 = "1234567890123456";
const std::string k300 = "1" + std::string(299, '0');

INSTANTIATE_TEST_SUITE_P(
    MoneyEdit, TypedAndPasted,
    ::testing::Values(
        EntradaCase{"money_point_decimal", Setup::Money2, "1000.50", "1000.50", 1000.5, "1.000,50"},
        EntradaCase{"money_grouped", Setup::Money2, "1.000,50", "1.000,50", 1000.5, "1.000,50"},
        EntradaCase{"money_english_grouping", Setup::Money2, "1,000.50", "1,000.50", 1000.5, "1.000,50"},
        EntradaCase{"money_comma_decimal", Setup::Money2, "1000,5", "1000,5", 1000.5, "1.000,50"},
        EntradaCase{"money_thousand", Setup::Money2, "1.000", "1.000", 1000, "1.000,00"},
        EntradaCase{"money_millions", Setup::Money2, "1.000.000", "1.000.000", 1e6, "1.000.000,00"},
        // Typed key by key, the point that cannot group is refused, and the
        // zero after it makes a group of three.
        // Typed, it stays (a comma may follow) and reads as no number yet;
        // pasted, it is refused whole.
        EntradaCase{"money_wrong_grouping", Setup::Money2, "1.00.000", "1.00.000", 0, nullptr},
        EntradaCase{"money_three_decimals", Setup::Money2, "2,555", "2,555", 2.555, nullptr},
        // "2,500" may be on its way to 2,500.00; the fourth decimal no longer.
        EntradaCase{"money_zeros_that_change_nothing", Setup::Money2, "2,5000", "2,500", 2.5, "2,50"},
        EntradaCase{"money_15_digits", Setup::Money2, "123456789012345", "123456789012345", 123456789012345.0,
                    "123.456.789.012.345,00"},
        EntradaCase{"money_16_digits", Setup::Money2, k16.c_str(), "123456789012345", 123456789012345.0, nullptr},
        EntradaCase{"money_300_digits", Setup::Money2, k300.c_str(), "100000000000000", 1e14, nullptr},
        EntradaCase{"money_blanks_around", Setup::Money2, " 12 ", "12", 12, "12,00"},
        EntradaCase{"money_currency", Setup::Money2, "R$ 45.000,00", "45.000,00", 45000, "45.000,00"},
        EntradaCase{"money_letter", Setup::Money2, "12a", "12", 12, nullptr},
        EntradaCase{"money_minus", Setup::Money2, "-", "-", 0, nullptr},
        EntradaCase{"money_negative", Setup::Money2, "-1.5", "-1.5", -1.5, "-1,50"},
        EntradaCase{"money_empty", Setup::Money2, "", "", 0, nullptr},
        EntradaCase{"rate_point_decimal", Setup::Rate3, "2.5", "2,5", 2.5, "2,500"},
        EntradaCase{"rate_grouped", Setup::Rate3, "1.000,5", "1,000", 1, nullptr},
        EntradaCase{"rate_english_grouping", Setup::Rate3, "1,000.50", "1,000", 1, nullptr},
        EntradaCase{"rate_six_digits", Setup::Rate3, "123456", "12345", 12345, nullptr},
        // "12345,678" would show as "12345,7" in seven characters.
        EntradaCase{"rate_longer_than_seven", Setup::Rate3, "12345,678", "12345,6", 12345.6, nullptr},
        EntradaCase{"count_point", Setup::Count, "1.0", "10", 10, nullptr},
        EntradaCase{"count_four_digits", Setup::Count, "1000", "100", 100, nullptr},
        EntradaCase{"count_decimal", Setup::Count, "1000.50", "100", 100, nullptr},
        EntradaCase{"count_16_digits", Setup::Count, k16.c_str(), "123", 123, nullptr},
        EntradaCase{"count_blanks_around", Setup::Count, " 12 ", "12", 12, "12"},
        EntradaCase{"count_letter", Setup::Count, "12a", "12", 12, nullptr},
        EntradaCase{"count_minus", Setup::Count, "-", "", 0, nullptr},
        EntradaCase{"count_empty", Setup::Count, "", "", 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyEdit, PasteIntoPartOfTheTextIsCheckedWhole)
{
    auto edit = makeEdit(Setup::Count);
    edit->setIntValue(12);
    edit->setCursorPosition(2);
    QApplication::clipboard()->setText(QStringLiteral("3"));
    edit->paste();
    EXPECT_EQ(edit->text(), QStringLiteral("123"));
    // A fourth digit would not fit: nothing is cut, nothing changes.
    edit->paste();
    EXPECT_EQ(edit->text(), QStringLiteral("123"));

    auto money = makeEdit(Setup::Money2);
    money->setFloatValue(10);  // "10,00", a comma already there
    money->setCursorPosition(2);
    QApplication::clipboard()->setText(QStringLiteral("5.5"));
    money->paste();
    EXPECT_EQ(money->text(), QStringLiteral("10,00"));
}

// An edit that can be handed a drop the way the window system hands it one.
struct DropTarget : MoneyEdit {
    using MoneyEdit::MoneyEdit;
    using MoneyEdit::dropEvent;
};

TEST(MoneyEdit, DroppedTextTakesThePasteChecks)
{
    auto edit = std::make_unique<DropTarget>(MoneyEdit::Kind::Money);
    edit->resize(120, 24);
    edit->clear();
    const auto drop = [&](const QString& text) {
        QMimeData data;
        data.setText(text);
        QDropEvent event(QPointF(60, 12), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        edit->dropEvent(&event);
        return event.isAccepted();
    };
    EXPECT_TRUE(drop(QStringLiteral("1000.50")));
    EXPECT_EQ(edit->text(), QStringLiteral("1.000,50"));
    edit->clear();
    EXPECT_FALSE(drop(QStringLiteral("12.34.5")));
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(edit->notice(), MoneyEdit::kNotANumber);
}

TEST(MoneyEdit, ContextMenuPasteTakesThePasteChecks)
{
    auto edit = makeEdit(Setup::Money2);
    edit->setFloatValue(7);
    edit->show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit.get(), &event);
    auto* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    QAction* colar = nullptr;  // the entry that shows the paste shortcut
    const QString atalho = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions())
        if (a->text().endsWith(atalho))
            colar = a;
    ASSERT_TRUE(colar);
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("12.34.5"));
    colar->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("7,00"));
    QApplication::clipboard()->setText(QStringLiteral("1000.50"));
    edit->selectAll();
    colar->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("1.000,50"));
    menu->close();
}

TEST(MoneyEdit, PastedGroupedAmountReadsAsItsValue)
{
    auto edit = makeEdit(Setup::Money2);
    edit->clear();
    QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
    edit->paste();
    EXPECT_DOUBLE_EQ(edit->floatValue(), 1234.56);
}

TEST(MoneyEdit, PasteOfTextWithLettersIsRefusedWhole)
{
    auto edit = makeEdit(Setup::Money2);
    edit->setFloatValue(7);
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("12abc"));
    edit->paste();
    EXPECT_EQ(edit->text(), QStringLiteral("7,00"));
    EXPECT_EQ(edit->notice(), MoneyEdit::kNotANumber);
}

TEST(MoneyEdit, RefusedPasteSaysWhyAtTheEdit)
{
    const struct {
        ::Setup setup;
        const char* pasted;
        const QString& reason;
    } cases[] = {
        {Setup::Money2, "12.34.5", MoneyEdit::kNotANumber},
        {Setup::Money2, "R$ 1,5 mil", MoneyEdit::kNotANumber},
        {Setup::Money2, "2,555", MoneyEdit::kTooManyDecimals},
        {Setup::Money2, "1234567890123456", MoneyEdit::kTooManyDigits},
        {Setup::Rate3, "123456", MoneyEdit::kTooManyDigits},
        {Setup::Rate3, "12345,678", MoneyEdit::kTooManyDecimals},
        {Setup::Count, "12,5", MoneyEdit::kNotANumber},
    };
    for (const auto& c : cases) {
        auto edit = makeEdit(c.setup);
        edit->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        edit->paste();
        EXPECT_EQ(edit->notice(), c.reason) << c.pasted;
        EXPECT_FALSE(edit->notice().isEmpty()) << c.pasted;
    }
    // Typing again takes the reason away.
    auto edit = makeEdit(Setup::Money2);
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("x"));
    edit->paste();
    ASSERT_FALSE(edit->notice().isEmpty());
    QTest::keyClicks(edit.get(), QStringLiteral("1"));
    EXPECT_TRUE(edit->notice().isEmpty());
}

TEST(MoneyEdit, PastedAmountMayStartWithTheConfiguredCurrency)
{
    auto edit = makeEdit(Setup::Money2);
    edit->setCurrencySymbol(QStringLiteral("US$"));
    for (const char* pasted : {"US$ 1,234.50", "R$ 1.234,50"}) {
        edit->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        edit->paste();
        EXPECT_EQ(edit->text(), QStringLiteral("1.234,50")) << pasted;
    }
}

struct FormatCase {
    int precision;
    double value;
    const char* text;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, ShowsTheValueWithRegionalSeparators)
{
    const FormatCase& c = GetParam();
    MoneyEdit edit(MoneyEdit::Kind::Money);
    edit.setPrecision(c.precision);
    edit.setFloatValue(c.value);
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.text));
    if (std::isfinite(c.value)) {
        EXPECT_NEAR(edit.floatValue(), c.value, 0.5 * std::pow(10.0, -c.precision) + 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MoneyEdit, Formatting,
    ::testing::Values(FormatCase{2, 0.0, "0,00"}, FormatCase{3, 0.0, "0,000"}, FormatCase{0, 1234.56, "1.235"},
                      FormatCase{2, 1234.56, "1.234,56"}, FormatCase{5, 1234.56, "1.234,56000"},
                      FormatCase{2, -1234.56, "-1.234,56"}, FormatCase{2, -0.001, "0,00"},
                      FormatCase{2, 1234567.891, "1.234.567,89"},
                      FormatCase{2, 123456789012345.0, "123.456.789.012.345,00"},
                      // Rounded on the decimal digits, as the results and the report round:
                      // 2.675 is stored a hair below, 0.125 is a tie.
                      FormatCase{2, 2.675, "2,68"}, FormatCase{2, 0.125, "0,13"},
                      FormatCase{2, std::numeric_limits<double>::quiet_NaN(), "0,00"},
                      FormatCase{2, std::numeric_limits<double>::infinity(), "0,00"},
                      FormatCase{2, -std::numeric_limits<double>::infinity(), "0,00"}));

TEST(MoneyEdit, StartsAtZeroInItsPrecision)
{
    MoneyEdit money(MoneyEdit::Kind::Money);
    EXPECT_EQ(money.text(), QStringLiteral("0,00"));
    EXPECT_EQ(money.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    MoneyEdit count(MoneyEdit::Kind::Numeric);
    EXPECT_EQ(count.text(), QStringLiteral("0"));
}

TEST(MoneyEdit, ChangingPrecisionReformatsTheValue)
{
    MoneyEdit edit(MoneyEdit::Kind::Money);
    edit.setFloatValue(2.5);
    edit.setPrecision(3);
    EXPECT_EQ(edit.text(), QStringLiteral("2,500"));
    edit.setPrecision(0);
    EXPECT_EQ(edit.text(), QStringLiteral("3"));  // rounded half away from zero
    QTest::keyClicks(&edit, QStringLiteral(","));
    EXPECT_EQ(edit.text(), QStringLiteral("3"));  // no decimals at precision 0
}

TEST(MoneyEdit, EmptyOrLoneSignReadsAsZero)
{
    auto edit = makeEdit(Setup::Money2);
    for (const char* text : {"", "-", ",", "-,"}) {
        edit->setText(QString::fromLatin1(text));
        EXPECT_EQ(edit->floatValue(), 0.0) << text;
        EXPECT_EQ(edit->intValue(), 0) << text;
    }
}

TEST(MoneyEdit, NumericKindReadsWholeNumbers)
{
    auto edit = makeEdit(Setup::Count);
    edit->setIntValue(240);
    EXPECT_EQ(edit->text(), QStringLiteral("240"));
    EXPECT_EQ(edit->intValue(), 240);
    edit->setFloatValue(12.6);
    EXPECT_EQ(edit->text(), QStringLiteral("13"));
}

TEST(MoneyEdit, RateTooLongForSevenCharactersKeepsItsIntegerPart)
{
    // A stored rate wider than the edit loses decimals (rounded), never digits.
    auto edit = makeEdit(Setup::Rate3);
    edit->setFloatValue(12345.678);
    EXPECT_EQ(edit->text(), QStringLiteral("12345,7"));
    edit->setFloatValue(2.5);
    EXPECT_EQ(edit->text(), QStringLiteral("2,500"));
}

TEST(MoneyEdit, SelectsAllOnEntryByKeyboardAndByClick)
{
    QWidget window;
    auto* first = new MoneyEdit(MoneyEdit::Kind::Money, &window);
    auto* second = new MoneyEdit(MoneyEdit::Kind::Money, &window);
    first->setGeometry(0, 0, 120, 24);
    second->setGeometry(0, 30, 120, 24);
    second->setFloatValue(1234.5);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    first->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), second->text());

    first->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(10, 12));
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), second->text());

    // Typing now replaces the old value.
    QTest::keyClicks(second, QStringLiteral("9"));
    EXPECT_EQ(second->text(), QStringLiteral("9"));

    // A second click inside the focused edit places the cursor as usual.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(100, 12));
    EXPECT_TRUE(second->selectedText().isEmpty());
}

// A money edit and another to move the focus to, in an active window.
class Leaving : public ::testing::Test {
protected:
    void SetUp() override
    {
        money = new MoneyEdit(MoneyEdit::Kind::Money, &window);
        other = new MoneyEdit(MoneyEdit::Kind::Numeric, &window);
        money->setGeometry(0, 0, 120, 24);
        other->setGeometry(0, 30, 120, 24);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    MoneyEdit* money = nullptr;
    MoneyEdit* other = nullptr;
};

TEST_F(Leaving, ShowsTheValueFormattedWithoutReportingAChange)
{

    money->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(money, QStringLiteral("10000"));
    int changes = 0;
    QObject::connect(money, &QLineEdit::textChanged, [&] { ++changes; });
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(money->text(), QStringLiteral("10.000,00"));
    EXPECT_DOUBLE_EQ(money->floatValue(), 10000.0);
    EXPECT_EQ(changes, 0);
}

TEST(MoneyEdit, NumberPadDecimalKeyTypesTheDecimalComma)
{
    auto edit = makeEdit(Setup::Money2);
    edit->clear();
    QTest::keyClicks(edit.get(), QStringLiteral("12"));
    QTest::keyClick(edit.get(), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(edit.get(), QStringLiteral("5"));
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(edit->floatValue(), 12.5);
    // With a decimal comma in place, neither key types another.
    QTest::keyClicks(edit.get(), QStringLiteral("."));
    QTest::keyClick(edit.get(), Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
}

TEST_F(Leaving, ATextThatReadsAsNoNumberStaysAndTheEditSaysWhy)
{

    // On its way to "1.234.567", left half-way.
    money->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(money, QStringLiteral("1.234.5"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(money->text(), QStringLiteral("1.234.5"));
    EXPECT_EQ(money->notice(), MoneyEdit::kNotANumber);
    EXPECT_FALSE(money->readText());

    // "1,234" is not 1 234 once it is finished: three decimals in an edit of two.
    money->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(money, QStringLiteral("1,234"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(money->text(), QStringLiteral("1,234"));
    EXPECT_EQ(money->notice(), MoneyEdit::kTooManyDecimals);
}

TEST(MoneyEdit, EnterShowsTheNumberAsRead)
{
    const struct {
        ::Setup setup;
        const char* typed;
        const char* shown;
    } cases[] = {
        {Setup::Money2, "45.000,00", "45.000,00"}, {Setup::Money2, "45000", "45.000,00"},
        {Setup::Money2, "1.000", "1.000,00"},      {Setup::Money2, "1000.50", "1.000,50"},
        {Setup::Money2, "1.5", "1,50"},            {Setup::Money2, "1.234.567,89", "1.234.567,89"},
        {Setup::Money2, "1,234,567.89", "1.234.567,89"}, {Setup::Money2, "-", "0,00"},
        {Setup::Rate3, "1.89", "1,890"},           {Setup::Rate3, "0,79", "0,790"},
        {Setup::Count, "007", "7"},
    };
    for (const auto& c : cases) {
        auto edit = makeEdit(c.setup);
        edit->selectAll();
        QTest::keyClicks(edit.get(), QString::fromUtf8(c.typed));
        QTest::keyClick(edit.get(), Qt::Key_Return);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(MoneyEdit, CommitsOnEnterAfterTyping)
{
    auto edit = makeEdit(Setup::Money2);
    int commits = 0;
    QObject::connect(edit.get(), &MoneyEdit::valueCommitted, [&] { ++commits; });
    edit->selectAll();
    QTest::keyClicks(edit.get(), QStringLiteral("15"));
    QTest::keyClick(edit.get(), Qt::Key_Return);
    EXPECT_EQ(commits, 1);
    EXPECT_DOUBLE_EQ(edit->floatValue(), 15.0);
}

} // namespace

// Amounts edited in place, keystroke by keystroke, and read when the edit is
// left: before a decimal comma every point is a thousands mark, so nothing
// typed inside a formatted amount is silently dropped.
TEST_F(Leaving, AnAmountEditedInPlaceReadsNaturally)
{
    const struct {
        const char* nome;
        double antes;
        std::function<void(MoneyEdit*)> acao;
        const char* lido;
    } casos[] = {
        {"BackSpace before the comma", 1600,
         [](MoneyEdit* e) {
             e->setCursorPosition(e->text().indexOf(u','));
             QTest::keyClick(e, Qt::Key_Backspace);
         },
         "160,00"},
        {"a digit typed before the comma", 1600,
         [](MoneyEdit* e) {
             e->setCursorPosition(e->text().indexOf(u','));
             QTest::keyClicks(e, QStringLiteral("5"));
         },
         "16.005,00"},
        {"Home, Delete", 1600,
         [](MoneyEdit* e) {
             QTest::keyClick(e, Qt::Key_Home);
             QTest::keyClick(e, Qt::Key_Delete);
         },
         "600,00"},
        {"digits typed after 1.6", 1600,
         [](MoneyEdit* e) {
             e->setCursorPosition(3);
             QTest::keyClicks(e, QStringLiteral("135"));
         },
         "1.613.500,00"},
        {"select all, type 1.350", 45000,
         [](MoneyEdit* e) {
             e->selectAll();
             QTest::keyClicks(e, QStringLiteral("1.350"));
         },
         "1.350,00"},
        {"a third decimal is still refused", 1600,
         [](MoneyEdit* e) {
             QTest::keyClick(e, Qt::Key_End);
             QTest::keyClicks(e, QStringLiteral("7"));
         },
         "1.600,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        money->setFloatValue(c.antes);
        money->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(money->hasFocus());
        c.acao(money);
        QTest::keyClick(money, Qt::Key_Tab);
        ASSERT_TRUE(other->hasFocus());
        EXPECT_EQ(money->text(), QString::fromLatin1(c.lido));
    }

    // A second click into the focused edit places the cursor; digits typed
    // there are taken.
    money->setFloatValue(1600);
    QTest::mouseClick(money, Qt::LeftButton, {}, QPoint(10, 12));
    money->setCursorPosition(money->text().indexOf(u','));
    QTest::keyClicks(money, QStringLiteral("5"));
    EXPECT_EQ(money->text(), QStringLiteral("1.6005,00"));
    QTest::keyClick(money, Qt::Key_Tab);
    EXPECT_EQ(money->text(), QStringLiteral("16.005,00"));

    // Pasted with no comma, the grouping rule decides: refused whole.
    money->setFocus(Qt::TabFocusReason);
    money->selectAll();
    EXPECT_FALSE(money->insertPasted(QStringLiteral("12.34.5")));
    EXPECT_EQ(money->notice(), MoneyEdit::kNotANumber);
}
