// The formula language: tokens, precedence, coercion, references and the
// values of formulas that cannot be read.
#include "sheet/formula/eval.h"
#include "sheet/formula/lexer.h"
#include "test_formula_support.h"

#include <gtest/gtest.h>

using namespace sheet;
using sheet::testing::sameValue;

namespace {

// One formula and the value it must give; the initializers show the Value can be built from a
// double, a QString, a bool or an ErrorValue.
struct Case {
    const char* formula;
    Value expected;
};

// Evaluates the text as if it sat at zero-based row 30, column 10 of the given sheet, away from
// the fixture's data. The position matters because relative references and an area read as one
// value both depend on where the formula is.
Value eval(const Workbook& wb, const char* formula, int sheet = 0, int row = 30, int col = 10)
{
    return evaluateFormula(wb, sheet, row, col, QString::fromUtf8(formula));
}

TEST(FormulaLexer, ReferencesKeepSheetAndDollarSigns)
{
    // Mixes a quoted sheet name with a doubled quote, absolute corners, a string holding a comma,
    // whole rows and whole columns. Only three of these may come out as references, since the
    // comma inside the string must not split anything.
    const QString f = QStringLiteral("SUM('It''s'!$A$1:B2, \"a,b\", $11:$12, C:D)");
    const auto tokens = tokenizeFormula(f);
    std::vector<Token> refs;
    for (const Token& t : tokens)
        if (t.kind == TokenKind::Reference)
            refs.push_back(t);
    ASSERT_EQ(refs.size(), 3u);

    // The doubled quote in the source text comes back as a single quote in the sheet name.
    EXPECT_EQ(tokenSheetName(f, refs[0]), QStringLiteral("It's"));
    EXPECT_TRUE(refs[0].area);
    // RefCorner reads as row, column, absolute row, absolute column, all zero-based, so $A$1 is
    // {0, 0, true, true} and B2 is {1, 1, false, false}.
    EXPECT_EQ(refs[0].first, (RefCorner{0, 0, true, true}));
    EXPECT_EQ(refs[0].last, (RefCorner{1, 1, false, false}));

    // A whole-row corner has column -1 and a whole-column corner has row -1; $11 is zero-based row
    // 10 with its row fixed.
    EXPECT_EQ(refs[1].first, (RefCorner{10, -1, true, false}));  // whole rows
    EXPECT_EQ(refs[1].last, (RefCorner{11, -1, true, false}));
    EXPECT_EQ(refs[2].first, (RefCorner{-1, 2, false, false}));  // whole columns
    EXPECT_EQ(refs[2].last, (RefCorner{-1, 3, false, false}));

    // The first String token is the quoted "a,b"; its value is read without the surrounding
    // quotes.
    const auto str = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == TokenKind::String; });
    ASSERT_NE(str, tokens.end());
    EXPECT_EQ(tokenStringValue(f, *str), QStringLiteral("a,b"));
}

TEST(FormulaLexer, NamesThatLookLikeCellsAreNotCells)
{
    // LOG10( is a function, XFE1 lies beyond the last column, TRUE is a boolean.
    const QString f = QStringLiteral("LOG10(XFE1)+TRUE+A1");
    const auto tokens = tokenizeFormula(f);
    // Eight tokens: LOG10, "(", XFE1, ")", "+", TRUE, "+", A1. This count shows the opening
    // parenthesis is a token of its own, separate from the function name.
    ASSERT_EQ(tokens.size(), 8u);
    EXPECT_EQ(tokens[0].kind, TokenKind::Function);
    EXPECT_EQ(tokens[2].kind, TokenKind::Name);
    EXPECT_EQ(tokens[5].kind, TokenKind::Bool);
    EXPECT_EQ(tokens[7].kind, TokenKind::Reference);
}

TEST(FormulaParser, PrecedenceAndAssociativity)
{
    const Workbook wb;
    // Worked cases: "-2^2" is (-2)^2 = 4, "2^3^2" is (2^3)^2 = 64, "2*3%" is 2*0.03 = 0.06, and
    // "1+2&3" joins 3 and "3" into "33".
    const Case cases[] = {
        {"1+2*3", 7.0},
        {"(1+2)*3", 9.0},
        {"10-2-3", 5.0},
        {"12/3/2", 2.0},
        {"-2^2", 4.0},        // unary minus binds tighter than ^
        {"0-2^2", -4.0},
        {"2^3^2", 64.0},      // ^ is left-associative
        {"2^-2", 0.25},
        {"--3", 3.0},
        {"+-3", -3.0},
        {"2*3%", 0.06},
        {"50%^2", 0.25},      // % before ^
        {"1+2&3", QStringLiteral("33")},  // & below + -
        {"1&2=\"12\"", true},             // comparison last
        {"1+2=3", true},
        {"1<2=TRUE", true},
        {"2*3>5", true},
        {"1<>1", false},
        {"3>=3", true},
        {"3<=2", false},
        {"=1+1", 2.0},        // a leading "=" is allowed
        {" 1 +\t2 ", 3.0},
        {"1e3+.5", 1000.5},
        {"1.5E-2*100", 1.5},
    };
    // The formula text is streamed with each failure so the failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_TRUE(sameValue(eval(wb, c.formula), c.expected)) << c.formula;
}

