// The house loan's report over 420 months (TR, both insurances, a fee and
// the FGTS every 24 months, so that the extra payments' columns show): the
// report button to the preview's first painted page, and the report made
// from the result, laid out and written as a PDF in memory.
#include "bench/bench_support.h"
#include "bench/primeira_pagina.h"
#include "bench/sem_dialogos.h"
#include "app/caixa_extras.h"
#include "app/painel_imovel.h"
#include "app/tela.h"
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "calc/imovel.h"
#include "report/exportacao.h"
#include "report/relatorio_imovel.h"
#include "sheet/render/page_renderer.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"
#include "widgets/page_previewer.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

using bench::SemDialogos;

// R$ 750.000,00 less R$ 150.000,00 and R$ 30.000,00 of FGTS over 420 months
// at 11,29 % a year, TR 0,05 %, MIP 0,018 %, DFI 0,0035 %, R$ 25,00 a month,
// and R$ 15.000,00 of FGTS every 24 months lowering the instalment.
constexpr calc::Amortizacao_Extra kFGTS{24, 1500000, 24};

void preenche(app::PainelImovel& p)
{
    p.edImovel_Imob->setFloatValue(750000);
    p.edEntrada_Imob->setFloatValue(150000);
    p.edFGTS_Imob->setFloatValue(30000);
    p.edQtde_Imob->setIntValue(420);
    p.edJuros_Imob->setFloatValue(11.29);
    p.edTR_Imob->setFloatValue(0.05);
    p.edMIP_Imob->setFloatValue(0.018);
    p.edDFI_Imob->setFloatValue(0.0035);
    p.edTaxaAdm_Imob->setFloatValue(25);
    p.edRenda_Imob->setFloatValue(25000);
    p.edContrato_Imob->setText(QStringLiteral("31/01/2025"));
    p.edVencimento_Imob->setText(QStringLiteral("15/03/2025"));
    p.Caixa_Extras().rbReduzParcela->click();
    p.Caixa_Extras().Inclui_Extra(kFGTS);
}

// The window at 1366 × 768 with the house loan screen open and the loan
// typed; false when the window could not be shown.
bool abre(app::TpTela& tela)
{
    tela.resize(1366, 740);
    tela.show();
    if (!QTest::qWaitForWindowExposed(&tela))
        return false;
    tela.findChild<widgets::ImageButton*>(QStringLiteral("imImovel"))->click();
    preenche(*tela.findChild<app::PainelImovel*>(QStringLiteral("Lay_Imovel")));
    QCoreApplication::processEvents();
    return true;
}

app::OpcoesTela opcoes()
{
    app::OpcoesTela o;
    o.tamanho_tela = QSize(1366, 768);
    return o;
}

// The report button to the first page painted: the report is made on the
// way, since a calculation leaves it to be asked for.
void BM_Relatorio_Imovel_Ate_Primeira_Pagina_420(benchmark::State& state)
{
    SemDialogos dialogos;
    app::TpTela tela(dialogos, opcoes());
    if (!abre(tela)) {
        state.SkipWithError("window not exposed");
        return;
    }
    const auto& p = *tela.findChild<app::PainelImovel*>(QStringLiteral("Lay_Imovel"));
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
    if (dialogos.mostrados || !p.Financiamento() || !p.Financiamento()->Com_Extras())
        state.SkipWithError("no loan with the payments");
    state.counters["paginas"] = preview->pagesInView().size();
}
BENCHMARK(BM_Relatorio_Imovel_Ate_Primeira_Pagina_420)->Unit(benchmark::kMillisecond)->UseManualTime();

// The report of the loan the screen calculated, made, laid out and written
// as a PDF in memory: what the PDF export does before it writes the file.
void BM_Relatorio_Imovel_Pdf_420(benchmark::State& state)
{
    SemDialogos dialogos;
    app::TpTela tela(dialogos, opcoes());
    if (!abre(tela)) {
        state.SkipWithError("window not exposed");
        return;
    }
    tela.btAnalisarClick();
    const calc::Financiamento_Imovel* f =
        tela.findChild<app::PainelImovel*>(QStringLiteral("Lay_Imovel"))->Financiamento();
    if (!f) {
        state.SkipWithError("no loan");
        return;
    }
    calc::Ret_VLR(0);
    calc::Ret_PER(0);
    const report::Formatos_Imovel formatos{calc::Moeda, calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache),
                                           calc::Formato_Valor_Cache,
                                           calc::Formato_Percentual(calc::Formato_Percentual_Cache)};
    qint64 bytes = 0;
    int paginas = 0;
    for (auto _ : state) {
        sheet::Workbook buffer, relatorio;
        sheet::ReportEngine motor;
        if (!report::Gera_Relatorio_Imovel(*f, formatos, buffer, relatorio, motor).ok) {
            state.SkipWithError("no report");
            break;
        }
        sheet::render::PageRenderer r;
        r.setWorkbook(&relatorio);
        QString erro;
        bytes = report::Gera_Pdf(r, report::Propriedades_Pdf(), &erro).size();
        paginas = r.pageCount();
    }
    if (bytes == 0)
        state.SkipWithError("no PDF");
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_Relatorio_Imovel_Pdf_420)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const bench::FreshUser usuario;
    QApplication aplicacao(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
