// The Price × SAC comparison: the schedules alone (also with 40 extra
// payments), the CSV, the screen after a calculate click or after adding an
// extra payment, the report's first page in the preview, and the house
// loan's report with its extra payments to its first page and to its PDF.
#include "bench/bench_support.h"
#include "bench/primeira_pagina.h"
#include "bench/sem_dialogos.h"
#include "app/painel_comparar.h"
#include "app/tela.h"
#include "calc/comparacao.h"
#include "calc/definicoes.h"
#include "calc/cronograma.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "report/csv_comparacao.h"
#include "report/exportacao.h"
#include "report/relatorio_comparacao.h"
#include "sheet/render/page_renderer.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"
#include "widgets/page_previewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

using bench::SemDialogos;

calc::Pedido pedido(int n)
{
    calc::Pedido p;
    p.vPresente = 350000;
    p.vQtde = n;
    p.vJuros = 0.89;
    return p;
}

void BM_Tabela_Price_999(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::Monta_Cronograma(calc::Sistema::Price, {35000000, 999, 0.89}));
}
BENCHMARK(BM_Tabela_Price_999)->Unit(benchmark::kMicrosecond);

// Both schedules and their summaries.
void BM_Compara_Price_SAC_999(benchmark::State& state)
{
    const calc::Pedido p = pedido(999);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::Compara_Price_SAC(p));
}
BENCHMARK(BM_Compara_Price_SAC_999)->Unit(benchmark::kMicrosecond);

// n = 420 with 40 extra payments (30 once, 10 yearly), each way: both
// schedules with them, both without (for the savings), the summaries.
void BM_Compara_420_40_Extras(benchmark::State& state)
{
    std::vector<calc::Amortizacao_Extra> extras;
    for (int k = 0; k < 40; ++k)
        extras.push_back({1 + k * 10, 100000 + k * 1000, k % 4 == 0 ? 12 : 0});
    const auto modo = state.range(0) == 0 ? calc::Modo_Extra::Reduzir_Prazo : calc::Modo_Extra::Reduzir_Parcela;
    const calc::Pedido p = pedido(420);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::Compara_Price_SAC(p, extras, modo));
}
BENCHMARK(BM_Compara_420_40_Extras)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Csv_999(benchmark::State& state)
{
    const calc::Comparacao c = calc::Compara_Price_SAC(pedido(999));
    for (auto _ : state)
        benchmark::DoNotOptimize(report::Csv_Comparacao(c));
}
BENCHMARK(BM_Csv_999)->Unit(benchmark::kMillisecond);

app::OpcoesTela opcoes()
{
    app::OpcoesTela o;
    o.tamanho_tela = QSize(1366, 768);
    return o;
}

bool abre(app::TpTela& tela, int n)
{
    tela.resize(1366, 740);
    tela.show();
    if (!QTest::qWaitForWindowExposed(&tela))
        return false;
    tela.imComparar->click();
    tela.Lay_Comparar->edPresente_Cmp->setFloatValue(350000);
    tela.Lay_Comparar->edQtde_Cmp->setIntValue(n);
    tela.Lay_Comparar->edJuros_Cmp->setFloatValue(0.89);
    QCoreApplication::processEvents();
    return true;
}

// The calculate click until the panel (summary, chart, table) is painted.
void tela_atualizada(benchmark::State& state, int n)
{
    SemDialogos dialogos;
    app::TpTela tela(dialogos, opcoes());
    if (!abre(tela, n))
        state.SkipWithError("window not exposed");
    for (auto _ : state) {
        tela.btAnalisarClick();
        tela.Lay_Comparar->repaint();
    }
    if (dialogos.mostrados || !tela.Lay_Comparar->Comparacao())
        state.SkipWithError("no comparison");
}
void BM_Calcular_Tela_420(benchmark::State& state) { tela_atualizada(state, 420); }
void BM_Calcular_Tela_999(benchmark::State& state) { tela_atualizada(state, 999); }
BENCHMARK(BM_Calcular_Tela_420)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Calcular_Tela_999)->Unit(benchmark::kMillisecond)->UseRealTime();

// With the comparison of n = 420 shown and 39 extra payments in the list,
// the click that adds the 40th until the panel is painted again (both
// schedules with the payments and without, the summary, chart and table).
// Taking it out again is not timed.
void BM_Inclui_Extra_Tela_420(benchmark::State& state)
{
    SemDialogos dialogos;
    app::TpTela tela(dialogos, opcoes());
    if (!abre(tela, 420))
        state.SkipWithError("window not exposed");
    app::PainelComparar& p = *tela.Lay_Comparar;
    for (int k = 0; k < 39; ++k)
        p.Inclui_Extra({1 + k * 10, 100000 + k * 1000, k % 3 == 0 ? 12 : 0});
    tela.btAnalisarClick();
    p.edExtraMes_Cmp->setIntValue(200);
    p.edExtraValor_Cmp->setFloatValue(25000);
    p.edExtraCada_Cmp->setIntValue(0);
    for (auto _ : state) {
        p.btExtraIncluir_Cmp->click();
        p.repaint();
        state.PauseTiming();
        p.tbExtras_Cmp->selectRow(p.tbExtras_Cmp->rowCount() - 1);
        p.Exclui_Extra();
        state.ResumeTiming();
    }
    if (dialogos.mostrados || !p.Comparacao() || p.Extras().size() != 39)
        state.SkipWithError("no comparison with the payments");
}
BENCHMARK(BM_Inclui_Extra_Tela_420)->Unit(benchmark::kMillisecond)->UseRealTime();

