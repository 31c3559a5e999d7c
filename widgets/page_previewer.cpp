/*
 * Shows the pages of a PageSource as a column of white sheets on a grey background, scrolled with
 * QAbstractScrollArea's bars and zoomed by buttons, Ctrl+wheel, pinch or a fit mode. rebuild()
 * copies the page sizes, layoutPages() turns them into pixel rectangles at zoom_, and
 * updateScrollBars() sizes the bars from the content those rectangles span. Painting maps the
 * rectangles into the viewport through origin() and draws each page from a per-page image cache
 * that a change of zoom or pixel ratio empties. Except in rebuild(), which starts again at the
 * top-left, zoom changes go through applyZoom(), which keeps the page point under an anchor in
 * place. Zooming by hand leaves fit mode, while a fit mode recomputes the zoom on resize and
 * rebuild.
 */
#include "widgets/page_previewer.h"

#include "widgets/page_source.h"

#include <QGestureEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QScrollBar>
#include <QScroller>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <QtMath>

namespace widgets {

namespace {

// Grey behind the pages, the translucent shadow offset down and right by kShadowOffset pixels, and
// the line around each page.
const QColor kBackground(0x80, 0x80, 0x80);
const QColor kShadow(0, 0, 0, 70);
const QColor kEdge(0x60, 0x60, 0x60);
constexpr int kShadowOffset = 3;
constexpr int kWheelNotch = 120; // angle of one notch of a mouse wheel, in eighths of a degree

// Sums of tenths carry binary noise (1.7 + 0.1 is 1.7999999999999998); a
// zoom is kept to nine decimals so it reads as the user expects.
double tidy(double zoom)
{
    return std::round(zoom * 1e9) / 1e9;
}

// Every zoom set by hand passes here: noise dropped first, then held between MinimumZoom and
// MaximumZoom.
double clampZoom(double zoom)
{
    return std::clamp(tidy(zoom), PagePreviewer::MinimumZoom, PagePreviewer::MaximumZoom);
}

// A page's extent on screen at a zoom: never rounded up, so a page fitted to
// the view never overflows it by a pixel.
int extent(double points, double zoom)
{
    // Example: a 595-point page at zoom 0.5 is 297 pixels (297.5 floored); the 1e-6 keeps a
    // product such as 299.9999999 from flooring to 299, and no page is narrower than one pixel.
    return std::max(1, static_cast<int>(std::floor(points * zoom + 1e-6)));
}

} // namespace

double PagePreviewer::zoomedIn(double zoom)
{
    const double next = tidy(zoom + ZoomStep);
    return next > MaximumZoom ? MaximumZoom : next;
}

// At the limit this returns MinimumZoom itself, so zooming out further leaves the zoom as it is.
double PagePreviewer::zoomedOut(double zoom)
{
    const double next = tidy(zoom - ZoomStep);
    return next > MinimumZoom ? next : MinimumZoom;
}

PagePreviewer::PagePreviewer(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent fills its whole dirty rectangle, so the viewport needs no clearing first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Pinches reach viewportEvent() as QEvent::Gesture.
    viewport()->grabGesture(Qt::PinchGesture);
    // One finger pans the pages; QAbstractScrollArea moves its scroll bars for it.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

PagePreviewer::~PagePreviewer() = default;

QSize PagePreviewer::sizeHint() const
{
    return {640, 480};
}

void PagePreviewer::setDocument(const PageSource* document)
{
    document_ = document;
    rebuild();
}

// Page sizes are read from the document only here; after its pages change, rebuild() must run
// again for the layout and the cached images to follow.
void PagePreviewer::rebuild()
{
    pageSizes_.clear();
    if (document_) {
        // A negative page count counts as no pages.
        const int count = std::max(0, document_->pageCount());
        pageSizes_.reserve(count);
        for (int i = 0; i < count; ++i)
            pageSizes_.push_back(document_->pageSize(i));
    }
    rendered_.clear();
    // Zero matches no zoom in use, so the next renderedPage() call starts the cache afresh.
    renderedZoom_ = 0;
    if (fit_ != Fit::None) {
        const double fitted = fittedZoom(fit_);
        // Set directly, not through applyZoom(): there is no point to keep in place, as the view
        // returns to the top-left below.
        if (fitted != zoom_) {
            zoom_ = fitted;
            emit zoomChanged(zoom_);
        }
    }
    layoutPages();
    updateScrollBars();
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    viewport()->update();
}

void PagePreviewer::setZoom(double zoom)
{
    // Anchored at the view's centre, so the point there stays there.
    zoomByHand(zoom, QRectF(viewport()->rect()).center());
}

void PagePreviewer::zoomByHand(double zoom, const QPointF& anchor)
{
    // A NaN or infinite zoom changes nothing, fit mode included.
    if (!std::isfinite(zoom))
        return;
    // Any zoom by hand ends fit mode, even one equal to the current zoom.
    if (fit_ != Fit::None) {
        fit_ = Fit::None;
        emit fitChanged(fitName());
    }
    applyZoom(clampZoom(zoom), anchor);
}

void PagePreviewer::zoomIn()
{
    setZoom(zoomedIn(zoom_));
}

void PagePreviewer::zoomOut()
{
    setZoom(zoomedOut(zoom_));
}

void PagePreviewer::setFit(Fit fit)
{
    if (fit != fit_) {
        fit_ = fit;
        emit fitChanged(fitName());
    }
    if (fit_ == Fit::None)
        return;
    // The page most in view stays in view, from its top.
    const QVector<int> inView = pagesInView();
    const int page = inView.isEmpty() ? -1 : inView.first();
    applyZoom(fittedZoom(fit_), QRectF(viewport()->rect()).center());
    // The page's top lands PageGap below the view's top; the scroll bar allows that only when the
    // content is taller than the view.
    if (page >= 0 && page < pageRects_.size())
        verticalScrollBar()->setValue(pageRects_[page].top() - PageGap);
}

QString PagePreviewer::fitName() const
{
    switch (fit_) {
    case Fit::Page:
        return QStringLiteral("page");
    case Fit::Width:
        return QStringLiteral("width");
    case Fit::None:
        break;
    }
    return QStringLiteral("none");
}

// Matched without case or surrounding blanks; any other name is ignored.
void PagePreviewer::setFitName(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("page"))
        setFit(Fit::Page);
    else if (n == QLatin1String("width"))
        setFit(Fit::Width);
    else if (n == QLatin1String("none"))
        setFit(Fit::None);
}

QSizeF PagePreviewer::largestPage() const
{
    QSizeF largest;
    // Widest width and tallest height, possibly of different pages; empty with no pages.
    for (const QSizeF& s : pageSizes_)
        largest = largest.expandedTo(s);
    return largest;
}

double PagePreviewer::fittedZoom(Fit fit) const
{
    const QSizeF page = largestPage();
    // With no pages, or a page without area, the current zoom is kept.
    if (fit == Fit::None || page.width() <= 0 || page.height() <= 0)
        return zoom_;
    const auto zoomFor = [&](QSize view) {
        // PageGap stays clear on each side, as layoutPages() places it.
        const double across = (view.width() - 2.0 * PageGap) / page.width();
        if (fit == Fit::Width)
            return across;
        return std::min(across, (view.height() - 2.0 * PageGap) / page.height());
    };
    const auto contentHeight = [&](double zoom) {
        int height = PageGap;
        for (const QSizeF& s : pageSizes_)
            height += extent(s.height(), zoom) + PageGap;
        return height;
    };
    // The view as it is without scroll bars; when the pages at that zoom are
    // taller than the view, the vertical scroll bar takes its share of the width.
    const QSize full = maximumViewportSize();
    double zoom = zoomFor(full);
    if (contentHeight(zoom) > full.height()) {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
        zoom = zoomFor(full - QSize(bar, 0));
    }
    // A view narrower than two gaps would give zero or less; MinimumZoom takes over.
    return std::max(MinimumZoom, zoom);
}

// Stacks the pages top to bottom with PageGap above, between and below them, each centred in a
// column as wide as the widest; integer halving puts an odd leftover pixel on the right.
void PagePreviewer::layoutPages()
{
    pageRects_.clear();
    int widest = 0;
    for (const QSizeF& s : pageSizes_)
        widest = std::max(widest, extent(s.width(), zoom_));
    int y = PageGap;
    for (const QSizeF& s : pageSizes_) {
        const int w = extent(s.width(), zoom_);
        const int h = extent(s.height(), zoom_);
        pageRects_.push_back(QRect(PageGap + (widest - w) / 2, y, w, h));
        y += h + PageGap;
    }
    // With no pages the size is the invalid QSize, which updateScrollBars() turns into empty
    // ranges.
    contentSize_ = pageSizes_.isEmpty() ? QSize() : QSize(widest + 2 * PageGap, y);
}

void PagePreviewer::updateScrollBars()
{
    const QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Each bar spans only the content beyond the view; content that fits gives range 0.
    h->setRange(0, std::max(0, contentSize_.width() - view.width()));
    h->setPageStep(std::max(1, view.width()));
    v->setRange(0, std::max(0, contentSize_.height() - view.height()));
    v->setPageStep(std::max(1, view.height()));
}

QPoint PagePreviewer::origin() const
{
    const QSize view = viewport()->size();
    // Per axis: content smaller than the view is centred and the scroll bar ignored, otherwise the
    // bar's value shifts it.
    const int x = contentSize_.width() < view.width() ? (view.width() - contentSize_.width()) / 2
                                                      : -horizontalScrollBar()->value();
    const int y = contentSize_.height() < view.height() ? (view.height() - contentSize_.height()) / 2
                                                        : -verticalScrollBar()->value();
    return {x, y};
}

void PagePreviewer::applyZoom(double zoom, const QPointF& anchor)
{
    // The page point under the anchor, in points, before the change.
    int page = -1;
    QPointF onPage;
    if (!pageRects_.isEmpty()) {
        const QPointF content = anchor - QPointF(origin());
        page = 0;
        for (int i = 0; i < pageRects_.size(); ++i)
            if (content.y() >= pageRects_[i].top() - PageGap / 2.0)
                page = i;
        // Divided by the old zoom, so it is in points. Example: 150 pixels below the page top at
        // zoom 1.5 is 100 points.
        onPage = (content - QPointF(pageRects_[page].topLeft())) / zoom_;
    }

    const bool changed = zoom != zoom_;
    zoom_ = zoom;
    layoutPages();
    updateScrollBars();

    if (page >= 0) {
        // The same point at the new zoom: those 100 points at zoom 2 are 200 pixels below the page
        // top, and the bars scroll to put them under the anchor. QScrollBar clamps values out of
        // range, and an axis that fits the view is centred by origin().
        const QPointF content = QPointF(pageRects_[page].topLeft()) + onPage * zoom_;
        horizontalScrollBar()->setValue(qRound(content.x() - anchor.x()));
        verticalScrollBar()->setValue(qRound(content.y() - anchor.y()));
    }
    viewport()->update();
    // Emitted only after layout and scrolling, so receivers see the new state.
    if (changed)
        emit zoomChanged(zoom_);
}

QRect PagePreviewer::pageRect(int page) const
{
    // An index outside the layout gives an empty rectangle.
    if (page < 0 || page >= pageRects_.size())
        return {};
    return pageRects_[page].translated(origin());
}

QVector<int> PagePreviewer::pagesInView() const
{
    // In ascending page order.
    QVector<int> pages;
    const QRect view = viewport()->rect();
    for (int i = 0; i < pageRects_.size(); ++i)
        if (pageRect(i).intersects(view))
            pages.push_back(i);
    return pages;
}

// The page must index pageRects_ and pageSizes_; the reference lasts until the cache next changes.
const QImage& PagePreviewer::renderedPage(int page, qreal ratio)
{
    if (renderedZoom_ != zoom_ || renderedRatio_ != ratio) {
        rendered_.clear();
        renderedZoom_ = zoom_;
        renderedRatio_ = ratio;
    }
    auto found = rendered_.find(page);
    if (found != rendered_.end())
        return *found;

    const QSize size = pageRects_[page].size();
    // Sized in device pixels: a 297 by 420 page at ratio 1.5 becomes 446 by 630.
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // With no document the page stays blank white.
    image.fill(Qt::white);
    if (document_) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        // The painter works in page points: scaled by zoom here, and by the pixel ratio through
        // setDevicePixelRatio.
        painter.scale(zoom_, zoom_);
        // Anything drawn beyond the page's own size is cut off.
        painter.setClipRect(QRectF(QPointF(0, 0), pageSizes_[page]));
        document_->paintPage(painter, page);
    }
    return *rendered_.insert(page, image);
}

