// Calculator work: one compound-interest request through the calculation
// workbook, loading each embedded workbook, and the SAC schedule of 999
// instalments.
#include "bench/bench_support.h"
#include "calc/calculo_core.h"
#include "calc/sac.h"
#include "report/template_loader.h"
#include "resources/workbooks/embedded.h"
#include "resources/workbooks/workbooks.h"

#include <benchmark/benchmark.h>

namespace {

// A request as the solver makes it: write the five inputs, recalculate the
// whole workbook, read the case of the code.
void BM_Pedido_Juros_Compostos(benchmark::State& state)
{
    sheet::Workbook wXLS;
    QString aviso;
    if (!report::Prepara_Template(embedded::Texto_Workbook(QStringLiteral("Core.xlsx")), wXLS, &aviso)) {
        state.SkipWithError(qPrintable(aviso));
        return;
    }
    calc::CalculoCore core(wXLS);
    calc::Pedido p;
    p.Tipo_Calculo = calc::Financiamento;
    p.Codigo_Calculo = static_cast<int>(state.range(0));
    for (auto _ : state) {
        p.vPresente = 10000;
        p.vQtde = 24;
        p.vJuros = 2;
        p.vParcela = 1000;
        p.vFuturo = 30000;
        core.Escreve_Entradas(p);
        core.Recalcula();
        benchmark::DoNotOptimize(core.Le_Resultados(p));
    }
}
BENCHMARK(BM_Pedido_Juros_Compostos)->Arg(28)->Arg(26)->Unit(benchmark::kMicrosecond);

void BM_Prepara_Template(benchmark::State& state, const char* membro)
{
    const QString texto = embedded::Texto_Workbook(QString::fromUtf8(membro));
    sheet::Workbook wb;
    for (auto _ : state) {
        QString aviso;
        if (!report::Prepara_Template(texto, wb, &aviso)) {
            state.SkipWithError(qPrintable(aviso));
            break;
        }
        benchmark::DoNotOptimize(wb.sheets.data());
    }
}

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

int main(int argc, char** argv)
{
    for (const workbooks::EmbeddedWorkbook& w : workbooks::embeddedWorkbooks())
        benchmark::RegisterBenchmark((std::string("BM_Prepara_Template/") + w.memberName).c_str(),
                                     BM_Prepara_Template, w.memberName)
            ->Unit(benchmark::kMicrosecond);
    return bench::runBenchmarks(argc, argv);
}
