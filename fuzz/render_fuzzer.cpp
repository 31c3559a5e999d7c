// libFuzzer target for the page renderer. Inputs are XLSX packages, mutated
// as packages too (xlsx_mutator.h): every sheet the reader gives, hidden ones
// included, is laid out and the first pages are painted into a small image on
// Qt's offscreen platform. Whatever the page setup (a huge scale, fit to 0 by
// 0 pages, a break on every row, ten thousand rows), layout and painting must
// end without a crash, and the layout must keep what it promises.
#include "sheet/render/page_renderer.h"
#include "sheet/xlsx/reader.h"
#include "xlsx_mutator.h"
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kPagesPainted = 3;
constexpr int kMaxPagesPerSheet = 10000;

// What page_layout.h guarantees of every page.
void checkLayout(const sheet::Workbook& wb, const sheet::render::Layout& layout)
{
    for (const sheet::render::Page& p : layout.pages) {
        const bool sound = p.sheet >= 0 && p.sheet < static_cast<int>(wb.sheets.size()) && p.geometry >= 0 &&
                           p.geometry < static_cast<int>(layout.sheets.size()) && p.number >= 1 &&
                           p.number <= p.count && p.count <= kMaxPagesPerSheet && p.scale >= 0.1 &&
                           p.scale <= 4.0 && std::isfinite(p.origin.x()) && std::isfinite(p.origin.y()) &&
                           !p.rows.empty() && !p.cols.empty();
        if (!sound)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Painting text needs a GUI application; Qt gets arguments of its own
    // rather than libFuzzer's flags. Kept for the whole run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "render_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    sheet::Workbook wb;
    if (!sheet::readXlsx(bytes, wb, nullptr))
        return 0;
    for (sheet::Worksheet& ws : wb.sheets)
        ws.hidden = false;  // every sheet is laid out
    sheet::render::PageRenderer renderer;
    renderer.setWorkbook(&wb);
    checkLayout(wb, renderer.layout());

    QImage image(60, 85, QImage::Format_RGB32);
    for (int page = 0; page < std::min(renderer.pageCount(), kPagesPainted); ++page) {
        image.fill(Qt::white);
        QPainter painter(&image);
        const QSizeF paper = renderer.pageLayout(page).fullRectPoints().size();
        if (paper.width() > 0 && paper.height() > 0)
            painter.scale(image.width() / paper.width(), image.height() / paper.height());
        renderer.paintPage(painter, page);
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    return fuzz::mutateXlsxPackage(data, size, maxSize, seed);
}
