#include "widgets/image_button.h"

#include "widgets/focus_mark.h"
#include "widgets/picture_container.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace widgets {

ImageButton::ImageButton(PictureContainer* pictures, const QString& pictureName, QWidget* parent)
    : QAbstractButton(parent)
    , pictures_(pictures)
    , pictureName_(pictureName)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // The keyboard reaches the button with Tab and the arrows; a click never
    // takes the focus away from the edit being typed in.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ImageButton::setPictureName(const QString& name)
{
    if (name == pictureName_)
        return;
    pictureName_ = name;
    update();
}

QSize ImageButton::sizeHint() const
{
    return {50, 50};
}

void ImageButton::keyPressEvent(QKeyEvent* event)
{
    // Enter acts as Space does on any button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ImageButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    update();
}

void ImageButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // A soft rounded highlight under the pointer, a little stronger while pressed;
    // a neutral grey reads on light and dark bars alike.
    if (isEnabled() && (isDown() || underMouse() || isChecked())) {
        QColor fill(128, 128, 128, isDown() ? 90 : 45);
        QPainterPath path;
        path.addRoundedRect(frame, 6, 6);
        painter.fillPath(path, fill);
    }

    paintPicture(painter);
    // Over the picture, so no picture hides it.
    if (hasFocus()) {
        painter.setOpacity(1.0);
        paintFocusMark(painter, QRectF(rect()), 6);
    }
}

void ImageButton::paintPicture(QPainter& painter)
{
    if (!pictures_)
        return;
    const int inset = 3;
    const QRect area = rect().adjusted(inset, inset, -inset, -inset);
    if (area.isEmpty())
        return;
    const QPixmap picture = pictures_->pixmap(pictureName_, area.size(), devicePixelRatioF());
    if (picture.isNull())
        return;
    if (!isEnabled())
        painter.setOpacity(0.35);
    const QSizeF drawn = picture.deviceIndependentSize();
    QPointF topLeft(area.x() + (area.width() - drawn.width()) / 2.0, area.y() + (area.height() - drawn.height()) / 2.0);
    if (isDown())
        topLeft += QPointF(0, 1);  // the picture sinks a little while pressed
    painter.drawPixmap(topLeft, picture);
}

} // namespace widgets
