// The rate hidden in an instalment plan: one solution for 999 payments, with
// the first one today and one month from now, at a usual rate, a negative one
// and an extreme one; and the whole calculation of "À vista ou parcelado?".
#include "calc/avista.h"
#include "calc/taxa_fluxo.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// 999 payments of 10 against a cash value; arg 0: first payment in a month,
// 1: first payment today.
void BM_Taxa_Fluxo_999(benchmark::State& state, double hoje)
{
    const bool no_ato = state.range(0) == 1;
    std::vector<double> fluxos(no_ato ? 999 : 1000, 10.0);
    if (!no_ato)
        fluxos[0] = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fluxos.data());
        benchmark::DoNotOptimize(calc::Taxa_Fluxo(hoje, fluxos));
    }
}
BENCHMARK_CAPTURE(BM_Taxa_Fluxo_999, usual, 5000.0)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Taxa_Fluxo_999, negativa, 12000.0)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Taxa_Fluxo_999, extrema, 0.01)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The screen's whole calculation for 999 instalments of R$ 10,00 against
// R$ 5.000,00: the checks, the rate, its yearly equivalent, the value today at
// 0,5 % a month and the verdict.
void BM_Calcula_Avista_999(benchmark::State& state)
{
    calc::Entrada_Avista e{500000, 999, 1000, state.range(0) == 1, 0.5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(&e);
        benchmark::DoNotOptimize(calc::Verifica_Avista(e).recusada());
        benchmark::DoNotOptimize(calc::Calcula_Avista(e));
    }
}
BENCHMARK(BM_Calcula_Avista_999)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
