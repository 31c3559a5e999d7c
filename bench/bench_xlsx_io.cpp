// XLSX reader and writer on the workbooks the program carries: a report
// template is read for every report, so its read time is the one that counts.
#include "resources/workbooks/workbooks.h"
#include "sheet/xlsx/reader.h"
#include "sheet/xlsx/writer.h"
#include "sheet/xlsx/zip_archive.h"
#include <benchmark/benchmark.h>

namespace {

const workbooks::EmbeddedWorkbook& entry(int index)
{
    return workbooks::embeddedWorkbooks()[static_cast<size_t>(index)];
}

void setLabel(benchmark::State& state)
{
    state.SetLabel(entry(static_cast<int>(state.range(0))).memberName);
}

void BM_ReadXlsx(benchmark::State& state)
{
    const QByteArray bytes = sheet::writeXlsx(entry(static_cast<int>(state.range(0))).build(), nullptr);
    sheet::Workbook wb;
    QString error;
    for (auto _ : state) {
        const bool ok = sheet::readXlsx(bytes, wb, &error);
        benchmark::DoNotOptimize(ok);
    }
    setLabel(state);
}

void BM_WriteXlsx(benchmark::State& state)
{
    const sheet::Workbook wb = entry(static_cast<int>(state.range(0))).build();
    for (auto _ : state) {
        const QByteArray bytes = sheet::writeXlsx(wb, nullptr);
        benchmark::DoNotOptimize(bytes.data());
    }
    setLabel(state);
}

void BM_UnzipMember(benchmark::State& state)
{
    const QByteArray xlsx = sheet::writeXlsx(entry(static_cast<int>(state.range(0))).build(), nullptr);
    const QByteArray zip = sheet::makeSingleMemberZip(QString::fromUtf8(entry(static_cast<int>(state.range(0))).memberName), xlsx);
    for (auto _ : state) {
        auto member = sheet::readZipMember(zip, 0, nullptr);
        benchmark::DoNotOptimize(member->data.data());
    }
    setLabel(state);
}

void allWorkbooks(benchmark::internal::Benchmark* b)
{
    for (size_t i = 0; i < workbooks::embeddedWorkbooks().size(); ++i)
        b->Arg(static_cast<int64_t>(i));
}

} // namespace

BENCHMARK(BM_ReadXlsx)->Apply(allWorkbooks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteXlsx)->Apply(allWorkbooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnzipMember)->Apply(allWorkbooks)->Unit(benchmark::kMicrosecond);
