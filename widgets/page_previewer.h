#pragma once
// A zoomable preview of paged documents: the pages of a PageSource one under
// the other, centred on a neutral background with a thin shadow, scrolled by
// the wheel, the scroll bars, the keyboard and touch.
//
// Zoom 1 shows one point of the page as one point (device-independent pixel)
// of the screen. Zooming by hand (the zoom steps, Ctrl + wheel, pinch) stays
// between MinimumZoom and MaximumZoom; the two fitting modes ("page": the
// whole page in view, "width": the page width across the view) compute the
// zoom from the view and keep doing so as the view is resized, until a zoom is
// set by hand. Pages are rendered at the screen's device pixel ratio, only
// while in view, and kept for the current zoom so scrolling does not render
// them again.
#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QVector>

class QGestureEvent;
class QNativeGestureEvent;

namespace widgets {

class PageSource;

class PagePreviewer : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(QString fit READ fitName WRITE setFitName NOTIFY fitChanged)
public:
    enum class Fit { None, Page, Width };

    static constexpr double MinimumZoom = 0.1;
    static constexpr double MaximumZoom = 1.8;
    static constexpr double ZoomStep = 0.1;
    // One step in: zoom + 0.1, or the maximum when that would pass it.
    static double zoomedIn(double zoom);
    // One step out: zoom - 0.1, or the minimum when that would not stay above it.
    static double zoomedOut(double zoom);

    // Space around and between the pages, in device-independent pixels.
    static constexpr int PageGap = 16;

    explicit PagePreviewer(QWidget* parent = nullptr);
    ~PagePreviewer() override;

    // The document shown (not owned; null shows nothing). Setting it rebuilds.
    void setDocument(const PageSource* document);
    const PageSource* document() const { return document_; }
    // Reads the document's pages anew (count and sizes), drops every page
    // rendered so far, and shows the document from its top.
    void rebuild();

    double zoom() const { return zoom_; }
    // A zoom set by hand: kept within the limits, and fitting ends.
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();

    Fit fit() const { return fit_; }
    void setFit(Fit fit);
    // "none", "page" or "width".
    QString fitName() const;
    void setFitName(const QString& name);

    // Where a page lies in viewport coordinates (empty when there is no such page).
    QRect pageRect(int page) const;
    // The pages that lie at least partly in view, in order.
    QVector<int> pagesInView() const;

    QSize sizeHint() const override;

signals:
    void zoomChanged(double zoom);
    void fitChanged(const QString& fit);
    // After a paint that put at least one page on screen.
    void pagesPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The zoom a fitting mode gives for the current view.
    double fittedZoom(Fit fit) const;
    // Changes the zoom keeping the page point under `anchor` (viewport
    // coordinates) where it is.
    void applyZoom(double zoom, const QPointF& anchor);
    // A zoom asked for by the user: within the limits, and fitting ends.
    void zoomByHand(double zoom, const QPointF& anchor);
    void layoutPages();
    void updateScrollBars();
    QPoint origin() const; // viewport position of the content's top-left
    QSizeF largestPage() const;
    const QImage& renderedPage(int page, qreal ratio);
    void dropPagesOutOfView(const QVector<int>& inView);
    bool gestureEvent(QGestureEvent* event);
    bool nativeGestureEvent(QNativeGestureEvent* event);

    const PageSource* document_ = nullptr;
    QVector<QSizeF> pageSizes_;  // in points
    QVector<QRect> pageRects_;   // in content coordinates at the current zoom
    QSize contentSize_;
    double zoom_ = 1.0;
    Fit fit_ = Fit::None;

    QHash<int, QImage> rendered_; // pages rendered at renderedZoom_ and renderedRatio_
    double renderedZoom_ = 0;
    qreal renderedRatio_ = 0;

    int wheelRemainder_ = 0;  // wheel angle not yet turned into zoom steps
    double pinchStartZoom_ = 1.0;
};

} // namespace widgets
