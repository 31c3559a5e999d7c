#include "paged_output.h"
#include <QPagedPaintDevice>
#include <QPainter>

namespace sheet::render {

bool paintPages(const PageRenderer& renderer, QPagedPaintDevice& device)
{
    const int count = renderer.pageCount();
    if (count == 0)
        return false;
    device.setPageLayout(renderer.pageLayout(0));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            device.setPageLayout(renderer.pageLayout(i));
            if (!device.newPage())
                return false;
        }
        painter.save();
        painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
        renderer.paintPage(painter, i);
        painter.restore();
    }
    return painter.end();
}

} // namespace sheet::render
