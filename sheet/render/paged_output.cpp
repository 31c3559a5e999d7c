#include "paged_output.h"
#include <QPagedPaintDevice>
#include <QPainter>

namespace sheet::render {

namespace {

QPageLayout fullPage(QPageLayout layout)
{
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(QMarginsF(0, 0, 0, 0));
    return layout;
}

} // namespace

PaintOutcome paintPages(const PagedDocument& document, QPagedPaintDevice& device)
{
    using Step = PaintOutcome::Step;
    const int count = document.pageCount();
    if (count <= 0)
        return {Step::NoPages};
    device.setPageLayout(fullPage(document.pageLayout(0)));
    QPainter painter;
    if (!painter.begin(&device))
        return {Step::Begin};
    const double sx = device.logicalDpiX() / 72.0, sy = device.logicalDpiY() / 72.0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            device.setPageLayout(fullPage(document.pageLayout(i)));
            if (!device.newPage())
                return {Step::NewPage, i};
        }
        painter.save();
        painter.scale(sx, sy);
        document.paintPage(painter, i);
        painter.restore();
    }
    if (!painter.end())
        return {Step::End};
    return {};
}

} // namespace sheet::render
