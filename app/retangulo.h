#pragma once
// A rectangle with a fill, a stroke and rounded corners: the background of
// the panels, the rows of the calculators and the side-menu entries. Its
// colours are the look's, so they can be read back and changed at run time.
// One that takes the keyboard's focus (a side-menu entry) shows the focus
// mark while it has it.
#include <QColor>
#include <QWidget>

namespace app {

class Retangulo : public QWidget {
    Q_OBJECT
public:
    explicit Retangulo(QWidget* parent = nullptr, QColor fill = Qt::white, QColor stroke = Qt::transparent,
                       qreal radius = 0);

    QColor fill() const { return fill_; }
    void setFill(const QColor& color);
    QColor stroke() const { return stroke_; }
    void setStroke(const QColor& color);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    // A child that always lies over the whole rectangle (a result over its row).
    void setCobertura(QWidget* child);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor fill_;
    QColor stroke_;
    qreal radius_;
    QWidget* cobertura_ = nullptr;
};

} // namespace app
