// Extra payments and the real cost of a loan: both schedules of a 420-month
// loan with 40 extra payments (each way of using them), the same with the
// savings against the schedules without them, and the CET of both systems
// with fees, IOF, insurance and the 40 payments.
#include "bench/bench_support.h"
#include "calc/cronograma.h"
#include "calc/custo_efetivo.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const calc::Emprestimo kEmprestimo{30000000, 420, 0.85};  // R$ 300.000,00

// 40 payments: 30 once, spread over the term, and 10 repeated yearly.
std::vector<calc::Amortizacao_Extra> Quarenta_Extras()
{
    std::vector<calc::Amortizacao_Extra> extras;
    for (int k = 0; k < 30; ++k)
        extras.push_back({7 + 13 * k, 50000 + 1234 * k, 0});
    for (int k = 0; k < 10; ++k)
        extras.push_back({12 + k, 20000, 12});
    return extras;
}

calc::Modo_Extra Modo(const benchmark::State& state)
{
    return state.range(0) == 0 ? calc::Modo_Extra::Reduzir_Prazo : calc::Modo_Extra::Reduzir_Parcela;
}

void BM_Cronogramas_420_40_Extras(benchmark::State& state)
{
    const auto extras = Quarenta_Extras();
    const calc::Modo_Extra modo = Modo(state);
    for (auto _ : state) {
        const calc::Cronograma price = calc::Monta_Cronograma(calc::Sistema::Price, kEmprestimo, extras, modo);
        const calc::Cronograma sac = calc::Monta_Cronograma(calc::Sistema::SAC, kEmprestimo, extras, modo);
        benchmark::DoNotOptimize(price.data());
        benchmark::DoNotOptimize(sac.data());
    }
}
BENCHMARK(BM_Cronogramas_420_40_Extras)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the screen needs after a payment is added: both schedules with and
// without the payments, and the savings of each system.
void BM_Cronogramas_E_Economia_420_40_Extras(benchmark::State& state)
{
    const auto extras = Quarenta_Extras();
    const calc::Modo_Extra modo = Modo(state);
    for (auto _ : state) {
        for (calc::Sistema s : {calc::Sistema::Price, calc::Sistema::SAC}) {
            const calc::Cronograma com = calc::Monta_Cronograma(s, kEmprestimo, extras, modo);
            const calc::Cronograma sem = calc::Monta_Cronograma(s, kEmprestimo);
            benchmark::DoNotOptimize(calc::Calcula_Economia(com, sem));
        }
    }
}
BENCHMARK(BM_Cronogramas_E_Economia_420_40_Extras)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CET_Ambos_420_40_Extras(benchmark::State& state)
{
    const auto extras = Quarenta_Extras();
    const calc::Modo_Extra modo = Modo(state);
    calc::Custos_Contrato custos;  // default IOF rates
    custos.Tarifas = 350000;
    custos.Seguro = 12000;
    for (auto _ : state) {
        for (calc::Sistema s : {calc::Sistema::Price, calc::Sistema::SAC}) {
            const calc::Custo_Efetivo c = calc::Calcula_Custo_Efetivo(s, kEmprestimo, custos, extras, modo);
            benchmark::DoNotOptimize(c.CET_Mensal);
        }
    }
}
BENCHMARK(BM_CET_Ambos_420_40_Extras)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv);
}
