// The page previewer with a document of its own: the zoom steps and their
// limits, the fitting modes as the view changes, Ctrl + wheel and pinch, what
// is drawn where, and that only the pages in view are rendered.
#include "widgets/page_previewer.h"
#include "widgets/page_source.h"

#include <QApplication>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

using widgets::PagePreviewer;

namespace {

const QSizeF kA4(595.276, 841.89);
constexpr double kFaixa = 20; // height of the black strip at the top of every page, in points

// Pages of given sizes, each white with a black strip at its top, recording
// every page it is asked to paint and on what.
class PaginasDeTeste : public widgets::PageSource {
public:
    explicit PaginasDeTeste(int count, QSizeF size = kA4)
        : sizes(count, size)
    {
    }
    int pageCount() const override { return sizes.size(); }
    QSizeF pageSize(int page) const override { return sizes.at(page); }
    void paintPage(QPainter& painter, int page) const override
    {
        painted.push_back(page);
        ratios.push_back(painter.device()->devicePixelRatioF());
        pixelWidths.push_back(painter.device()->width()); // in device pixels
        painter.fillRect(QRectF(0, 0, sizes.at(page).width(), kFaixa), Qt::black);
    }

    QVector<QSizeF> sizes;
    mutable QVector<int> painted;
    mutable QVector<qreal> ratios;
    mutable QVector<double> pixelWidths;
};

class Previewer : public ::testing::Test {
protected:
    void abre(int pages, QSize size = {800, 600})
    {
        paginas = std::make_unique<PaginasDeTeste>(pages);
        previewer = std::make_unique<PagePreviewer>();
        previewer->resize(size);
        previewer->setDocument(paginas.get());
        previewer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(previewer.get()));
    }

    double zoom() const { return previewer->property("zoom").toDouble(); }
    QString fit() const { return previewer->property("fit").toString(); }

    // Paints the view now, as the screen would, and returns what it shows.
    QImage pinta()
    {
        return previewer->viewport()->grab().toImage();
    }

    // The colour shown at a point of the view (in device-independent pixels).
    static QColor em(const QImage& shown, int x, int y)
    {
        const qreal r = shown.devicePixelRatio();
        return shown.pixelColor(qRound(x * r), qRound(y * r));
    }

    void roda(int angulo, QPointF onde, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QWidget* v = previewer->viewport();
        QWheelEvent e(onde, v->mapToGlobal(onde), QPoint(), QPoint(0, angulo), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &e);
    }

    std::unique_ptr<PaginasDeTeste> paginas;
    std::unique_ptr<PagePreviewer> previewer;
};

TEST(PreviewerZoomSteps, StayWithinTheLimits)
{
    const struct {
        double from;
        double in;
        double out;
    } cases[] = {
        {1.0, 1.1, 0.9},   {1.75, 1.8, 1.65}, {1.8, 1.8, 1.7},  {1.7, 1.8, 1.6},
        {0.15, 0.25, 0.1}, {0.2, 0.3, 0.1},   {0.1, 0.2, 0.1},  {0.35, 0.45, 0.25},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PagePreviewer::zoomedIn(c.from), c.in) << c.from;
        EXPECT_EQ(PagePreviewer::zoomedOut(c.from), c.out) << c.from;
    }
}

TEST_F(Previewer, ZoomButtonsReachTheLimitsAndStay)
{
    abre(1);
    EXPECT_EQ(zoom(), 1.0);
    EXPECT_EQ(fit(), QStringLiteral("none"));

    previewer->setZoom(1.75);
    previewer->zoomIn();
    EXPECT_EQ(zoom(), 1.8);
    previewer->zoomIn();
    EXPECT_EQ(zoom(), 1.8);

    previewer->setZoom(0.15);
    previewer->zoomOut();
    EXPECT_EQ(zoom(), 0.1);
    previewer->zoomOut();
    EXPECT_EQ(zoom(), 0.1);

    // Ten steps in from 1 land on the maximum without binary noise.
    previewer->setZoom(1.0);
    for (int i = 0; i < 10; ++i)
        previewer->zoomIn();
    EXPECT_EQ(zoom(), 1.8);

    // A zoom set from outside is held to the same limits.
    previewer->setProperty("zoom", 5.0);
    EXPECT_EQ(zoom(), 1.8);
    previewer->setProperty("zoom", 0.01);
    EXPECT_EQ(zoom(), 0.1);
}

