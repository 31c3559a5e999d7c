// A dated comparison: both schedules on the balance one month before the
// first due date, the IOF by calendar days, the CET of each system over
// days / 365, for n = 420 with 40 extra payments, fees, IOF and insurance.
#include "calc/comparacao.h"
#include "calc/definicoes.h"

#include <benchmark/benchmark.h>

namespace {

// Arg: 0 shortens the term, 1 lowers the instalment.
void BM_Compara_Datado_420_40_Extras_CET(benchmark::State& state)
{
    calc::Restaura_Padroes();
    calc::Pedido p;
    p.vPresente = 350000;
    p.vQtde = 420;
    p.vJuros = 0.89;
    calc::Custos_Contrato custos;
    custos.Tarifas = 350000;
    custos.Seguro = 8500;
    std::vector<calc::Amortizacao_Extra> extras;
    for (int k = 0; k < 40; ++k)
        extras.push_back({1 + k * 10, 100000 + k * 1000, 0});
    // A first due date 45 days after the signing: a row 0.
    const calc::Datas_Contrato datas{QDate(2025, 1, 31), QDate(2025, 3, 17)};
    const auto modo = state.range(0) == 0 ? calc::Modo_Extra::Reduzir_Prazo : calc::Modo_Extra::Reduzir_Parcela;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::Compara_Price_SAC(p, custos, extras, modo, datas));
}
BENCHMARK(BM_Compara_Datado_420_40_Extras_CET)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
