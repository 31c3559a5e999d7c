#pragma once
// The whole window from the keyboard. The side-menu entries and the bottom
// bar's buttons are two groups: the arrows, Home and End walk a group, Tab
// and Shift+Tab go from group to group (the menu, the controls of the screen
// in view, the bar), Enter and Space act. Tables never keep Tab: the arrows
// move inside them, Tab leaves. A shortcut presses its button only while the
// button shows and is enabled.
//
// The bar's order is the window's buttons as they sit, with the buttons of
// every screen beyond the calculators where the screen puts them (each
// screen gives its own in order, TelaBase::Botoes()); a button that does not
// show is passed by.
#include "app/tela_base.h"

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace app {

class Teclado : public QObject {
    Q_OBJECT
public:
    // `janela` is the window, `area` the content area whose controls Tab
    // visits; `pode_focar` tells whether a control can take the keyboard now.
    Teclado(QWidget& janela, QWidget& area, std::function<bool(const QWidget*)> pode_focar);

    // The side menu's entries, top to bottom; `marcada` tells the entry of
    // the screen in view (where Tab lands in the menu) and `aciona` does what
    // a click on the entry does.
    void Menu(std::vector<QWidget*> entradas, std::function<bool(const QWidget*)> marcada,
              std::function<void(QWidget*)> aciona);
    // The bar: `antes`, the screens' own buttons (in the list's order and
    // each screen's), then `depois`. The screens' shortcuts are registered.
    void Barra(const std::vector<QWidget*>& antes, const std::vector<std::unique_ptr<TelaBase>>& telas,
               const std::vector<QWidget*>& depois);
    const std::vector<QWidget*>& Ordem_Barra() const { return barra_; }
    // `tecla` clicks `botao` while it shows and is enabled.
    void Atalho(QAbstractButton* botao, const QKeySequence& tecla);
    // Every table of the content area leaves Tab to the window.
    void Solta_Tabelas();

    // Tab (next) or Shift+Tab from the control with the focus; false when
    // there is nowhere to go (the window's default then applies).
    bool Proximo(bool next);
    // Moves the focus on when the control that has it no longer shows.
    void Recoloca_Foco();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const std::vector<QWidget*>* Grupo(const QWidget* w) const;
    QWidget* Entrada_Grupo(const std::vector<QWidget*>& grupo) const;
    bool Parada_Tab(const QWidget* w) const;
    std::vector<QWidget*> Paradas_Tab() const;
    bool Tecla_Grupo(QWidget* w, QKeyEvent* e);

    QWidget& janela_;
    QWidget& area_;
    std::function<bool(const QWidget*)> pode_focar_;
    std::function<bool(const QWidget*)> marcada_;
    std::function<void(QWidget*)> aciona_;
    std::vector<QWidget*> menu_;
    std::vector<QWidget*> barra_;
};

} // namespace app
