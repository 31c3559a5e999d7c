/*
 * Draws a value right-aligned beside its row's caption, shrinking the font one pixel at a time and
 * eliding only below kMenorFonte. The paint and the tooltip filter both call ajuste(), so they
 * agree on whether the value was cut.
 */
#include "app/rotulo_resultado.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace app {

namespace {
// Room kept free between the caption and the value.
constexpr int kFolga = 8;
} // namespace

RotuloResultado::RotuloResultado(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Watching the parent lets the row's tooltip events reach eventFilter.
    if (parent)
        parent->installEventFilter(this);
}

void RotuloResultado::setLegenda(QWidget* legenda)
{
    legenda_ = legenda;
    update();
}

RotuloResultado::Ajuste RotuloResultado::ajuste() const
{
    Ajuste a;
    a.area = contentsRect();
    // The caption's text ends where its size hint says, whatever room the row's
    // layout gave it; both share this label's parent and origin.
    if (legenda_ && legenda_->isVisibleTo(parentWidget()) && legenda_->parentWidget() == parentWidget()) {
        const int fim = legenda_->x() + qMin(legenda_->width(), legenda_->sizeHint().width());
        // fim is in the parent's coordinates and subtracting x() brings it into the label's: a
        // caption at x 10 with hint width 80 ends at 90, so a label at x 0 starts its text at 98.
        a.area.setLeft(qMax(a.area.left(), fim - x() + kFolga));
    }
    a.fonte = font();
    a.texto = text();
    const int largura = qMax(0, a.area.width());
    // pixelSize() is -1 for a font set in points, so the real size comes from QFontInfo.
    const int tamanho = a.fonte.pixelSize() > 0 ? a.fonte.pixelSize() : QFontInfo(a.fonte).pixelSize();
    for (int px = tamanho; px >= kMenorFonte; --px) {
        a.fonte.setPixelSize(px);
        if (QFontMetrics(a.fonte).horizontalAdvance(a.texto) <= largura)
            return a;
    }
    // If the starting size was already below the floor it is kept, then the text is elided to the
    // width.
    a.fonte.setPixelSize(qMin(tamanho, kMenorFonte));
    a.texto = QFontMetrics(a.fonte).elidedText(text(), Qt::ElideRight, largura);
    a.elidido = true;
    return a;
}

void RotuloResultado::paintEvent(QPaintEvent*)
{
    const Ajuste a = ajuste();
    QPainter painter(this);
    painter.setFont(a.fonte);
    style()->drawItemText(&painter, a.area, int(alignment()), palette(), isEnabled(), a.texto, foregroundRole());
}

bool RotuloResultado::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::ToolTip && isVisible()) {
        const Ajuste a = ajuste();
        const auto* ajuda = static_cast<QHelpEvent*>(event);
        if (a.elidido && a.area.contains(mapFromParent(ajuda->pos()))) {
            QToolTip::showText(ajuda->globalPos(), text(), parentWidget());
            return true;
        }
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace app