TEST_F(Previewer, HundredPercentIsOnePointToOnePixel)
{
    abre(1, {900, 1000});
    previewer->setZoom(1.0);
    const QRect r = previewer->pageRect(0);
    EXPECT_EQ(r.size(), QSize(595, 841));

    // What the screen shows: the strip 20 points high at the page's top,
    // white under it, the neutral background beside the page.
    const QImage shown = pinta();
    EXPECT_EQ(em(shown, r.left() + 5, r.top() + 1), QColor(Qt::black));
    EXPECT_EQ(em(shown, r.left() + 5, r.top() + 18), QColor(Qt::black));
    EXPECT_EQ(em(shown, r.left() + 5, r.top() + 22), QColor(Qt::white));
    const QColor beside = em(shown, r.left() - 8, r.center().y());
    EXPECT_NE(beside, QColor(Qt::white));
    EXPECT_EQ(beside.red(), beside.green());
    EXPECT_EQ(beside.green(), beside.blue());

    previewer->setZoom(1.5);
    previewer->verticalScrollBar()->setValue(0);
    const QRect z = previewer->pageRect(0);
    EXPECT_EQ(z.size(), QSize(892, 1262));
    const QImage zoomed = pinta();
    EXPECT_EQ(em(zoomed, z.left() + 5, z.top() + 28), QColor(Qt::black));
    EXPECT_EQ(em(zoomed, z.left() + 5, z.top() + 32), QColor(Qt::white));
}

TEST_F(Previewer, FittingModesHoldWhileTheViewIsResized)
{
    abre(3);
    for (const QSize size : {QSize(800, 600), QSize(1100, 500), QSize(500, 900)}) {
        previewer->resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());

        previewer->setProperty("fit", QStringLiteral("page"));
        EXPECT_EQ(fit(), QStringLiteral("page"));
        const QRect view = previewer->viewport()->rect();
        const QRect page = previewer->pageRect(previewer->pagesInView().first());
        // The whole page in view, touching the gaps across or down.
        EXPECT_TRUE(view.contains(page));
        const int spareAcross = view.width() - page.width() - 2 * PagePreviewer::PageGap;
        const int spareDown = view.height() - page.height() - 2 * PagePreviewer::PageGap;
        EXPECT_LE(std::min(spareAcross, spareDown), 1);
        EXPECT_GE(std::min(spareAcross, spareDown), 0);

        previewer->setProperty("fit", QStringLiteral("width"));
        EXPECT_EQ(fit(), QStringLiteral("width"));
        const QRect across = previewer->pageRect(0);
        const int spare = previewer->viewport()->width() - across.width() - 2 * PagePreviewer::PageGap;
        EXPECT_GE(spare, 0);
        EXPECT_LE(spare, 1);
        EXPECT_FALSE(previewer->horizontalScrollBar()->isVisible());
    }

    // The mode follows the view: a wider view, a larger zoom.
    const double before = zoom();
    previewer->resize(900, 900);
    QApplication::processEvents();
    EXPECT_GT(zoom(), before);
    EXPECT_EQ(fit(), QStringLiteral("width"));

    // A zoom by hand ends fitting, and resizing then keeps the zoom.
    previewer->zoomOut();
    EXPECT_EQ(fit(), QStringLiteral("none"));
    const double byHand = zoom();
    previewer->resize(600, 600);
    QApplication::processEvents();
    EXPECT_EQ(zoom(), byHand);
}

TEST_F(Previewer, CtrlWheelZoomsAroundThePointerWithinTheLimits)
{
    abre(2, {900, 700});
    previewer->setZoom(1.0);
    const QPointF pointer(300, 250);
    const QRect before = previewer->pageRect(0);
    const QPointF onPage = (pointer - QPointF(before.topLeft())) / 1.0;

    roda(120, pointer);
    EXPECT_EQ(zoom(), 1.1);
    // The page point under the pointer stays under it (across as well once
    // the page is wider than the view and no longer centred).
    const QRect after = previewer->pageRect(0);
    const QPointF moved = QPointF(after.topLeft()) + onPage * 1.1;
    EXPECT_NEAR(moved.y(), pointer.y(), 1.5);
    previewer->setZoom(1.5);
    const QPointF wide = (pointer - QPointF(previewer->pageRect(0).topLeft())) / 1.5;
    roda(120, pointer);
    EXPECT_EQ(zoom(), 1.6);
    const QPointF wider = QPointF(previewer->pageRect(0).topLeft()) + wide * 1.6;
    EXPECT_NEAR(wider.x(), pointer.x(), 1.5);
    EXPECT_NEAR(wider.y(), pointer.y(), 1.5);

    previewer->setZoom(1.1);
    roda(-240, pointer);
    EXPECT_EQ(zoom(), 0.9);

    previewer->setZoom(1.75);
    roda(120, pointer);
    roda(120, pointer);
    EXPECT_EQ(zoom(), 1.8);
    previewer->setZoom(0.15);
    roda(-120, pointer);
    EXPECT_EQ(zoom(), 0.1);

    // Half notches (a fine wheel) add up to one step.
    previewer->setZoom(1.0);
    roda(60, pointer);
    EXPECT_EQ(zoom(), 1.0);
    roda(60, pointer);
    EXPECT_EQ(zoom(), 1.1);

    // Without Ctrl the wheel scrolls.
    const int top = previewer->verticalScrollBar()->value();
    roda(-120, pointer, Qt::NoModifier);
    EXPECT_EQ(zoom(), 1.1);
    EXPECT_GT(previewer->verticalScrollBar()->value(), top);
}

