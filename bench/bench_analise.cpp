// The analysis panel of the real window, offscreen: from the click on the
// report button to the first page painted in the preview, and from the PDF
// button (its dialog answered at once) to the file written and closed, for
// the financing report and SAC reports of 360 and 999 instalments.
#include "bench/bench_support.h"
#include "bench/primeira_pagina.h"
#include "app/tela.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"
#include "widgets/page_previewer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Answers every save dialog with one path and counts the boxes shown.
class Respostas : public widgets::DialogService {
public:
    QString arquivo;
    int sucessos = 0;
    int falhas = 0;
    void warning(const QString&) override { ++falhas; }
    void information(const QString&) override { ++sucessos; }
    void error(const QString&) override { ++falhas; }
    bool question(const QString&) override { return false; }
    QString saveFileName(const widgets::SaveFileRequest&) override { return arquivo; }
    bool openWithSystemViewer(const QString&) override { return false; }
    bool print(const std::function<void(QPrinter&)>&) override { return false; }
};

app::OpcoesTela opcoes()
{
    app::OpcoesTela o;
    o.tamanho_tela = QSize(1920, 1080);
    return o;
}

// The window with a report calculated: financing (PV 10 000, 24 months, 2 %)
// or SAC of `n` instalments (PV 1 000 000, 1.5 %).
void calcula(app::TpTela& t, int n)
{
    if (n == 0) {
        t.lbPriceClick();
        for (QCheckBox* ck : {t.ckPresente, t.ckQtde, t.ckJuros})
            ck->setChecked(true);
        t.edPresente->setFloatValue(10000);
        t.edQtde->setIntValue(24);
        t.edJuros->setFloatValue(2);
    } else {
        t.lbSACClick();
        t.edPresente_SAC->setFloatValue(1000000);
        t.edQtde_SAC->setIntValue(n);
        t.edJuros_SAC->setFloatValue(1.5);
    }
    t.btAnalisarClick();
}

void relatorio_ate_primeira_pagina(benchmark::State& state, int n)
{
    Respostas dialogos;
    app::TpTela tela(dialogos, opcoes());
    tela.show();
    if (!QTest::qWaitForWindowExposed(&tela))
        state.SkipWithError("window not exposed");
    calcula(tela, n);
    if (!tela.btAnalise->isVisible()) {
        state.SkipWithError("no report");
        return;
    }
    widgets::PagePreviewer* preview = tela.FlexCelPreviewer1;
    bool pintada = false;
    QObject::connect(preview, &widgets::PagePreviewer::pagesPainted, [&] { pintada = true; });
    for (auto _ : state) {
        // As a calculation leaves it: the panel closed, no page rendered yet.
        tela.btBackClick();
        QCoreApplication::processEvents();
        preview->rebuild();
        bench::Mede_Primeira_Pagina(state, tela, pintada);
    }
    state.counters["paginas"] = preview->pagesInView().size();
}

void pdf(benchmark::State& state, int n)
{
    QTemporaryDir pasta;
    Respostas dialogos;
    dialogos.arquivo = QDir(pasta.path()).filePath(QStringLiteral("relatorio"));
    app::TpTela tela(dialogos, opcoes());
    tela.show();
    if (!QTest::qWaitForWindowExposed(&tela))
        state.SkipWithError("window not exposed");
    calcula(tela, n);
    for (auto _ : state)
        tela.btPDFClick();
    if (dialogos.falhas || dialogos.sucessos == 0)
        state.SkipWithError("the export failed");
    state.counters["bytes"] = QFileInfo(dialogos.arquivo + QStringLiteral(".PDF")).size();
}

void BM_Relatorio_Ate_Primeira_Pagina_Financiamento(benchmark::State& state)
{
    relatorio_ate_primeira_pagina(state, 0);
}
void BM_Relatorio_Ate_Primeira_Pagina_SAC_360(benchmark::State& state)
{
    relatorio_ate_primeira_pagina(state, 360);
}
void BM_Relatorio_Ate_Primeira_Pagina_SAC_999(benchmark::State& state)
{
    relatorio_ate_primeira_pagina(state, 999);
}
void BM_Pdf_Financiamento(benchmark::State& state)
{
    pdf(state, 0);
}
void BM_Pdf_SAC_360(benchmark::State& state)
{
    pdf(state, 360);
}
void BM_Pdf_SAC_999(benchmark::State& state)
{
    pdf(state, 999);
}
BENCHMARK(BM_Relatorio_Ate_Primeira_Pagina_Financiamento)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_Relatorio_Ate_Primeira_Pagina_SAC_360)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_Relatorio_Ate_Primeira_Pagina_SAC_999)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_Pdf_Financiamento)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pdf_SAC_360)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pdf_SAC_999)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const bench::FreshUser usuario;
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
