// The house loan: both schedules of a 420-month loan with TR, insurance, a
// fee and 20 extra payments (each way of using them), and the whole result
// the screen shows (both schedules, totals, CET by calendar days, minimum
// income and the most the income can borrow).
#include "bench/bench_support.h"
#include "calc/imovel.h"

#include <benchmark/benchmark.h>

namespace {

calc::Dados_Imovel Dados(const benchmark::State& state)
{
    calc::Dados_Imovel d;
    d.Imovel = 75000000;   // R$ 750.000,00
    d.Entrada = 15000000;
    d.FGTS = 3000000;
    d.Prazo = 420;
    d.Juros_Anual = 11.29;
    d.TR = 0.05;
    d.MIP = 0.018;
    d.DFI = 0.0035;
    d.Taxa_Adm = 2500;
    d.Renda = 2500000;
    d.Contrato = QDate(2025, 1, 31);
    d.Primeiro_Vencimento = QDate(2025, 3, 15);
    d.Modo = state.range(0) == 0 ? calc::Modo_Extra::Reduzir_Prazo : calc::Modo_Extra::Reduzir_Parcela;
    // 20 payments: the FGTS every 24 months from month 24 (16 of them in
    // 420 months, fewer once the term shortens) and 4 once.
    d.Extras.push_back({24, 1500000, 24});
    for (int k = 0; k < 4; ++k)
        d.Extras.push_back({30 + 50 * k, 500000, 0});
    return d;
}

void BM_Imovel_Cronogramas_420_20_Extras(benchmark::State& state)
{
    const calc::Dados_Imovel d = Dados(state);
    for (auto _ : state) {
        auto price = calc::Monta_Cronograma_Imovel(calc::Sistema::Price, d);
        auto sac = calc::Monta_Cronograma_Imovel(calc::Sistema::SAC, d);
        benchmark::DoNotOptimize(price->data());
        benchmark::DoNotOptimize(sac->data());
    }
}
BENCHMARK(BM_Imovel_Cronogramas_420_20_Extras)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Imovel_Calculo_Completo_420_20_Extras(benchmark::State& state)
{
    const calc::Dados_Imovel d = Dados(state);
    for (auto _ : state) {
        const calc::Financiamento_Imovel f = calc::Calcula_Imovel(d);
        benchmark::DoNotOptimize(f.resumo_sac.CET_Anual);
    }
}
BENCHMARK(BM_Imovel_Calculo_Completo_420_20_Extras)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv);
}
