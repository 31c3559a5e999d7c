#pragma once
// What the page previewer shows: a document of pages, each with its size in
// points and a way to paint it. The previewer never keeps a page source; the
// one who hands it over keeps it alive while it is shown.
#include <QSizeF>

class QPainter;

namespace widgets {

class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int pageCount() const = 0;
    // The whole sheet of paper, in points (1/72 inch).
    virtual QSizeF pageSize(int page) const = 0;
    // Paints the page with its top-left corner at the origin, one unit of the
    // painter being one point of the page. The painter comes with a white
    // background already filled.
    virtual void paintPage(QPainter& painter, int page) const = 0;
};

} // namespace widgets
