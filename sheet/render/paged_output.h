#pragma once
// Paints every page of a document onto a paged device (a PDF writer or a
// printer), each page on paper of its own size and orientation, the page's
// corner at the paper's corner: the device is put in full-page mode with no
// margins of its own. An empty document is refused before anything starts;
// otherwise the outcome says which step, if any, the device refused.
#include <QPageLayout>

class QPagedPaintDevice;
class QPainter;

namespace sheet::render {

// What a document must offer to be put on paper. The page renderer is one;
// anything that paints pages in points can be another.
class PagedDocument {
public:
    virtual ~PagedDocument() = default;
    virtual int pageCount() const = 0;
    // The page's paper size and orientation; its margins are not used.
    virtual QPageLayout pageLayout(int page) const = 0;
    // Paints the page with its top-left corner at the origin, one painter
    // unit being one point (1/72 in).
    virtual void paintPage(QPainter& painter, int page) const = 0;
};

struct PaintOutcome {
    enum class Step { Done, NoPages, Begin, NewPage, End };
    Step failed = Step::Done;  // the step the device refused, or Done
    int page = 0;              // for NewPage: the page it refused (0-based)
    bool ok() const { return failed == Step::Done; }
    explicit operator bool() const { return ok(); }
};

PaintOutcome paintPages(const PagedDocument& document, QPagedPaintDevice& device);

} // namespace sheet::render
