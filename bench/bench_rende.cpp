// The savings comparison's whole calculation for four products over 40 years
// with monthly deposits (about 10 000 business days, 480 deposits, 480 month
// rows each): checks, calendar, deposits, every product's month rows with
// their taxes, the rates and the sentence. Also the business-day calendar of
// those 40 years alone.
#include "calc/calendario.h"
#include "calc/rende.h"

#include <benchmark/benchmark.h>

namespace {

calc::Entrada_Rende quarentaAnos()
{
    calc::Entrada_Rende e;
    e.Inicial = 2000000;
    e.Aporte = 100000;
    e.Inicio = QDate(2025, 3, 31);
    e.Fim = QDate(2065, 3, 31);
    e.Indices = {10.65, 10.75, 0.08, 4.5};
    e.Produtos = {calc::Produto_Plano{calc::Produto_Rende::Poupanca, 0, 0},
                  calc::Produto_Plano{calc::Produto_Rende::CDB, 110, 0.2},
                  calc::Produto_Plano{calc::Produto_Rende::LCI, 92, 0},
                  calc::Produto_Plano{calc::Produto_Rende::IPCA, 6, 0.2}};
    return e;
}

void BM_Rende_Quatro_Produtos_40_Anos(benchmark::State& state)
{
    const calc::Entrada_Rende e = quarentaAnos();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&e);
        benchmark::DoNotOptimize(calc::Calcula_Rende(e));
    }
}
BENCHMARK(BM_Rende_Quatro_Produtos_40_Anos)->Unit(benchmark::kMillisecond);

void BM_Dias_Uteis_40_Anos(benchmark::State& state)
{
    const QDate inicio(2025, 3, 31), fim(2065, 3, 31);
    for (auto _ : state) {
        const calc::Dias_Uteis uteis(inicio, fim);
        benchmark::DoNotOptimize(uteis.Antes(fim));
    }
}
BENCHMARK(BM_Dias_Uteis_40_Anos)->Unit(benchmark::kMicrosecond);

} // namespace
