// The formula evaluator on the calculation workbook.
#include "resources/workbooks/core_workbook.h"
#include "sheet/formula/calculator.h"
#include "sheet/formula/refs.h"

#include <benchmark/benchmark.h>

namespace {

struct Inputs {
    double pv, n, i, pmt, fv;
};

void writeInputs(sheet::Worksheet& core, const Inputs& in)
{
    core.setNumber(1, 1, in.pv);
    core.setNumber(2, 1, in.n);
    core.setNumber(3, 1, in.i);
    core.setNumber(4, 1, in.pmt);
    core.setNumber(5, 1, in.fv);
}

double readNumber(const sheet::Worksheet& core, int row)
{
    const sheet::Cell* c = core.find(row, 1);
    return c && sheet::isNumber(c->value) ? std::get<double>(c->value) : 0.0;
}

// One request: the five inputs written, the whole workbook recalculated, the
// case of code 26 (rate and future value of a financing) read. The inputs
// go round three requests so nothing is left over from the last one; the
// last two leave values at 0, as unknown values are, so that several RATE,
// NPER and PDURATION cells have no answer.
void BM_CompoundInterestRequest(benchmark::State& state)
{
    sheet::Workbook wb = workbooks::buildCoreWorkbook();
    sheet::Calculator calc(wb);
    sheet::Worksheet& core = wb.sheet(0);
    const Inputs requests[3] = {
        {10000, 24, 0.02, 1000, 30000}, {250000, 360, 0.0085, 2500, 0}, {10000, 24, 0.02, 0, 0}};
    int k = 0;
    for (auto _ : state) {
        writeInputs(core, requests[k]);
        k = (k + 1) % 3;
        calc.recalculate();
        benchmark::DoNotOptimize(readNumber(core, 19) + readNumber(core, 21) + readNumber(core, 22));
    }
    state.counters["formulas"] = calc.formulaCount();
}
BENCHMARK(BM_CompoundInterestRequest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same through the convenience function, which orders the formulas anew
// on every call (their compiled form is kept in the cells).
void BM_CompoundInterestRequestWithoutCalculator(benchmark::State& state)
{
    sheet::Workbook wb = workbooks::buildCoreWorkbook();
    sheet::recalculate(wb);
    sheet::Worksheet& core = wb.sheet(0);
    for (auto _ : state) {
        writeInputs(core, {10000, 24, 0.02, 1000, 30000});
        sheet::recalculate(wb);
        benchmark::DoNotOptimize(readNumber(core, 19));
    }
}
BENCHMARK(BM_CompoundInterestRequestWithoutCalculator)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Compiling every formula of the workbook and ordering them: once at start-up.
void BM_CalculatorFromScratch(benchmark::State& state)
{
    const sheet::Workbook original = workbooks::buildCoreWorkbook();
    for (auto _ : state) {
        state.PauseTiming();
        sheet::Workbook wb = original;
        state.ResumeTiming();
        sheet::Calculator calc(wb);
        benchmark::DoNotOptimize(calc.formulaCount());
    }
}
BENCHMARK(BM_CalculatorFromScratch)->Unit(benchmark::kMicrosecond);

// Reference rewriting as the report filler does it once per band row.
void BM_ShiftFormulaForInsertedRows(benchmark::State& state)
{
    const QString formula = QStringLiteral("SUM(E11:H12)");
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet::shiftFormulaForInsertedRows(formula, 11, 998));
}
BENCHMARK(BM_ShiftFormulaForInsertedRows);

void BM_OffsetFormula(benchmark::State& state)
{
    const QString formula = QStringLiteral("MOD($B11,2)=0");
    int row = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet::offsetFormula(formula, ++row % 999, 0));
}
BENCHMARK(BM_OffsetFormula);

} // namespace
