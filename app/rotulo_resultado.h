#pragma once
// A result label that lies over a whole calculator row, right-aligned, and
// never draws over the caption at the row's left (the mark with its text, or
// the caption label): a value too wide for the space beside the caption is
// drawn in a smaller font, down to a readable floor, and past that elided,
// with the whole value in the row's tooltip. text() always holds the whole
// value, and the text is always plain, never read as HTML.
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QRect>

namespace app {

class RotuloResultado : public QLabel {
    Q_OBJECT
public:
    // The smallest font the value is drawn in before it is elided.
    static constexpr int kMenorFonte = 10;

    explicit RotuloResultado(QWidget* parent = nullptr);

    // The widget at the row's left that the value must leave readable.
    void setLegenda(QWidget* legenda);

    // How the current text is drawn: the font, the text (whole or elided)
    // and the area it is aligned in.
    struct Ajuste {
        QFont fonte;
        QString texto;
        QRect area;
        bool elidido = false;
    };
    Ajuste ajuste() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The label lets the mouse through to the row, so the row's tooltip
    // events are watched here.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> legenda_;
};

} // namespace app