TEST_F(Previewer, PinchZoomsWithinTheLimits)
{
    abre(1, {900, 700});
    previewer->setProperty("fit", QStringLiteral("page"));
    const auto pinch = [&](double change) {
        QWidget* v = previewer->viewport();
        const QPointF at(200, 200);
        QNativeGestureEvent e(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at,
                              v->mapToGlobal(at), change, QPointF());
        QApplication::sendEvent(v, &e);
    };
    previewer->setZoom(1.0);
    pinch(0.5);
    EXPECT_DOUBLE_EQ(zoom(), 1.5);
    EXPECT_EQ(fit(), QStringLiteral("none"));
    pinch(0.5);
    EXPECT_EQ(zoom(), 1.8);
    previewer->setZoom(0.2);
    pinch(-0.9);
    EXPECT_EQ(zoom(), 0.1);
}

TEST_F(Previewer, OnlyThePagesInViewAreRenderedOncePerZoom)
{
    abre(12, {700, 500});
    previewer->setZoom(1.0);
    previewer->rebuild(); // nothing rendered yet
    paginas->painted.clear();
    pinta();
    const QVector<int> inView = previewer->pagesInView();
    ASSERT_FALSE(inView.isEmpty());
    EXPECT_LT(inView.size(), 3);
    EXPECT_EQ(paginas->painted, inView);

    // Shown again at the same zoom: nothing rendered again.
    paginas->painted.clear();
    pinta();
    EXPECT_TRUE(paginas->painted.isEmpty());

    // Down at the end: the last page, and not those in between.
    previewer->verticalScrollBar()->setValue(previewer->verticalScrollBar()->maximum());
    paginas->painted.clear();
    pinta();
    ASSERT_FALSE(paginas->painted.isEmpty());
    EXPECT_EQ(paginas->painted.last(), 11);
    EXPECT_EQ(paginas->painted, previewer->pagesInView());

    // A new zoom renders the pages in view anew.
    previewer->zoomOut();
    paginas->painted.clear();
    pinta();
    EXPECT_EQ(paginas->painted, previewer->pagesInView());
}

TEST_F(Previewer, PagesAreRenderedAtTheDevicePixelRatio)
{
    abre(1);
    previewer->setZoom(1.5);
    paginas->ratios.clear();
    paginas->pixelWidths.clear();
    pinta();
    ASSERT_EQ(paginas->ratios.size(), 1);
    const qreal ratio = previewer->viewport()->devicePixelRatioF();
    EXPECT_EQ(paginas->ratios.first(), ratio);
    EXPECT_EQ(paginas->pixelWidths.first(), std::ceil(previewer->pageRect(0).width() * ratio));
    // The run with QT_SCALE_FACTOR=2 checks a high-density screen.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
        EXPECT_EQ(ratio, 2.0);
    }
}

TEST_F(Previewer, RebuildReadsTheNewPagesAndKeepsZoomAndFit)
{
    abre(1);
    previewer->setProperty("fit", QStringLiteral("width"));
    const double fitted = zoom();
    pinta();

    // The document now has three pages, the second one landscape.
    paginas->sizes = {kA4, kA4.transposed(), kA4};
    paginas->painted.clear();
    QSignalSpy zoomed(previewer.get(), &PagePreviewer::zoomChanged);
    previewer->rebuild();
    EXPECT_EQ(fit(), QStringLiteral("width"));
    // The widest page now sets the width.
    EXPECT_LT(zoom(), fitted);
    EXPECT_EQ(zoomed.count(), 1);
    EXPECT_EQ(previewer->verticalScrollBar()->value(), 0);
    EXPECT_NEAR(previewer->pageRect(1).width(), previewer->viewport()->width() - 2 * PagePreviewer::PageGap, 1);
    pinta();
    EXPECT_EQ(paginas->painted.first(), 0); // rendered anew, not the old image

    // No document: nothing but the background, and nothing rendered.
    previewer->setDocument(nullptr);
    paginas->painted.clear();
    pinta();
    EXPECT_TRUE(previewer->pagesInView().isEmpty());
    EXPECT_TRUE(paginas->painted.isEmpty());
}

} // namespace
