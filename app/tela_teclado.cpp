// The whole window from the keyboard. The side-menu entries and the bottom
// bar's buttons are two groups: the arrows walk a group, Tab and Shift+Tab
// go from group to group (the menu, the controls of the screen in view, the
// bar), Enter and Space act. The desktop's usual shortcuts press the button
// they name, only while that button shows; F1 opens the manual.
#include "app/retangulo.h"
#include "app/tela.h"

#include "calc/definicoes.h"
#include "widgets/image_button.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTableView>
#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>

namespace app {

namespace {

int indice(const std::vector<QWidget*>& grupo, const QWidget* w)
{
    const auto it = std::find(grupo.begin(), grupo.end(), w);
    return it == grupo.end() ? -1 : static_cast<int>(it - grupo.begin());
}

} // namespace

void TpTela::Liga_Teclado()
{
    // The bar's buttons as they sit, left to right; the menu's entries were
    // listed with their handlers (Liga_Eventos).
    barra_teclado_ = {btBack,   btSalvar, btLer, btLimpar, btAnalisar, btToFit,  btToWidth, bt100,      btZoomIn,
                      btZoomOut, btPDF,   btXLS, btPrint,  btApagar,   btUndo,   btConfirmar, btAnalise};
    for (QWidget* b : barra_teclado_) {
        b->installEventFilter(this);
        // After the button's own handler, which may have changed the screen.
        connect(static_cast<widgets::ImageButton*>(b), &widgets::ImageButton::clicked, this, &TpTela::Recoloca_Foco);
    }
    for (QWidget* m : menu_teclado_)
        m->setFocusPolicy(Qt::TabFocus);
    // Tab leaves the list and the comments like any other control.
    wwDataGrid1->setTabKeyNavigation(false);
    sComentarios->setTabChangesFocus(true);

    const std::pair<widgets::ImageButton*, QKeySequence> atalhos[] = {
        {btSalvar, QKeySequence(Qt::CTRL | Qt::Key_S)},     {btLer, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {btPrint, QKeySequence(Qt::CTRL | Qt::Key_P)},      {btZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {btZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, {btZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {bt100, QKeySequence(Qt::CTRL | Qt::Key_0)},
    };
    for (const auto& [botao, tecla] : atalhos) {
        // A shortcut belongs to its button: hidden or disabled, the key does nothing.
        auto* atalho = new QShortcut(tecla, botao);
        atalho->setContext(Qt::WindowShortcut);
        connect(atalho, &QShortcut::activated, botao, &QAbstractButton::click);
    }
    auto* manual = new QShortcut(QKeySequence(Qt::Key_F1), this);
    manual->setContext(Qt::WindowShortcut);
    connect(manual, &QShortcut::activated, this, &TpTela::lbManualClick);

    // The marks stay out of Tab's way between the edits; Alt with the row's
    // number, top to bottom, ticks or clears the mark of the calculator in view.
    for (const Controles_Calculadora& c : calculadoras_) {
        for (std::size_t k = 0; k < c.marcas.size(); ++k) {
            QCheckBox* marca = c.marcas[k];
            if (!marca)
                continue;
            const QKeySequence tecla(Qt::ALT | (Qt::Key_1 + static_cast<int>(k)));
            auto* atalho = new QShortcut(tecla, marca);
            atalho->setContext(Qt::WindowShortcut);
            connect(atalho, &QShortcut::activated, marca, &QAbstractButton::click);
            marca->setToolTip(QStringLiteral("Marque se você conhece este valor; desmarque para calculá-lo (%1)")
                                  .arg(tecla.toString(QKeySequence::NativeText)));
        }
    }
}

const std::vector<QWidget*>* TpTela::Grupo_Teclado(const QWidget* w) const
{
    if (indice(menu_teclado_, w) >= 0)
        return &menu_teclado_;
    if (indice(barra_teclado_, w) >= 0)
        return &barra_teclado_;
    return nullptr;
}

QWidget* TpTela::Entrada_Grupo(const std::vector<QWidget*>& grupo) const
{
    // In the menu, the entry of the screen in view, when it is marked.
    if (&grupo == &menu_teclado_)
        for (QWidget* w : grupo)
            if (Pode_Focar(w) && static_cast<Retangulo*>(w)->fill() == QColor::fromRgba(calc::Cor_Destaque))
                return w;
    for (QWidget* w : grupo)
        if (Pode_Focar(w))
            return w;
    return nullptr;
}

bool TpTela::Parada_Tab(const QWidget* w) const
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled()
        && w->isVisibleTo(this) && !Grupo_Teclado(w);
}

std::vector<QWidget*> TpTela::Paradas_Tab() const
{
    std::vector<QWidget*> paradas;
    if (QWidget* menu = Entrada_Grupo(menu_teclado_))
        paradas.push_back(menu);
    // The controls of the screen in view, in the order of the focus chain.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (Scroll_Tela->isAncestorOf(w) && Parada_Tab(w))
            paradas.push_back(w);
    if (QWidget* barra = Entrada_Grupo(barra_teclado_))
        paradas.push_back(barra);
    return paradas;
}

bool TpTela::focusNextPrevChild(bool next)
{
    QWidget* atual = focusWidget();
    const std::vector<QWidget*>* grupo = atual ? Grupo_Teclado(atual) : nullptr;
    // A button or entry that is going out of sight hands the focus to the
    // first one of its group still showing.
    if (grupo && !Pode_Focar(atual))
        if (QWidget* outro = Entrada_Grupo(*grupo)) {
            outro->setFocus(Qt::OtherFocusReason);
            return true;
        }

    const std::vector<QWidget*> paradas = Paradas_Tab();
    if (paradas.empty())
        return QMainWindow::focusNextPrevChild(next);
    const int n = static_cast<int>(paradas.size());
    int i = -1;
    for (int k = 0; k < n && i < 0; ++k)
        if (paradas[k] == atual || (grupo && Grupo_Teclado(paradas[k]) == grupo))
            i = k;
    const int j = i < 0 ? (next ? 0 : n - 1) : (i + (next ? 1 : n - 1)) % n;
    paradas[j]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TpTela::Recoloca_Foco()
{
    // A screen that changed under the focus may have hidden the control that
    // had it before the new one showed: the keyboard goes on from there.
    if (QWidget* f = focusWidget(); f && !Pode_Focar(f))
        focusNextPrevChild(true);
}

bool TpTela::Tecla_Grupo(QWidget* w, QKeyEvent* e)
{
    const std::vector<QWidget*>* grupo = Grupo_Teclado(w);
    if (!grupo || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int n = static_cast<int>(grupo->size());
    const int i = indice(*grupo, w);
    const auto vai = [&](int inicio, int passo) {
        for (int k = inicio; k >= 0 && k < n; k += passo)
            if (Pode_Focar((*grupo)[k])) {
                (*grupo)[k]->setFocus(Qt::OtherFocusReason);
                break;
            }
        return true;
    };
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return vai(i - 1, -1);
    case Qt::Key_Down:
    case Qt::Key_Right:
        return vai(i + 1, 1);
    case Qt::Key_Home:
        return vai(0, 1);
    case Qt::Key_End:
        return vai(n - 1, -1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A menu entry does what a click on it does; the buttons press themselves.
        if (const auto it = cliques_menu_.constFind(w); it != cliques_menu_.cend() && !e->isAutoRepeat()) {
            (this->*it.value())();
            Recoloca_Foco();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace app
