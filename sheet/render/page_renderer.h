#pragma once
// The pages of a workbook as they print: laid out once when the workbook is
// given, painted on demand onto any device (an image for the preview, a PDF
// writer, a printer), so that every way of seeing a report shows the same.
//
// A painter's unit is one point (1/72 in) and a page's top-left corner sits at
// its origin; scale the painter for zoom or device resolution. Page numbers
// (&P, &N) restart on each sheet. Page numbers out of range draw nothing and
// give an A4 portrait layout.
#include "page_layout.h"
#include "paged_output.h"
#include "sheet/numfmt/separators.h"
#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <memory>

class QPainter;

namespace sheet::render {

class PagePainter;

class PageRenderer : public PagedDocument {
public:
    PageRenderer();
    ~PageRenderer() override;

    // Lays out the printable pages of every visible sheet of the workbook
    // anew; null: no pages. The workbook must outlive the renderer's use of
    // it; call setWorkbook again after it changes.
    void setWorkbook(const sheet::Workbook* workbook);
    int pageCount() const override;
    // That page's paper size and orientation, margins zero.
    QPageLayout pageLayout(int page) const override;
    // Paints one page with its top-left corner at the painter's origin, one
    // painter unit = one point (1/72 in).
    void paintPage(QPainter& painter, int page) const override;

    // What the header and footer fields &F and &Z show (empty by default),
    // and the moment &D and &T show (the time of setWorkbook by default).
    void setDocumentName(const QString& name, const QString& folder = {});
    void setDateTime(const QDateTime& when);
    // The separators numbers are written with; by default the regional
    // settings' ones, as everywhere else in the program. Call before
    // setWorkbook.
    void setSeparators(const numfmt::Separators& separators) { separators_ = separators; }

    const Layout& layout() const { return layout_; }

private:
    const sheet::Workbook* workbook_ = nullptr;
    Layout layout_;
    std::unique_ptr<PagePainter> painter_;
    QString documentName_, documentFolder_;
    QDateTime now_;
    numfmt::Separators separators_;
};

} // namespace sheet::render