void PagePreviewer::dropPagesOutOfView(const QVector<int>& inView)
{
    // The neighbours of the pages in view are kept too: scrolling a little
    // back and forth should not render them again.
    const int first = inView.isEmpty() ? 0 : inView.first() - 1;
    const int last = inView.isEmpty() ? -1 : inView.last() + 1;
    for (auto it = rendered_.begin(); it != rendered_.end();) {
        if (it.key() < first || it.key() > last)
            it = rendered_.erase(it);
        else
            ++it;
    }
}

void PagePreviewer::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kBackground);
    const qreal ratio = viewport()->devicePixelRatioF();
    const QVector<int> inView = pagesInView();
    bool painted = false;
    for (int page : inView) {
        const QRect r = pageRect(page);
        // A page whose rectangle and shadow miss the dirty area is skipped, so it is not rendered
        // either.
        if (!r.adjusted(0, 0, kShadowOffset, kShadowOffset).intersects(event->rect()))
            continue;
        painter.fillRect(r.translated(kShadowOffset, kShadowOffset), kShadow);
        painter.setPen(kEdge);
        // Shadow first, then the edge around the page, then the page image over both.
        painter.drawRect(r.adjusted(-1, -1, 0, 0));
        painter.drawImage(r.topLeft(), renderedPage(page, ratio));
        painted = true;
    }
    painter.end();
    // Trimmed after painting, so the cache ends holding the pages just drawn and their neighbours.
    dropPagesOutOfView(inView);
    // Only when this paint drew at least one page.
    if (painted)
        emit pagesPainted();
}

