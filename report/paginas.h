#pragma once
// The pages of a laid-out report as the PDF writer and the printer take them:
// each page's sheet of paper and a way to paint it. The same pages feed the
// preview, so the report looks the same on screen, in the PDF and on paper.
#include <QPageLayout>

class QPainter;

namespace report {

class Paginas {
public:
    virtual ~Paginas() = default;
    virtual int pageCount() const = 0;
    // Paper size and orientation; margins zero.
    virtual QPageLayout pageLayout(int page) const = 0;
    // Paints the page with its top-left corner at the origin, one unit being one point.
    virtual void paintPage(QPainter& painter, int page) const = 0;
};

} // namespace report
