#include "widgets/focus_mark.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

namespace widgets {

namespace {
constexpr QRgb kRing = 0xFF1E90FF; // dodger blue
constexpr double kRingWidth = 3.0;
} // namespace

void paintFocusMark(QPainter& painter, const QRectF& area, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = area.adjusted(kRingWidth / 2, kRingWidth / 2, -kRingWidth / 2, -kRingWidth / 2);
    painter.setPen(QPen(QColor::fromRgba(kRing), kRingWidth));
    painter.drawRoundedRect(ring, radius, radius);
    const double inner = kRingWidth / 2 + 0.5;
    painter.setPen(QPen(Qt::white, 1.0));
    painter.drawRoundedRect(ring.adjusted(inner, inner, -inner, -inner), qMax(0.0, radius - inner),
                            qMax(0.0, radius - inner));
    painter.restore();
}

} // namespace widgets
