// Number formats: what one money or percentage text costs.
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "sheet/numfmt/numfmt.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

using namespace sheet::numfmt;

const QString kMoeda =
    QStringLiteral(R"(_-\R\$\ * ###,###,##0.00_-;\-\R\$\ * ###,###,##0.00_-;_-\R\$\ * "-"??_-;_-@_-)");
const QString kPercentual = QStringLiteral("##0.000%");
const Separators kBrazil(u',', u'.');

// The accounting money format of the report cells, from the cache.
void BM_Numfmt_Moeda(benchmark::State& state)
{
    double v = 1234.56;
    for (auto _ : state) {
        Result r = format(kMoeda, v, kBrazil);
        benchmark::DoNotOptimize(r);
        v += 0.01;
    }
}
BENCHMARK(BM_Numfmt_Moeda);

void BM_Numfmt_Percentual(benchmark::State& state)
{
    double v = 0.015;
    for (auto _ : state) {
        Result r = format(kPercentual, v, kBrazil);
        benchmark::DoNotOptimize(r);
        v += 1e-6;
    }
}
BENCHMARK(BM_Numfmt_Percentual);

// The window's texts: mask, regional separators and the engine.
void BM_Ret_VLR(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    double v = 1234.56;
    for (auto _ : state) {
        QString t = calc::Ret_VLR(v);
        benchmark::DoNotOptimize(t);
        v += 0.01;
    }
}
BENCHMARK(BM_Ret_VLR);

void BM_Ret_PER(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    double v = 1.5;
    for (auto _ : state) {
        QString t = calc::Ret_PER(v);
        benchmark::DoNotOptimize(t);
        v += 1e-4;
    }
}
BENCHMARK(BM_Ret_PER);

// Reading the money code without the cache: what the first use of a code costs.
void BM_Numfmt_Compila_Moeda(benchmark::State& state)
{
    for (auto _ : state) {
        CompiledFormat f(kMoeda);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_Numfmt_Compila_Moeda);

} // namespace
