// The spreadsheet functions, each with a table of cases. Expected values of
// the financial functions come from LibreOffice Calc recalculating the same
// formulas, except where noted: there LibreOffice loses digits (the exact
// value was worked out with 50-digit arithmetic) or finds no answer where one
// exists.
#include "sheet/formula/eval.h"
#include "sheet/formula/functions_financial.h"
#include "test_formula_support.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace sheet;
using sheet::testing::sameValue;

namespace {

struct Case {
    const char* formula;
    Value expected;
    double tolerance = 1e-12;
};

void check(const std::vector<Case>& cases, const Workbook& wb = Workbook())
{
    for (const Case& c : cases)
        EXPECT_TRUE(sameValue(evaluateFormula(wb, 0, 40, 10, QString::fromUtf8(c.formula)), c.expected, c.tolerance))
            << c.formula;
}

TEST(FinancialFunctions, Pmt)
{
    check({
        {"PMT(0.02,24,10000)", -528.710972532499},
        {"PMT(0.02,24,10000,0,1)", -518.344090718136},
        {"PMT(0.02,24,10000,,1)", -518.344090718136},  // empty argument: the default
        {"PMT(0,24,10000)", -416.666666666667},
        {"PMT(,24,10000)", -416.666666666667},
        {"PMT(0,24,10000,-2000)", -333.333333333333},
        {"PMT(0.02,24,10000,30000)", -1514.84389013},
        {"PMT(1E-12,360,100000)", -277.777777827917},
        {"PMT(0.01,999,250000)", -2500.12047821614},
        {"PMT(0.02,24.5,10000)", -520.285954163461},
        {"PMT(-1,24,10000)", 0.0},
        {"PMT(0.02,0,10000)", ErrorValue::Num},
        {"PMT(0,0,10000)", ErrorValue::Num},
        {"PMT(\"x\",24,10000)", ErrorValue::Value},
        {"PMT(0.02,#REF!,10000)", ErrorValue::Ref},
    });
}

TEST(FinancialFunctions, Fv)
{
    check({
        {"FV(0.02,24,0,10000)", -16084.3724947523},
        {"FV(0.02,24,-1000,-10000,1)", 47114.6722179888},
        {"FV(0.02,24,-1000,-10000,3)", 47114.6722179888},  // any type but 0 is "at the start"
        {"FV(0,10,-100,-1000)", 2000.0},
        {"FV(0.015,999,-100)", 19208117211.1086},
        // LibreOffice: 34000.0024478135, which has lost six digits to (1+r)^n − 1.
        {"FV(1E-9,24,-1000,-10000)", 34000.000516},
        {"FV(-1.5,2.5,-100)", ErrorValue::Num},
    });
}

TEST(FinancialFunctions, Pv)
{
    check({
        {"PV(0.02,24,1000)", -18913.9256030578},
        {"PV(0.02,24,1000,30000,1)", -37943.8487532843},
        {"PV(0,24,1000,30000)", -54000.0},
        {"PV(0.02,24,0,-30000)", 18651.6446381653},
        {"PV(-1,24,1000)", ErrorValue::Num},
    });
}

TEST(FinancialFunctions, Nper)
{
    check({
        {"NPER(0.02,-1000,10000)", 11.2683811080592},
        {"NPER(0.02,1000,10000,-30000)", 14.5274699235126},
        {"NPER(0.02,-1000,10000,0,1)", 11.0214449201962},
        {"NPER(0.02,200,10000)", -35.0027887811465},
        {"NPER(-0.5,-1000,10000)", 2.58496250072116},
        {"NPER(0.02,0,-10000,30000)", 55.4781076387804},
        {"NPER(0,-1000,10000)", 10.0},
        {"NPER(-1,-1000,10000)", 0.0},
        // The payment does not even cover the interest: log of a negative number.
        {"NPER(0.02,-100,10000)", ErrorValue::Num},
        {"NPER(0.02,-200,10000)", ErrorValue::Num},
        {"NPER(0,0,10000)", ErrorValue::Num},
    });
}

TEST(FinancialFunctions, Rate)
{
    check({
        {"RATE(24,-1000,10000)", 0.086278046763886},
        {"RATE(24,0,-10000,30000)", 0.0468393817273232},
        {"RATE(24,1000,10000,-30000)", -0.00836737790536402, 1e-11},
        {"RATE(24,-1000,10000,-30000)", 0.117544297077706},
        {"RATE(24,-500,10000)", 0.0151308439023102, 1e-11},
        {"RATE(24,-400,10000)", -0.00324030976165805, 1e-10},
        {"RATE(24,-1000,10000,0,1)", 0.0982357579297823, 1e-11},
        {"RATE(24,-1000,10000,0,0,5)", 0.086278046763886},  // from a far guess
        {"RATE(1,-1000,500)", 1.0},
        {"RATE(2.5,-100,200)", 0.138382347167343, 1e-11},
        {"RATE(12,-100,10000)", -0.233628547837741},
        {"RATE(24,0,10000,-5)", -0.271453823147385},
        {"RATE(999,-300,10000)", 0.03, 1e-11},
        {"RATE(360,-1000,100000)", 0.00968924582258194, 1e-11},
        {"RATE(999,-20,10000)", 0.00159166134907782, 1e-11},
        {"RATE(999,-0.01,10000)", -0.00908176675053865, 1e-11},
        {"RATE(999,-10000,10000)", 1.0},
        {"RATE(120,-100,10000,-100000)", 0.0236776498680894, 1e-10},
        {"RATE(48,-250,10000)", 0.00770147248823351, 1e-10},
        {"RATE(999,0,-1,1E+300)", 0.996642450109794, 1e-11},
        // Rates near zero. LibreOffice gives 2.5e-11, 3.32995e-8, 6.40012e-7,
        // 4.1666647e-8 and -2.063e-9: its iteration stops before these are settled.
        {"RATE(24,-1000,24000)", 0.0, 1e-14},
        {"RATE(24,-1000,23999.99)", 3.333334295763065e-8, 1e-9},
        {"RATE(24,-416.67,10000)", 6.3999842987792907e-7, 1e-10},
        {"RATE(24,0,-10000,10000.01)", 4.166664670231142e-8, 1e-12},
        {"RATE(999,-10.01,10000)", -2.000000665376367e-9, 1e-9},
        // Answers LibreOffice does not find (Err:523) although they exist.
        {"RATE(60,-2000,10000)", 0.199996449967566, 1e-11},
        {"RATE(10,-1000,100)", 9.999999999614457, 1e-11},
        {"RATE(24,-1000,10000,0,0,-0.5)", 0.086278046763886},
        // No rate balances these.
        {"RATE(24,1000,10000)", ErrorValue::Num},
        {"RATE(24,-1000,10000,30000)", ErrorValue::Num},
        {"RATE(3,-1,-1,-1)", ErrorValue::Num},
        {"RATE(24,0,10000)", ErrorValue::Num},
        {"RATE(24,0,0,0)", ErrorValue::Num},  // every rate balances nothing
        {"RATE(0,-1000,10000)", ErrorValue::Num},
        {"RATE(24,-1000,10000,0,0,-2)", ErrorValue::Num},  // a guess below −1
    });
}

// Rates from 0,001 % to 500 % a period over 2 to 999 periods: the payment is
// built from the true rate with the closed form in long double, and RATE must
// find that rate again, also where (1 + r)^n is far beyond the largest double.
TEST(FinancialFunctions, RateFindsTheTrueRateOverTheWholeGrid)
{
    const long double taxas[] = {0.00001L, 0.0001L, 0.001L, 0.005L, 0.01L, 0.02L, 0.05L, 0.1L,
                                 0.2L,     0.5L,    1.0L,   2.0L,   3.0L,  4.0L,  5.0L};
    const int periodos[] = {2, 3, 12, 24, 60, 120, 360, 600, 720, 999};
    const long double pv = 10000;
    for (const long double r : taxas) {
        for (const int n : periodos) {
            // pmt = pv·r / (1 − (1 + r)^−n); the discount factor only underflows.
            const long double pmt = pv * r / -std::expm1l(-n * std::log1pl(r));
            const double achada = finance::rate(n, -static_cast<double>(pmt), static_cast<double>(pv));
            EXPECT_NEAR(achada, static_cast<double>(r), 1e-9 * static_cast<double>(r))
                << "r " << static_cast<double>(r) << ", n " << n;
        }
    }
}

// PMT and PV on the same grid, where (1 + r)^n overflows included: the
// payment of a loan of 10 000 and the loan a payment repays, against the
// closed form in long double; and with a balloon, whose discounted share
// vanishes once (1 + r)^n is beyond the largest double.
TEST(FinancialFunctions, PmtAndPvOverTheWholeGrid)
{
    const long double taxas[] = {0.00001L, 0.001L, 0.02L, 0.5L, 1.0L, 2.0L, 5.0L};
    const int periodos[] = {2, 12, 360, 600, 999};
    for (const long double r : taxas) {
        for (const int n : periodos) {
            const long double w = std::exp(-n * std::log1pl(r));  // (1 + r)^−n
            const long double a = -std::expm1l(-n * std::log1pl(r)) / r;  // (1 − w)/r
            const double rd = static_cast<double>(r);
            for (const bool inicio : {false, true}) {
                const long double t = inicio ? 1 + r : 1;
                const long double pmt = 10000.0L / (t * a);
                EXPECT_NEAR(finance::pmt(rd, n, 10000, 0, inicio), -static_cast<double>(pmt), 1e-10 * pmt)
                    << "r " << rd << ", n " << n;
                EXPECT_NEAR(finance::pv(rd, n, -1000, 0, inicio), static_cast<double>(1000 * t * a),
                            1e-10 * 1000 * t * a)
                    << "r " << rd << ", n " << n;
                const long double comSaldo = (10000.0L + 5000.0L * w) / (t * a);
                EXPECT_NEAR(finance::pmt(rd, n, 10000, 5000, inicio), -static_cast<double>(comSaldo),
                            1e-10 * comSaldo)
                    << "r " << rd << ", n " << n;
            }
        }
    }
}

TEST(FinancialFunctions, Pduration)
{
    check({
        {"PDURATION(0.02,10000,30000)", 55.4781076387804},
        {"PDURATION(0.02,10000,10000)", 0.0},
        {"PDURATION(0.02,30000,10000)", -55.4781076387804},
        {"PDURATION(0,1,2)", ErrorValue::Num},
        {"PDURATION(-0.01,1,2)", ErrorValue::Num},
        {"PDURATION(0.02,-1,2)", ErrorValue::Num},
        {"PDURATION(0.02,1,0)", ErrorValue::Num},
        {"PDURATION(0.02,1)", ErrorValue::Value},
    });
}

TEST(MathFunctions, Table)
{
    check({
        {"POWER(2,10)", 1024.0},
        {"POWER(1.02,24)", 1.60843724947523},
        {"POWER(-2,3)", -8.0},
        {"POWER(0,0)", ErrorValue::Num},
        {"POWER(0,-1)", ErrorValue::Div0},
        {"POWER(-8,1/3)", ErrorValue::Num},
        {"POWER(10,400)", ErrorValue::Num},
        {"MOD(10,3)", 1.0},
        {"MOD(-1,3)", 2.0},  // the sign of the divisor
        {"MOD(1,-3)", -2.0},
        {"MOD(-7,-3)", -1.0},
        {"MOD(5.5,2)", 1.5},
        {"MOD(6,3)", 0.0},
        {"MOD(1,0)", ErrorValue::Div0},
        {"ABS(-2.5)", 2.5},
        {"ROUND(2.675,2)", 2.68},  // 2.675 is stored as 2.67499999...
        {"ROUND(1.005,2)", 1.01},
        {"ROUND(-2.5,0)", -3.0},   // halves away from zero
        {"ROUND(1234.5678,-2)", 1200.0},
        {"ROUND(0.125,2)", 0.13},
        {"ROUND(1.23456,2.9)", 1.23},
        {"INT(2.9)", 2.0},
        {"INT(-2.5)", -3.0},
        {"SQRT(16)", 4.0},
        {"SQRT(-1)", ErrorValue::Num},
        {"LN(EXP(2))", 2.0},
        {"LN(0)", ErrorValue::Num},
        {"LN(-1)", ErrorValue::Num},
        {"EXP(1)", 2.71828182845905},
        {"EXP(1000)", ErrorValue::Num},
    });
}

TEST(AggregateFunctions, Table)
{
    Workbook wb;
    Worksheet& s = wb.sheets[0];
    s.setNumber(0, 0, 1);                     // A1
    s.setText(1, 0, QStringLiteral("2"));     // A2: a number as text
    s.setBool(2, 0, true);                    // A3
    s.setNumber(3, 0, 4);                     // A4
    s.setText(0, 1, QStringLiteral("x"));     // B1
    s.setError(0, 2, ErrorValue::NA);         // C1
    check(
        {
            {"SUM(1,2,3)", 6.0},
            {"SUM(A1:A4)", 5.0},  // the text and the boolean in cells do not count
            {"SUM(A1:A4,\"2\",TRUE)", 8.0},
            {"SUM(1,,2)", 3.0},
            {"SUM(A1:C1)", ErrorValue::NA},
            {"SUM(\"x\")", ErrorValue::Value},
            {"SUM()", ErrorValue::Value},
            {"MIN(A1:A4)", 1.0},
            {"MAX(A1:A4,-3)", 4.0},
            {"MIN(B1:B5)", 0.0},
            {"MAX(-5,-3)", -3.0},
            {"AVERAGE(A1:A4)", 2.5},
            {"AVERAGE(1,,2)", 1.0},
            {"AVERAGE(B1:B5)", ErrorValue::Div0},
            {"COUNT(A1:C1,A1:A4)", 3.0},
            {"COUNT(1,\"2\",\"x\",TRUE,#N/A)", 3.0},
        },
        wb);
}

TEST(LogicalFunctions, Table)
{
    Workbook wb;
    wb.sheets[0].setText(0, 0, QStringLiteral("x"));
    wb.sheets[0].setBool(1, 0, false);
    check(
        {
            {"IF(1>2,\"a\",\"b\")", QStringLiteral("b")},
            {"IF(2,\"a\",\"b\")", QStringLiteral("a")},
            {"IF(TRUE,,2)", 0.0},
            {"IF(FALSE,1)", false},
            {"IF(\"true\",1,2)", 1.0},
            {"IF(\"x\",1,2)", ErrorValue::Value},
            {"IF(#N/A,1,2)", ErrorValue::NA},
            {"IF(TRUE,Z99,2)", 0.0},  // an empty cell shows as 0
            {"AND(TRUE,1,2)", true},
            {"AND(TRUE,0)", false},
            {"AND(A1:A2,TRUE)", false},  // texts in cells are skipped
            {"AND(A1)", ErrorValue::Value},
            {"AND(\"x\")", ErrorValue::Value},
            {"OR(FALSE,0)", false},
            {"OR(0,1)", true},
            {"OR(1/0,TRUE)", ErrorValue::Div0},
            {"NOT(0)", true},
            {"NOT(1/0)", ErrorValue::Div0},
        },
        wb);
}

// TEXT goes through the cells' number formats (whose texts are checked
// against LibreOffice in the number-format tests), with the program's
// separators.
TEST(TextFunctions, Table)
{
    Workbook wb;
    wb.sheets[0].setNumber(0, 0, -1234.567);
    wb.sheets[0].setText(1, 0, QStringLiteral("abc"));
    check(
        {
            {"TEXT(1234.5,\"#,##0.00\")", QStringLiteral("1.234,50")},
            {"TEXT(A1,\"#,##0.00;(#,##0.00)\")", QStringLiteral("(1.234,57)")},
            {"TEXT(0.025,\"0.00%\")", QStringLiteral("2,50%")},
            {"TEXT(0,\"_-* #,##0.00_-;-* #,##0.00_-;_-* \"\"-\"\"??_-\")", QStringLiteral(" -   ")},
            {"TEXT(\"12\",\"0.0\")", QStringLiteral("12,0")},         // a text that reads as a number
            {"TEXT(A2,\"0;0;0;\"\"[\"\"@\"\"]\"\"\")", QStringLiteral("[abc]")},  // the text section
            {"TEXT(A2,\"0.00\")", QStringLiteral("abc")},
            {"TEXT(Z99,\"0.0\")", QStringLiteral("0,0")},              // an empty cell is 0
            {"TEXT(TRUE,\"0\")", QStringLiteral("TRUE")},
            {"TEXT(1/3,\"General\")", QStringLiteral("0,333333333333333")},
            {"TEXT(1/0,\"0\")", ErrorValue::Div0},
            {"TEXT(1,1/0)", ErrorValue::Div0},
            {"TEXT(5,0)", QStringLiteral("5")},                          // the code "0"
        },
        wb);
    // Numbers become text with the separators the evaluator is given.
    EXPECT_TRUE(sameValue(evaluateFormula(wb, 0, 40, 10, QStringLiteral("TEXT(1234.5,\"#,##0.00\")&\" \"&0.5"),
                                          numfmt::Separators(u'.', u',')),
                          QStringLiteral("1,234.50 0.5")));
}

} // namespace
