#include "app/teclado.h"

#include "widgets/image_button.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace app {

namespace {

int indice(const std::vector<QWidget*>& grupo, const QWidget* w)
{
    const auto it = std::find(grupo.begin(), grupo.end(), w);
    return it == grupo.end() ? -1 : static_cast<int>(it - grupo.begin());
}

} // namespace

Teclado::Teclado(QWidget& janela, QWidget& area, std::function<bool(const QWidget*)> pode_focar)
    : QObject(&janela)
    , janela_(janela)
    , area_(area)
    , pode_focar_(std::move(pode_focar))
{
}

void Teclado::Menu(std::vector<QWidget*> entradas, std::function<bool(const QWidget*)> marcada,
                   std::function<void(QWidget*)> aciona)
{
    menu_ = std::move(entradas);
    marcada_ = std::move(marcada);
    aciona_ = std::move(aciona);
    for (QWidget* m : menu_) {
        m->setFocusPolicy(Qt::TabFocus);
        m->installEventFilter(this);
    }
}

void Teclado::Barra(const std::vector<QWidget*>& antes, const std::vector<std::unique_ptr<TelaBase>>& telas,
                    const std::vector<QWidget*>& depois)
{
    barra_ = antes;
    for (const auto& tela : telas)
        for (const BotaoTela& b : tela->Botoes()) {
            barra_.push_back(b.botao);
            if (!b.atalho.isEmpty())
                Atalho(b.botao, b.atalho);
        }
    barra_.insert(barra_.end(), depois.begin(), depois.end());
    for (QWidget* b : barra_) {
        b->installEventFilter(this);
        // After the button's own handler, which may have changed the screen.
        connect(static_cast<widgets::ImageButton*>(b), &widgets::ImageButton::clicked, this, &Teclado::Recoloca_Foco);
    }
}

void Teclado::Atalho(QAbstractButton* botao, const QKeySequence& tecla)
{
    // A shortcut belongs to its button: hidden or disabled, the key does nothing.
    auto* atalho = new QShortcut(tecla, botao);
    atalho->setContext(Qt::WindowShortcut);
    connect(atalho, &QShortcut::activated, botao, &QAbstractButton::click);
}

void Teclado::Solta_Tabelas()
{
    for (QAbstractItemView* tabela : area_.findChildren<QAbstractItemView*>())
        tabela->setTabKeyNavigation(false);
}

const std::vector<QWidget*>* Teclado::Grupo(const QWidget* w) const
{
    if (indice(menu_, w) >= 0)
        return &menu_;
    if (indice(barra_, w) >= 0)
        return &barra_;
    return nullptr;
}

QWidget* Teclado::Entrada_Grupo(const std::vector<QWidget*>& grupo) const
{
    // In the menu, the entry of the screen in view, when it is marked.
    if (&grupo == &menu_ && marcada_)
        for (QWidget* w : grupo)
            if (pode_focar_(w) && marcada_(w))
                return w;
    for (QWidget* w : grupo)
        if (pode_focar_(w))
            return w;
    return nullptr;
}

bool Teclado::Parada_Tab(const QWidget* w) const
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled()
        && w->isVisibleTo(&janela_) && !Grupo(w);
}

std::vector<QWidget*> Teclado::Paradas_Tab() const
{
    std::vector<QWidget*> paradas;
    if (QWidget* menu = Entrada_Grupo(menu_))
        paradas.push_back(menu);
    // The controls of the screen in view, in the order of the focus chain.
    for (QWidget* w = janela_.nextInFocusChain(); w && w != &janela_; w = w->nextInFocusChain())
        if (area_.isAncestorOf(w) && Parada_Tab(w))
            paradas.push_back(w);
    if (QWidget* barra = Entrada_Grupo(barra_))
        paradas.push_back(barra);
    return paradas;
}

bool Teclado::Proximo(bool next)
{
    QWidget* atual = janela_.focusWidget();
    const std::vector<QWidget*>* grupo = atual ? Grupo(atual) : nullptr;
    // A button or entry that is going out of sight hands the focus to the
    // first one of its group still showing.
    if (grupo && !pode_focar_(atual))
        if (QWidget* outro = Entrada_Grupo(*grupo)) {
            outro->setFocus(Qt::OtherFocusReason);
            return true;
        }

    const std::vector<QWidget*> paradas = Paradas_Tab();
    if (paradas.empty())
        return false;
    const int n = static_cast<int>(paradas.size());
    int i = -1;
    for (int k = 0; k < n && i < 0; ++k)
        if (paradas[k] == atual || (grupo && Grupo(paradas[k]) == grupo))
            i = k;
    const int j = i < 0 ? (next ? 0 : n - 1) : (i + (next ? 1 : n - 1)) % n;
    paradas[j]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Teclado::Recoloca_Foco()
{
    // A screen that changed under the focus may have hidden the control that
    // had it before the new one showed: the keyboard goes on from there.
    if (QWidget* f = janela_.focusWidget(); f && !pode_focar_(f))
        Proximo(true);
}

bool Teclado::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && Tecla_Grupo(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

bool Teclado::Tecla_Grupo(QWidget* w, QKeyEvent* e)
{
    const std::vector<QWidget*>* grupo = Grupo(w);
    if (!grupo || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int n = static_cast<int>(grupo->size());
    const int i = indice(*grupo, w);
    const auto vai = [&](int inicio, int passo) {
        for (int k = inicio; k >= 0 && k < n; k += passo)
            if (pode_focar_((*grupo)[k])) {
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
        if (grupo == &menu_ && aciona_ && !e->isAutoRepeat()) {
            aciona_(w);
            Recoloca_Foco();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace app
