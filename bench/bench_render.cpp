// The page renderer: a report laid out and painted into a PDF, one preview
// page painted into an image, the cost per row as the schedule grows, and
// the same SAC PDF made by LibreOffice from our exported XLSX in the same run.
#include "bench/bench_support.h"
#include "calc/sac.h"
#include "resources/workbooks/templates.h"
#include "sheet/fill/report_engine.h"
#include "sheet/render/page_renderer.h"
#include "sheet/render/paged_output.h"
#include "sheet/xlsx/writer.h"
#include "tests/report/relatorio_resolvido.h"
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using relatorio_teste::RelatorioResolvido;

// Lays the workbook out and paints every page into a PDF in memory.
qint64 pdfEmMemoria(const sheet::Workbook& wb)
{
    sheet::render::PageRenderer r;
    r.setWorkbook(&wb);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        sheet::render::paintPages(r, pdf);
    }
    return buffer.size();
}

const RelatorioResolvido& financiamento()
{
    static RelatorioResolvido r = [] {
        RelatorioResolvido x;
        x.gera(calc::Financiamento, 28, 10000, 24, 2, 0, 0);
        return x;
    }();
    return r;
}

const RelatorioResolvido& sac360()
{
    static RelatorioResolvido r = [] {
        RelatorioResolvido x;
        x.gera(calc::SAC, 28, 350000, 360, 0.9, 0, 0);
        return x;
    }();
    return r;
}

void BM_PdfFinanciamento(benchmark::State& state)
{
    const sheet::Workbook& wb = financiamento().wRelatorio_XLS;
    for (auto _ : state)
        benchmark::DoNotOptimize(pdfEmMemoria(wb));
}
BENCHMARK(BM_PdfFinanciamento)->Unit(benchmark::kMillisecond);

void BM_PdfSAC360(benchmark::State& state)
{
    const sheet::Workbook& wb = sac360().wRelatorio_XLS;
    for (auto _ : state)
        benchmark::DoNotOptimize(pdfEmMemoria(wb));
}
BENCHMARK(BM_PdfSAC360)->Unit(benchmark::kMillisecond);

// One page of the preview at zoom 1 (96 dpi), the report laid out before.
void BM_PaginaPrevia(benchmark::State& state)
{
    const sheet::Workbook& wb = state.range(0) == 0 ? financiamento().wRelatorio_XLS : sac360().wRelatorio_XLS;
    sheet::render::PageRenderer r;
    r.setWorkbook(&wb);
    const QSize size = (QSizeF(r.pageLayout(0).fullRectPoints().size()) * (96.0 / 72)).toSize();
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(96.0 / 72, 96.0 / 72);
        r.paintPage(p, 0);
    }
    state.SetLabel(state.range(0) == 0 ? "financiamento" : "SAC 360, página 1");
}
BENCHMARK(BM_PaginaPrevia)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Layout alone, when the report changes.
void BM_Diagramacao(benchmark::State& state)
{
    const sheet::Workbook& wb = state.range(0) == 0 ? financiamento().wRelatorio_XLS : sac360().wRelatorio_XLS;
    for (auto _ : state) {
        sheet::render::PageRenderer r;
        r.setWorkbook(&wb);
        benchmark::DoNotOptimize(r.pageCount());
    }
    state.SetLabel(state.range(0) == 0 ? "financiamento" : "SAC 360");
}
BENCHMARK(BM_Diagramacao)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The SAC template filled with n rows and laid out and painted into a PDF:
// the time per row must stay flat as n grows.
class Registros : public sheet::ReportTable {
public:
    explicit Registros(int n) : n_(n) {}
    QStringList fields() const override { return {"Numero", "Valor", "Juros_Parcela", "Amortizacao", "Saldo_Devedor"}; }
    int rowCount() const override { return n_; }
    sheet::Value value(int row, int field) const override
    {
        return field == 0 ? double(row + 1) : 1000.0 + row * 3.25 + field;
    }

private:
    int n_;
};

void BM_PdfPorLinha(benchmark::State& state)
{
    sheet::Workbook wb = workbooks::buildTemplateSAC();
    sheet::ReportEngine motor;
    motor.setTable("SAC", std::make_shared<Registros>(static_cast<int>(state.range(0))));
    motor.run(wb);
    for (auto _ : state)
        benchmark::DoNotOptimize(pdfEmMemoria(wb));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["us_por_linha"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_PdfPorLinha)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// LibreOffice converting our exported XLSX of the SAC 360 report to PDF, on a
// throwaway profile, against our own PDF of it measured in the same run.
void BM_SAC360_LibreOffice(benchmark::State& state)
{
    if (QStandardPaths::findExecutable("soffice").isEmpty()) {
        state.SkipWithError("soffice not installed");
        return;
    }
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("sac360.xlsx");
    QString erro;
    if (!sheet::saveXlsx(sac360().wRelatorio_XLS, xlsx, &erro)) {
        state.SkipWithError("XLSX not written");
        return;
    }
    QElapsedTimer t;
    t.start();
    constexpr int kNossas = 20;
    for (int i = 0; i < kNossas; ++i)
        benchmark::DoNotOptimize(pdfEmMemoria(sac360().wRelatorio_XLS));
    const double nosso = t.nsecsElapsed() / 1e6 / kNossas;

    double total = 0;
    for (auto _ : state) {
        QTemporaryDir perfil;
        t.start();
        QProcess p;
        p.start("soffice", {"-env:UserInstallation=file://" + perfil.path(), "--headless", "--convert-to", "pdf",
                            "--outdir", dir.path(), xlsx});
        p.waitForFinished(600000);
        const double ms = t.nsecsElapsed() / 1e6;
        total += ms;
        state.SetIterationTime(ms / 1000);
    }
    const double libreoffice = total / static_cast<double>(state.iterations());
    state.counters["nosso_ms"] = nosso;
    state.counters["libreoffice_ms"] = libreoffice;
    state.counters["vezes_mais_rapido"] = libreoffice / nosso;
}
BENCHMARK(BM_SAC360_LibreOffice)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return bench::runBenchmarks(argc, argv);
}
