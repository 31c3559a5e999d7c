#pragma once
// A flat button that draws one named picture of a PictureContainer. The
// keyboard reaches it (Tab, never a click) and presses it with Enter or
// Space; while it has the focus it shows the focus mark.
#include <QAbstractButton>

class QPainter;

namespace widgets {

class PictureContainer;

class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ImageButton(PictureContainer* pictures, const QString& pictureName, QWidget* parent = nullptr);

    // The picture drawn; the dark look passes the name with "_B" appended.
    void setPictureName(const QString& name);
    QString pictureName() const { return pictureName_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintPicture(QPainter& painter);

    PictureContainer* pictures_;
    QString pictureName_;
};

} // namespace widgets
