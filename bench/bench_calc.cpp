// Calculator work: the SAC schedule of 999 instalments.
#include "calc/sac.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Tabela_SAC_999(benchmark::State& state)
{
    calc::Pedido p;
    p.Tipo_Calculo = calc::SAC;
    p.vPresente = 250000;
    p.vQtde = 999;
    p.vJuros = 0.85;
    calc::TabelaSAC tabela;
    for (auto _ : state) {
        calc::Monta_Tabela_SAC(p, tabela);
        benchmark::DoNotOptimize(tabela.registros().data());
    }
}
BENCHMARK(BM_Tabela_SAC_999)->Unit(benchmark::kMicrosecond);

} // namespace
