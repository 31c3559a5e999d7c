// The main window on Qt's offscreen platform, in Brazilian Portuguese, with a
// throwaway home folder: how long until the window shows, and how long one
// press of the calculate button takes from reading the panel to the report
// being ready.
#include "bench/bench_support.h"
#include "bench/sem_dialogos.h"
#include "app/tela.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

using bench::SemDialogos;

app::OpcoesTela opcoes()
{
    app::OpcoesTela o;
    o.tamanho_tela = QSize(1920, 1080);
    return o;
}

void BM_Inicio_Ate_Janela_Visivel(benchmark::State& state)
{
    SemDialogos dialogos;
    for (auto _ : state) {
        app::TpTela tela(dialogos, opcoes());
        tela.show();
        if (!QTest::qWaitForWindowExposed(&tela))
            state.SkipWithError("window not exposed");
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(tela.isVisible());
    }
    if (dialogos.mostrados)
        state.SkipWithError("a dialog was shown");
}
BENCHMARK(BM_Inicio_Ate_Janela_Visivel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole program, as a user starts it: a new process up to the first
// frame of its window painted (it quits there when QUANTIVO_SAIR_AO_PINTAR
// is set), on the offscreen platform and with this run's fresh home.
void BM_Processo_Ate_Janela_Pintada(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QUANTIVO_SAIR_AO_PINTAR"), QStringLiteral("1"));
        programa.setProcessEnvironment(ambiente);
        programa.start(QStringLiteral(QUANTIVO_EXECUTAVEL), {});
        if (!programa.waitForFinished(10000) || programa.exitStatus() != QProcess::NormalExit ||
            programa.exitCode() != 0) {
            state.SkipWithError("the program did not start and quit by itself");
            return;
        }
        state.SetIterationTime(relogio.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_Processo_Ate_Janela_Pintada)->Unit(benchmark::kMillisecond)->UseManualTime();

// One calculator with PV, n and i typed, as a user leaves it before pressing calculate.
void prepara(app::TpTela& t, int tipo, const char* pv, int n, const char* i)
{
    using widgets::MoneyEdit;
    if (tipo == 1) {
        t.lbPriceClick();
        for (QCheckBox* ck : {t.ckPresente, t.ckQtde, t.ckJuros})
            ck->setChecked(true);
    } else if (tipo == 2) {
        t.lbSACClick();
    } else {
        t.lbInvestimentoClick();
        for (QCheckBox* ck : {t.ckPresente_Inv, t.ckQtde_Inv, t.ckJuros_Inv})
            ck->setChecked(true);
    }
    MoneyEdit* eds[3][3] = {{t.edPresente, t.edQtde, t.edJuros},
                            {t.edPresente_SAC, t.edQtde_SAC, t.edJuros_SAC},
                            {t.edPresente_Inv, t.edQtde_Inv, t.edJuros_Inv}};
    eds[tipo - 1][0]->setFloatValue(QString::fromLatin1(pv).toDouble());
    eds[tipo - 1][1]->setIntValue(n);
    eds[tipo - 1][2]->setFloatValue(QString::fromLatin1(i).toDouble());
}

void calcular(benchmark::State& state, int tipo, const char* pv, int n, const char* i)
{
    SemDialogos dialogos;
    app::TpTela tela(dialogos, opcoes());
    tela.show();
    QTest::qWaitForWindowExposed(&tela);
    prepara(tela, tipo, pv, n, i);
    for (auto _ : state) {
        tela.btAnalisarClick();
        if (!tela.btAnalise->isVisibleTo(&tela))
            state.SkipWithError("no report");
    }
    if (dialogos.mostrados)
        state.SkipWithError("a dialog was shown");
}

void BM_Calcular_Financiamento(benchmark::State& state)
{
    calcular(state, 1, "10000", 24, "2");
}
void BM_Calcular_Investimento(benchmark::State& state)
{
    calcular(state, 3, "10000", 24, "2");
}
void BM_Calcular_SAC_999(benchmark::State& state)
{
    calcular(state, 2, "1000000", 999, "1.5");
}
BENCHMARK(BM_Calcular_Financiamento)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Calcular_Investimento)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Calcular_SAC_999)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const bench::FreshUser usuario;
    QApplication aplicacao(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
