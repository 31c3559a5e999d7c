// Recalculation: dependency order, cycles, failures, and the calculation
// workbook's reference values.
#include "resources/workbooks/core_workbook.h"
#include "sheet/formula/calculator.h"
#include "sheet/formula/functions_financial.h"
#include "test_formula_support.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace sheet;
using sheet::testing::sameValue;

namespace {

Value valueAt(const Workbook& wb, const char* name, int sheet = 0)
{
    const auto ref = parseCellName(QString::fromLatin1(name));
    return wb.sheet(sheet).value(ref->row, ref->col);
}

void setFormula(Workbook& wb, const char* name, const char* formula, int sheet = 0)
{
    const auto ref = parseCellName(QString::fromLatin1(name));
    wb.sheet(sheet).setFormula(ref->row, ref->col, QString::fromUtf8(formula));
}

TEST(Calculator, ChainWrittenOutOfOrderIsEvaluatedInDependencyOrder)
{
    Workbook wb;
    wb.sheets.emplace_back(QStringLiteral("Outra"));
    // Each formula reads one written after it (or on another sheet, or through a range).
    setFormula(wb, "A1", "A2+1");
    setFormula(wb, "A2", "A3*2");
    setFormula(wb, "A3", "Outra!B7-1");
    setFormula(wb, "B7", "SUM(Sheet1!C1:C3)", 1);
    setFormula(wb, "C1", "SUM($5:$5)");
    wb.sheet(0).setNumber(2, 2, 10);     // C3
    setFormula(wb, "D5", "E5*2");
    wb.sheet(0).setNumber(4, 4, 3);      // E5

    Calculator calc(wb);
    EXPECT_EQ(calc.formulaCount(), 6);
    EXPECT_FALSE(calc.hasCycles());
    calc.recalculate();
    // C1 = D5 + E5 = 9, B7 = 19, A3 = 18, A2 = 36, A1 = 37
    EXPECT_TRUE(sameValue(valueAt(wb, "C1"), 9.0));
    EXPECT_TRUE(sameValue(valueAt(wb, "B7", 1), 19.0));
    EXPECT_TRUE(sameValue(valueAt(wb, "A1"), 37.0));

    // New constants need no rebuild.
    wb.sheet(0).setNumber(4, 4, 4);  // E5
    calc.recalculate();
    EXPECT_TRUE(sameValue(valueAt(wb, "A1"), 43.0));
}

TEST(Calculator, FormulasAreCompiledOnceAndRecompiledWhenChanged)
{
    Workbook wb;
    setFormula(wb, "A1", "1+1");
    Calculator calc(wb);
    const auto first = wb.sheet(0).find(0, 0)->compiled;
    ASSERT_TRUE(first);
    calc.rebuild();
    EXPECT_EQ(wb.sheet(0).find(0, 0)->compiled, first);  // kept

    // A text changed behind the model's back is noticed as well.
    wb.sheet(0).cell(0, 0).formula = QStringLiteral("2+2");
    calc.rebuild();
    calc.recalculate();
    EXPECT_NE(wb.sheet(0).find(0, 0)->compiled, first);
    EXPECT_TRUE(sameValue(valueAt(wb, "A1"), 4.0));
}

TEST(Calculator, SheetsAddedOrMovedAreNoticedOnRebuild)
{
    Workbook wb;
    wb.sheets.emplace_back(QStringLiteral("Outra"));
    wb.sheet(1).setNumber(0, 0, 21);
    setFormula(wb, "A1", "Outra!A1*2");
    setFormula(wb, "A2", "Nova!A1");
    Calculator calc(wb);
    calc.recalculate();
    EXPECT_TRUE(sameValue(valueAt(wb, "A1"), 42.0));
    EXPECT_TRUE(sameValue(valueAt(wb, "A2"), ErrorValue::Ref));

    // "Nova" comes in before "Outra", which moves to the third place.
    wb.sheets.insert(wb.sheets.begin() + 1, Worksheet(QStringLiteral("Nova")));
    wb.sheet(1).setNumber(0, 0, 5);
    calc.rebuild();
    calc.recalculate();
    EXPECT_TRUE(sameValue(valueAt(wb, "A1"), 42.0));
    EXPECT_TRUE(sameValue(valueAt(wb, "A2"), 5.0));
}

TEST(Calculator, UnreadableFormulaGetsAnErrorAndOthersGoOn)
{
    Workbook wb;
    setFormula(wb, "A1", "1+");
    setFormula(wb, "A2", "NOSUCH(1)");
    setFormula(wb, "A3", "PMT(1)");
    setFormula(wb, "A4", "A1+1");
    setFormula(wb, "A5", "2*3");
    recalculate(wb);
    EXPECT_TRUE(sameValue(valueAt(wb, "A1"), ErrorValue::Name));
    EXPECT_TRUE(sameValue(valueAt(wb, "A2"), ErrorValue::Name));
    EXPECT_TRUE(sameValue(valueAt(wb, "A3"), ErrorValue::Value));
    EXPECT_TRUE(sameValue(valueAt(wb, "A4"), ErrorValue::Name));
    EXPECT_TRUE(sameValue(valueAt(wb, "A5"), 6.0));
}

TEST(Calculator, CycleWithoutIterationIsAnError)
{
    Workbook wb;
    wb.calc.iterate = false;
    setFormula(wb, "A1", "B1+1");
    setFormula(wb, "B1", "A1+1");
    setFormula(wb, "C1", "A1*2");  // reads the cycle
    setFormula(wb, "D1", "D1");    // reads itself
    setFormula(wb, "E1", "3");
    Calculator calc(wb);
    EXPECT_TRUE(calc.hasCycles());
    calc.recalculate();
    for (const char* name : {"A1", "B1", "C1", "D1"})
        EXPECT_TRUE(sameValue(valueAt(wb, name), ErrorValue::Ref)) << name;
    EXPECT_TRUE(sameValue(valueAt(wb, "E1"), 3.0));
}

TEST(Calculator, CycleWithIterationSettlesOrStopsAtTheCount)
{
    Workbook wb;
    wb.calc.iterate = true;
    wb.calc.iterateCount = 100;
    wb.calc.iterateDelta = 1e-9;
    setFormula(wb, "A1", "0.5*A1+1");         // settles at 2
    setFormula(wb, "B2", "(B3+2/B3)/2");      // Newton's steps towards √2 ...
    setFormula(wb, "B3", "B2");
    wb.sheet(0).cell(2, 1).value = 1.0;       // ... from the value B3 holds
    setFormula(wb, "C1", "A1*10");           // after the cycle it reads
    Calculator(wb).recalculate();
    EXPECT_TRUE(sameValue(valueAt(wb, "A1"), 2.0, 1e-8));
    EXPECT_TRUE(sameValue(valueAt(wb, "B2"), std::sqrt(2.0), 1e-12));
    EXPECT_TRUE(sameValue(valueAt(wb, "C1"), 20.0, 1e-8));

    Workbook counting;
    counting.calc.iterate = true;
    counting.calc.iterateCount = 10;
    setFormula(counting, "A1", "A1+1");  // never settles: stops after 10 passes
    Calculator(counting).recalculate();
    EXPECT_TRUE(sameValue(valueAt(counting, "A1"), 10.0));
}

// The calculation workbook with its stored inputs (PV 10000, n 24, i 0.02,
// PMT 1000, FV 30000) against values confirmed with another spreadsheet
// program, each to the decimals given.
TEST(Calculator, CalculationWorkbookReferenceValues)
{
    struct Expected {
        int row;  // one-based row of column B
        double value;
        int decimals;
    };
    const Expected expected[] = {
        {12, 528.71, 2},    {13, 16084.37, 2},  {14, 0.052871, 6},   {20, 0.086278, 6},  {29, 0.046839, 6},
        {37, 11.2684, 4},   {46, 55.4781, 4},   {56, 18913.93, 2},   {60, 30421.86, 2},  {68, 986.13, 2},
        {76, 0.018854, 6},  {84, 23.7344, 4},   {96, -14337.49, 2},  {104, -457.42, 2},  {110, 37565.57, 2},
        {128, 457.42, 2},   {138, -262.28, 2},  {143, 14.5275, 4},   {151, 0.117544, 6}, {22, 72875.92, 2},
        {30, 702.59, 2},    {40, 12500, 2},     {48, 300, 2},        {65, 18651.64, 2},  {74, 19161.84, 2},
        {83, 18750, 2},
    };
    Workbook wb = workbooks::buildCoreWorkbook();
    Calculator calc(wb);
    EXPECT_FALSE(calc.hasCycles());
    calc.recalculate();
    for (const Expected& e : expected) {
        const Value v = wb.sheet(0).value(e.row - 1, 1);
        ASSERT_TRUE(isNumber(v)) << "B" << e.row << ": " << sheet::testing::describe(v);
        EXPECT_NEAR(std::get<double>(v), e.value, 0.5 * std::pow(10.0, -e.decimals)) << "B" << e.row;
    }
}

TEST(Calculator, CalculationWorkbookFollowsNewInputsAndReportsNoAnswer)
{
    Workbook wb = workbooks::buildCoreWorkbook();
    Calculator calc(wb);
    Worksheet& core = wb.sheet(0);
    core.setNumber(1, 1, 250000);  // PV
    core.setNumber(2, 1, 999);     // n
    core.setNumber(3, 1, 0.0085);  // i
    core.setNumber(4, 1, 100);     // PMT: does not even pay the interest
    core.setNumber(5, 1, 0);       // FV
    calc.recalculate();
    EXPECT_TRUE(sameValue(core.value(11, 1), -finance::pmt(0.0085, 999, 250000), 1e-14));  // B12
    EXPECT_TRUE(sameValue(core.value(36, 1), ErrorValue::Num));  // B37: NPER has no answer
    EXPECT_TRUE(sameValue(core.value(40, 1), ErrorValue::Num));  // B41 reads B37
    EXPECT_TRUE(sameValue(core.value(45, 1), ErrorValue::Num));  // B46: PDURATION of FV 0
    // B20: 999 payments of 100 repay 250000 only at a negative rate.
    const Value rate = core.value(19, 1);
    ASSERT_TRUE(isNumber(rate));
    EXPECT_LT(std::get<double>(rate), 0.0);
    EXPECT_NEAR(finance::pv(std::get<double>(rate), 999, -100), 250000, 1e-6);
}

} // namespace
