// The calculate click on "Casa própria" (420 months with TR, insurance and
// fees) and on "Quanto rende de verdade?" (four products over 40 years with
// monthly deposits) until the panel is painted with the results.
#include "bench/bench_support.h"
#include "bench/sem_dialogos.h"
#include "app/painel_imovel.h"
#include "app/painel_rende.h"
#include "tests/support/exemplo_rende.h"
#include "app/tela.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

using bench::SemDialogos;

app::OpcoesTela opcoes()
{
    app::OpcoesTela o;
    o.tamanho_tela = QSize(1366, 768);
    return o;
}

bool mostra(app::TpTela& tela)
{
    tela.resize(1366, 740);
    tela.show();
    return QTest::qWaitForWindowExposed(&tela);
}

void BM_Calcular_Tela_Imovel_420(benchmark::State& state)
{
    SemDialogos dialogos;
    app::TpTela tela(dialogos, opcoes());
    if (!mostra(tela)) {
        state.SkipWithError("window not exposed");
        return;
    }
    tela.findChild<widgets::ImageButton*>(QStringLiteral("imImovel"))->click();
    auto& p = *tela.findChild<app::PainelImovel*>(QStringLiteral("Lay_Imovel"));
    p.edImovel_Imob->setFloatValue(500000);
    p.edEntrada_Imob->setFloatValue(100000);
    p.edFGTS_Imob->setFloatValue(20000);
    p.edQtde_Imob->setIntValue(420);
    p.edJuros_Imob->setFloatValue(10.49);
    p.edTR_Imob->setFloatValue(0.05);
    p.edMIP_Imob->setFloatValue(0.025);
    p.edDFI_Imob->setFloatValue(0.004);
    p.edTaxaAdm_Imob->setFloatValue(25);
    p.edRenda_Imob->setFloatValue(15000);
    p.edContrato_Imob->setText(QStringLiteral("15/03/2025"));
    p.edVencimento_Imob->setText(QStringLiteral("15/04/2025"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        tela.btAnalisarClick();
        p.repaint();
    }
    if (dialogos.mostrados || !p.Tem_Resultados())
        state.SkipWithError("no result");
}
BENCHMARK(BM_Calcular_Tela_Imovel_420)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Calcular_Tela_Rende_40_Anos(benchmark::State& state)
{
    SemDialogos dialogos;
    app::TpTela tela(dialogos, opcoes());
    if (!mostra(tela)) {
        state.SkipWithError("window not exposed");
        return;
    }
    tela.imRende->click();
    app::PainelRende& p = *tela.Lay_Rende;
    exemplos::Preenche_Rende(p, 480);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        tela.btAnalisarClick();
        p.repaint();
    }
    if (dialogos.mostrados || !p.Tem_Resultados())
        state.SkipWithError("no result");
}
BENCHMARK(BM_Calcular_Tela_Rende_40_Anos)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const bench::FreshUser usuario;
    QApplication aplicacao(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