TEST(FormulaParser, ConversionsAndComparisons)
{
    const Workbook wb;
    const Case cases[] = {
        {"\"2\"+1", 3.0},
        {"\" 1.5 \"*2", 3.0},
        {"\"50%\"*2", 1.0},
        {"\"abc\"+1", ErrorValue::Value},
        {"\"\"+1", ErrorValue::Value},
        {"TRUE+1", 2.0},
        {"\"a\"\"b\"&1", QStringLiteral("a\"b1")},
        {"1/3&\"\"", QStringLiteral("0,333333333333333")},  // as General, with the program's separators
        {"1E+20&\"\"", QStringLiteral("1E+020")},
        {"TRUE&\"\"", QStringLiteral("TRUE")},
        {"0.1+0.2=0.3", true},          // equal up to the last bits
        {"\"abc\"=\"ABC\"", true},      // texts compare without case
        {"\"a\"<\"b\"", true},
        {"1<\"a\"", true},              // numbers before texts before booleans
        {"\"z\"<FALSE", true},
        {"-0=0", true},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(sameValue(eval(wb, c.formula), c.expected)) << c.formula;
}

TEST(FormulaParser, ErrorsPropagateLeftFirst)
{
    const Workbook wb;
    // When both operands are errors, the left one wins: "#NUM!*#REF!" gives #NUM!, and SUM stops
    // at 1/0 before it reaches #NUM!.
    const Case cases[] = {
        {"1/0", ErrorValue::Div0},
        {"#DIV/0!+1", ErrorValue::Div0},
        {"1+#N/A", ErrorValue::NA},
        {"#NUM!*#REF!", ErrorValue::Num},
        {"-#VALUE!", ErrorValue::Value},
        {"#REF!&\"x\"", ErrorValue::Ref},
        {"#NAME?=1", ErrorValue::Name},
        {"1E+308*10", ErrorValue::Num},  // not finite: never a number
        {"0^0", ErrorValue::Num},
        {"0^-1", ErrorValue::Div0},
        {"(-8)^(1/3)", ErrorValue::Num},
        {"SUM(1,1/0,#NUM!)", ErrorValue::Div0},
        {"POWER(1/0,2)", ErrorValue::Div0},
        {"IF(TRUE,1,1/0)", 1.0},         // the branch not taken does not matter
    };
    for (const Case& c : cases)
        EXPECT_TRUE(sameValue(eval(wb, c.formula), c.expected)) << c.formula;
}

TEST(FormulaParser, UnreadableFormulasHaveAnErrorValue)
{
    const Workbook wb;
    // Text that cannot be parsed, and unknown names, give #NAME?, while a known function called
    // with the wrong number of arguments gives #VALUE!.
    const Case cases[] = {
        {"", ErrorValue::Name},
        {"1+", ErrorValue::Name},
        {"(1", ErrorValue::Name},
        {"1)", ErrorValue::Name},
        {"SUM(1,2", ErrorValue::Name},
        {"1 2", ErrorValue::Name},
        {"\"open", ErrorValue::Name},
        {"{1,2}", ErrorValue::Name},
        {"A1:", ErrorValue::Name},
        {"NOSUCH(1)", ErrorValue::Name},  // unknown function
        {"profit*2", ErrorValue::Name},   // unknown name
        {"PMT(1)", ErrorValue::Value},     // too few arguments
        {"NOT(1,2)", ErrorValue::Value},   // too many
    };
    for (const Case& c : cases)
        EXPECT_TRUE(sameValue(eval(wb, c.formula), c.expected)) << c.formula;
}

TEST(FormulaParser, HostileNestingIsRefusedWithoutCrashing)
{
    const Workbook wb;
    // 5000 nested parentheses and a run of 100000 unary minuses must both return #NAME? instead of
    // overflowing the stack. The 50-level case checks that ordinary nesting still evaluates.
    const QString deep = QString(5000, QLatin1Char('(')) + QLatin1Char('1') + QString(5000, QLatin1Char(')'));
    EXPECT_TRUE(sameValue(evaluateFormula(wb, 0, 0, 0, deep), ErrorValue::Name));
    const QString minus = QString(100000, QLatin1Char('-')) + QLatin1Char('1');
    EXPECT_TRUE(sameValue(evaluateFormula(wb, 0, 0, 0, minus), ErrorValue::Name));
    const QString moderate = QString(50, QLatin1Char('(')) + QLatin1Char('1') + QString(50, QLatin1Char(')'));
    EXPECT_TRUE(sameValue(evaluateFormula(wb, 0, 0, 0, moderate), 1.0));
}

class FormulaReferences : public ::testing::Test {
protected:
    // Renames the workbook's existing first sheet to "Core" and adds "Análise" and "It's". This
    // gives references a non-ASCII sheet name and one that needs quoting.
    void SetUp() override
    {
        wb.sheets[0].name = QStringLiteral("Core");
        Worksheet& core = wb.sheets[0];
        core.setNumber(1, 1, 10000);  // B2
        core.setNumber(2, 1, 24);     // B3
        core.setNumber(3, 1, 0.02);   // B4
        // Column C holds a number stored as text, an unreadable text and a boolean, so the cases
        // can tell coercion in arithmetic apart from skipping inside ranges.
        core.setText(1, 2, QStringLiteral("2"));    // C2
        core.setText(2, 2, QStringLiteral("abc"));  // C3
        core.setBool(3, 2, true);                   // C4
        wb.sheets.emplace_back(QStringLiteral("Análise"));
        wb.sheets[1].setNumber(0, 0, 5);   // A1
        wb.sheets[1].setNumber(10, 1, 1);  // B11
        wb.sheets[1].setNumber(11, 1, 2);  // B12
        wb.sheets[1].setNumber(12, 1, 3);  // B13
        wb.sheets.emplace_back(QStringLiteral("It's"));
        wb.sheets[2].setNumber(0, 0, 7);
    }
    Workbook wb;
};

TEST_F(FormulaReferences, CellsAreasAndSheets)
{
    // Worked sums: SUM(B:B) = 10000 + 24 + 0.02 = 10024.02, and $B$2+B$3+$B3 = 10000 + 24 + 24 =
    // 10048.
    const Case cases[] = {
        {"B2*B4", 200.0},
        {"$B$2+B$3+$B3", 10048.0},
        {"'Análise'!A1*2", 10.0},
        {"análise!A1", 5.0},  // sheet names without regard to case
        {"'It''s'!A1", 7.0},
        {"Missing!A1", ErrorValue::Ref},
        {"SUM('Análise'!B11:B13)", 6.0},
        {"SUM('Análise'!$11:$13)", 6.0},
        {"SUM(B:B)", 10024.02},
        {"SUM(B4:B2)", 10024.02},  // corners in any order
        {"C2+1", 3.0},              // a text cell in arithmetic
        {"C3+1", ErrorValue::Value},
        {"C4+1", 2.0},
        {"D1+1", 1.0},              // an empty cell is 0
        {"D1", 0.0},
        {"D1&\"x\"", QStringLiteral("x")},
        {"SUM(C2:C4)", 0.0},        // texts and booleans in cells are skipped
        {"SUM(C2,C4)", 0.0},
        {"SUM(\"2\",TRUE)", 3.0},   // but count when written in the formula
    };
    for (const Case& c : cases)
        EXPECT_TRUE(sameValue(eval(wb, c.formula), c.expected)) << c.formula;
}

TEST_F(FormulaReferences, AreaAsOneValueTakesTheFormulasRowOrColumn)
{
    // An area read as one value takes the cell in the formula's own row (row 2 gives B3 = 24), or
    // in its own column for a horizontal area. Outside the area's span the result is #VALUE!,
    // while a one-cell area works from anywhere.
    EXPECT_TRUE(sameValue(eval(wb, "B2:B4", 0, 2, 5), 24.0));  // row 3
    EXPECT_TRUE(sameValue(eval(wb, "B2:B4", 0, 9, 5), ErrorValue::Value));
    EXPECT_TRUE(sameValue(eval(wb, "B2:C2", 0, 9, 2), QStringLiteral("2")));  // column C
    EXPECT_TRUE(sameValue(eval(wb, "B2:B2*2", 0, 9, 5), 20000.0));
}

TEST_F(FormulaReferences, CompiledFormulaEvaluatedElsewhereActsAsACopy)
{
    // Compiled for C2: B2 is one column to the left, $B$3 is fixed.
    const auto f = compileFormula(QStringLiteral("B2+$B$3"), wb, 1, 2);
    // The formula was compiled for row 1, column 2 (C2), so its relative B2 means "one column
    // left, same row". Evaluated at C3 this gives B3 + $B$3 = 24 + 24 = 48. At A1 the shift would
    // fall left of column A, which gives #REF!.
    Evaluator ev;
    EXPECT_TRUE(sameValue(ev.evaluate(*f, wb, 0, 1, 2), 10024.0));
    EXPECT_TRUE(sameValue(ev.evaluate(*f, wb, 0, 2, 2), 48.0));    // C3: B3+$B$3
    EXPECT_TRUE(sameValue(ev.evaluate(*f, wb, 0, 1, 3), 26.0));    // D2: C2 (the text "2") + $B$3
    EXPECT_TRUE(sameValue(ev.evaluate(*f, wb, 0, 0, 0), ErrorValue::Ref));    // A1: left of column A
}

TEST_F(FormulaReferences, XlfnPrefixIsAccepted)
{
    // The _xlfn. prefix is matched without regard to case. PDURATION(0.02, 10000, 30000) = ln(3) /
    // ln(1.02), about 55.4781.
    EXPECT_TRUE(sameValue(eval(wb, "_xlfn.PDURATION(B4,B2,30000)"), 55.4781076387804, 1e-12));
    EXPECT_TRUE(sameValue(eval(wb, "_XLFN.pduration(B4,B2,30000)"), 55.4781076387804, 1e-12));
}

} // namespace