void PagePreviewer::scrollContentsBy(int, int)
{
    // The deltas go unused: origin() reads the scroll bars at paint time, so the whole viewport is
    // repainted.
    viewport()->update();
}

void PagePreviewer::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // A plain wheel scrolls, and any part-notch Ctrl turn is forgotten.
        wheelRemainder_ = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Ctrl + wheel zooms by the steps of the zoom buttons, one per notch,
    // keeping the point under the pointer in place.
    wheelRemainder_ += event->angleDelta().y();
    double zoom = zoom_;
    // High-resolution wheels send fractions of a notch, carried in the remainder: three events of
    // 40 make one step with 0 left; one of 150 makes one step and keeps 30.
    for (; wheelRemainder_ >= kWheelNotch; wheelRemainder_ -= kWheelNotch)
        zoom = zoomedIn(zoom);
    for (; wheelRemainder_ <= -kWheelNotch; wheelRemainder_ += kWheelNotch)
        zoom = zoomedOut(zoom);
    // In fit mode even an unchanged zoom goes through zoomByHand(), which ends the fit.
    if (zoom != zoom_ || fit_ != Fit::None)
        zoomByHand(zoom, event->position());
    event->accept();
}

bool PagePreviewer::gestureEvent(QGestureEvent* event)
{
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!pinch)
        return false;
    // totalScaleFactor counts from the pinch's start, so it multiplies the zoom of that moment
    // rather than compounding: start 1.0 and total 1.5 give 1.5 whatever the steps between.
    if (pinch->state() == Qt::GestureStarted)
        pinchStartZoom_ = zoom_;
    if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
        zoomByHand(pinchStartZoom_ * pinch->totalScaleFactor(),
                   viewport()->mapFromGlobal(pinch->centerPoint().toPoint()));
    event->accept(pinch);
    return true;
}

bool PagePreviewer::nativeGestureEvent(QNativeGestureEvent* event)
{
    // Touchpad pinching arrives as native zoom steps (relative changes).
    if (event->gestureType() != Qt::ZoomNativeGesture)
        return false;
    // Each step multiplies the current zoom: value 0.1 at zoom 2 gives 2.2.
    zoomByHand(zoom_ * (1.0 + event->value()), event->position());
    event->accept();
    return true;
}

bool PagePreviewer::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Gesture:
        // A handled gesture stops here; any other event reaches the base class.
        if (gestureEvent(static_cast<QGestureEvent*>(event)))
            return true;
        break;
    case QEvent::NativeGesture:
        if (nativeGestureEvent(static_cast<QNativeGestureEvent*>(event)))
            return true;
        break;
    case QEvent::Resize:
        // A fitted zoom follows the view; otherwise only the scroll ranges change.
        if (fit_ != Fit::None && fittedZoom(fit_) != zoom_)
            applyZoom(fittedZoom(fit_), QRectF(viewport()->rect()).center());
        else
            updateScrollBars();
        break;
    default:
        break;
    }
    // Resizes and unhandled gestures still reach QAbstractScrollArea.
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace widgets
