/*
 * Paints the rectangle behind panels, rows and menu entries. Each setter stores its value and
 * calls update(), so the next paint uses it; the colour setters skip the repaint when nothing
 * changes. A child given to setCobertura is stretched over the whole rectangle and kept there on
 * every resize.
 */
#include "app/retangulo.h"

#include "widgets/focus_mark.h"

#include <QPainter>
#include <QPainterPath>

namespace app {

Retangulo::Retangulo(QWidget* parent, QColor fill, QColor stroke, qreal radius)
    : QWidget(parent)
    , fill_(fill)
    , stroke_(stroke)
    , radius_(radius)
{ }

void Retangulo::setFill(const QColor& color)
{
    if (fill_ == color)
        return;
    fill_ = color;
    update();
}

void Retangulo::setStroke(const QColor& color)
{
    if (stroke_ == color)
        return;
    stroke_ = color;
    update();
}

void Retangulo::setRadius(qreal radius)
{
    radius_ = radius;
    update();
}

void Retangulo::setCobertura(QWidget* child)
{
    cobertura_ = child;
    // The geometry is set here at once, since resizeEvent only follows later size changes.
    child->setGeometry(rect());
    child->raise();
}

void Retangulo::resizeEvent(QResizeEvent*)
{
    if (cobertura_)
        cobertura_->setGeometry(rect());
}

void Retangulo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel stroke lies on whole pixels.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // An invalid or fully transparent stroke, the default, draws no pen, so the fill reaches the
    // edge.
    painter.setPen(stroke_.isValid() && stroke_.alpha() ? QPen(stroke_, 1.0) : QPen(Qt::NoPen));
    painter.setBrush(fill_);
    if (radius_ > 0)
        painter.drawRoundedRect(area, radius_, radius_);
    else
        painter.drawRect(area);
    // A side-menu entry that the keyboard is on.
    if (hasFocus())
        widgets::paintFocusMark(painter, QRectF(rect()), radius_);
}

void Retangulo::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Retangulo::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace app
