// The report stage from the embedded template to the finished workbook.
#include "calc/sac.h"
#include "report/relatorio.h"
#include "resources/workbooks/templates.h"
#include "sheet/fill/report_engine.h"
#include "tests/report/pedido_exemplo.h"
#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

using relatorio_teste::pedido;

struct Janela {
    sheet::Workbook wBuffer_XLS, wRelatorio_XLS;
    sheet::ReportEngine wRelatorio;
    calc::TabelaSAC tbSAC;
};

void BM_RelatorioFinanciamento(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Janela j;
    const calc::Pedido p = pedido(calc::Financiamento, 28, 10000, 24, 2, 528.71, 16084.37, 0.0528711);
    for (auto _ : state) {
        const auto r = report::Gera_Relatorio(p, nullptr, j.tbSAC, j.wBuffer_XLS, j.wRelatorio_XLS, j.wRelatorio);
        if (!r.ok)
            state.SkipWithError("report failed");
        benchmark::DoNotOptimize(j.wRelatorio_XLS);
    }
}
BENCHMARK(BM_RelatorioFinanciamento)->Unit(benchmark::kMillisecond);

void BM_RelatorioSAC999(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Janela j;
    calc::Pedido p = pedido(calc::SAC, 28, 1000000, 999, 1, 0, 0, 0);
    calc::Monta_Tabela_SAC(p, j.tbSAC);
    for (auto _ : state) {
        const auto r = report::Gera_Relatorio(p, nullptr, j.tbSAC, j.wBuffer_XLS, j.wRelatorio_XLS, j.wRelatorio);
        if (!r.ok)
            state.SkipWithError("report failed");
        benchmark::DoNotOptimize(j.wRelatorio_XLS);
    }
}
BENCHMARK(BM_RelatorioSAC999)->Unit(benchmark::kMillisecond);

// The filler alone on the SAC template: a band of n records and the tags,
// from 100 to 100 000 records. Its time must grow linearly with n: the time
// per record (1 / items_per_second) stays within a factor of 2.
class Registros : public sheet::ReportTable {
public:
    explicit Registros(int n) : n_(n) {}
    QStringList fields() const override { return {"Numero", "Valor", "Juros_Parcela", "Amortizacao", "Saldo_Devedor"}; }
    int rowCount() const override { return n_; }
    sheet::Value value(int row, int field) const override { return double(row * 5 + field); }

private:
    int n_;
};

void BM_PreencheBanda(benchmark::State& state)
{
    const sheet::Workbook modelo = workbooks::buildTemplateSAC();
    sheet::ReportEngine motor;
    motor.setTable("SAC", std::make_shared<Registros>(static_cast<int>(state.range(0))));
    // One untimed run first: the figures are those of a report that follows
    // another, as in the program, not of the process's first use of memory.
    {
        sheet::Workbook wb = modelo;
        motor.run(wb);
    }
    for (auto _ : state) {
        state.PauseTiming();
        sheet::Workbook wb = modelo;
        state.ResumeTiming();
        motor.run(wb);
        benchmark::DoNotOptimize(wb);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PreencheBanda)->Arg(100)->Arg(999)->Arg(9999)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