// The report button to the first page painted: the report is made on the
// way, since a calculation leaves it to be asked for.
void BM_Relatorio_Ate_Primeira_Pagina_999(benchmark::State& state)
{
    SemDialogos dialogos;
    app::TpTela tela(dialogos, opcoes());
    if (!abre(tela, 999))
        state.SkipWithError("window not exposed");
    widgets::PagePreviewer* preview = tela.FlexCelPreviewer1;
    bool pintada = false;
    QObject::connect(preview, &widgets::PagePreviewer::pagesPainted, [&] { pintada = true; });
    for (auto _ : state) {
        if (tela.Lay_Analise->isVisible())
            tela.btBackClick();
        tela.btAnalisarClick();
        QCoreApplication::processEvents();
        bench::Mede_Primeira_Pagina(state, tela, pintada);
    }
    state.counters["paginas"] = preview->pagesInView().size();
}
BENCHMARK(BM_Relatorio_Ate_Primeira_Pagina_999)->Unit(benchmark::kMillisecond)->UseManualTime();

// The house loan: R$ 400.000,00 over 420 months at 0,79 % a month, with
// nine FGTS payments of R$ 20.000,00 (months 24, 48, … 216) lowering the
// instalment, so that the report has its Extra columns.
calc::Pedido pedido_casa()
{
    calc::Pedido p;
    p.vPresente = 400000;
    p.vQtde = 420;
    p.vJuros = 0.79;
    return p;
}

std::vector<calc::Amortizacao_Extra> fgts()
{
    std::vector<calc::Amortizacao_Extra> extras;
    for (int k = 1; k <= 9; ++k)
        extras.push_back({24 * k, 2000000, 0});
    return extras;
}

// The report button to the first page painted, with the house loan shown.
void BM_Relatorio_Casa_Ate_Primeira_Pagina(benchmark::State& state)
{
    SemDialogos dialogos;
    app::TpTela tela(dialogos, opcoes());
    if (!abre(tela, 420))
        state.SkipWithError("window not exposed");
    app::PainelComparar& p = *tela.Lay_Comparar;
    p.edPresente_Cmp->setFloatValue(400000);
    p.edJuros_Cmp->setFloatValue(0.79);
    p.rbReduzParcela_Cmp->click();
    for (const calc::Amortizacao_Extra& x : fgts())
        p.Inclui_Extra(x);
    widgets::PagePreviewer* preview = tela.FlexCelPreviewer1;
    bool pintada = false;
    QObject::connect(preview, &widgets::PagePreviewer::pagesPainted, [&] { pintada = true; });
    for (auto _ : state) {
        if (tela.Lay_Analise->isVisible())
            tela.btBackClick();
        tela.btAnalisarClick();
        QCoreApplication::processEvents();
        bench::Mede_Primeira_Pagina(state, tela, pintada);
    }
    if (dialogos.mostrados || !p.Comparacao() || p.Comparacao()->extras.size() != 9)
        state.SkipWithError("no comparison with the payments");
    state.counters["paginas"] = preview->pagesInView().size();
}
BENCHMARK(BM_Relatorio_Casa_Ate_Primeira_Pagina)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same report made from the comparison, laid out and written as a PDF
// in memory: what the PDF export does before it writes the file.
void BM_Relatorio_Casa_Pdf(benchmark::State& state)
{
    calc::Restaura_Padroes();
    calc::Ret_VLR(0);
    calc::Ret_PER(0);
    const QString moeda = calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache);
    const QString percentual = calc::Formato_Percentual(calc::Formato_Percentual_Cache);
    const std::vector<calc::Amortizacao_Extra> extras = fgts();
    const calc::Comparacao c = calc::Compara_Price_SAC(pedido_casa(), extras, calc::Modo_Extra::Reduzir_Parcela);
    qint64 bytes = 0;
    int paginas = 0;
    for (auto _ : state) {
        sheet::Workbook buffer, relatorio;
        sheet::ReportEngine motor;
        if (!report::Gera_Relatorio_Comparacao(c, moeda, percentual, buffer, relatorio, motor).ok) {
            state.SkipWithError("no report");
            break;
        }
        sheet::render::PageRenderer r;
        r.setWorkbook(&relatorio);
        QString erro;
        const QByteArray pdf = report::Gera_Pdf(r, report::Propriedades_Pdf(), &erro);
        bytes = pdf.size();
        paginas = r.pageCount();
    }
    if (bytes == 0)
        state.SkipWithError("no PDF");
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_Relatorio_Casa_Pdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const bench::FreshUser usuario;
    QApplication aplicacao(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
