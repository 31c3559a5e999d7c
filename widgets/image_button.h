#pragma once
// A flat button that draws one named picture of a PictureContainer.
#include <QAbstractButton>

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

private:
    PictureContainer* pictures_;
    QString pictureName_;
};

} // namespace widgets
