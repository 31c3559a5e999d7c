// The calculators' inputs: the marks of the known values, the edits and the
// rate units, the count of marks and clearing the edits. Also binds every
// control of the form to its handler.
#include "app/retangulo.h"
#include "app/tela.h"

#include "widgets/html_banner.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <vector>

namespace app {

// Builds one table of menu entries and binds each the same way. The fixed calculators come first,
// then one entry per screen in telas_, then settings, manual and information. Every non-null
// layout, rectangle and label is mapped to the entry's handler in cliques_menu_ and passes its
// events through this object's event filter. The picture button is connected directly.
// menu_teclado_ takes the rectangles in this table's order. After the entries, the toolbar
// buttons, banners, marks, edits and rate units are bound.
void TpTela::Liga_Eventos()
{
    using Handler = void (TpTela::*)();
    // layout or rotulo may be null (the SAC entry has no layout); a null part is skipped below.
    struct Entrada {
        QWidget* layout;
        Retangulo* retangulo;
        widgets::ImageButton* figura;
        QLabel* rotulo;
        std::function<void()> handler;
    };
    // Turns a member-function pointer into a std::function, so fixed entries and the screens'
    // lambdas share the handler type.
    const auto de = [this](Handler handler) { return [this, handler] { (this->*handler)(); }; };
    std::vector<Entrada> menu = {
        {mnPrice, rtPrice, imPrice, lbPrice, de(&TpTela::lbPriceClick)},
        // The SAC entry answers on its rectangle, picture and label only.
        {nullptr, rtSAC, imSAC, lbSAC, de(&TpTela::lbSACClick)},
        {mnInvestimento, rtInvestimento, imInvestimento, lbInvestimento, de(&TpTela::lbInvestimentoClick)},
    };
    // The screens of the list, as their entries were built.
    for (std::size_t i = 0; i < telas_.size(); ++i) {
        // menu_telas_ is read with the same index as telas_, so both must hold the screens in the
        // same order.
        Retangulo* rt = menu_telas_[i];
        TelaBase* tela = telas_[i].get();
        const QString nome = tela->Menu().nome;
        // The picture and label are looked up by object name. A screen whose Menu().nome is
        // "Imovel" is searched as "imImovel" and "lbImovel" under its rectangle. The layout is the
        // rectangle's parent widget.
        menu.push_back({rt->parentWidget(), rt, rt->findChild<widgets::ImageButton*>(QStringLiteral("im") + nome),
                        rt->findChild<QLabel*>(QStringLiteral("lb") + nome), [this, tela] { Abre_Tela(*tela); }});
    }
    menu.insert(menu.end(), {
        {mnDefinicoes, rtDefinicoes, imDefinicoes, lbDefinicoes, de(&TpTela::lbDefinicoesClick)},
        {mnManual, rtManual, imManual, lbManual, de(&TpTela::lbManualClick)},
        {mnInformacoes, rtInformacoes, imInformacoes, lbInformacoes, de(&TpTela::lbInformacoesClick)},
    });
    for (const Entrada& e : menu) {
        for (QWidget* parte : {e.layout, static_cast<QWidget*>(e.retangulo), static_cast<QWidget*>(e.rotulo)}) {
            if (!parte)
                continue;
            cliques_menu_.insert(parte, e.handler);
            parte->installEventFilter(this);
        }
        // A click on the picture runs the entry's handler first and then moves keyboard focus to
        // the entry's rectangle.
        connect(e.figura, &widgets::ImageButton::clicked, this, [this, handler = e.handler, rt = e.retangulo] {
            handler();
            Foca_Entrada_Menu(rt);
        });
        // The keyboard stops at the entry's rectangle, in this table's order.
        menu_teclado_.push_back(e.retangulo);
        // With no focus on the pictures, Tab stops only at the rectangles kept in menu_teclado_.
        e.figura->setFocusPolicy(Qt::NoFocus);
    }

    connect(btBack, &widgets::ImageButton::clicked, this, &TpTela::btBackClick);
    connect(btAnalise, &widgets::ImageButton::clicked, this, &TpTela::btAnaliseClick);
    connect(btLimpar, &widgets::ImageButton::clicked, this, &TpTela::btLimparClick);
    connect(btAnalisar, &widgets::ImageButton::clicked, this, &TpTela::btAnalisarClick);

    // All six banners share one anchor handler, which tells the links apart by their href.
    for (widgets::HtmlBanner* b : {msg_Price, msg_SAC, msg_Investimento, msg_Definicoes, msg_Salvar, msg_Restaurar})
        connect(b, &widgets::HtmlBanner::anchorClicked, this, &TpTela::msg_PriceAnchorClick);

    const std::pair<QCheckBox*, Handler> marcas[] = {
        {ckPresente, &TpTela::ckPresenteChange},
        {ckQtde, &TpTela::ckQtdeChange},
        {ckJuros, &TpTela::ckJurosChange},
        {ckParcela, &TpTela::ckParcelaChange},
        {ckFuturo, &TpTela::ckFuturoChange},
        {ckPresente_Inv, &TpTela::ckPresente_InvChange},
        {ckQtde_Inv, &TpTela::ckQtde_InvChange},
        {ckJuros_Inv, &TpTela::ckJuros_InvChange},
        {ckParcela_Inv, &TpTela::ckParcela_InvChange},
        {ckFuturo_Inv, &TpTela::ckFuturo_InvChange},
    };
    // toggled fires for programmatic setChecked as well as for clicks, whenever the state actually
    // changes.
    for (const auto& [marca, handler] : marcas)
        connect(marca, &QCheckBox::toggled, this, handler);

    // Edits may be null in a calculator's list and are skipped. Each real one withdraws results on
    // any text change, is recorded in edits_calculo_ and gets the event filter.
    for (const Controles_Calculadora& c : calculadoras_) {
        for (widgets::MoneyEdit* ed : c.edits) {
            if (!ed)
                continue;
            connect(ed, &QLineEdit::textChanged, this, &TpTela::edPresenteChange);
            edits_calculo_.insert(ed);
            ed->installEventFilter(this);
        }
    }
    // A switch between "mês" and "ano" withdraws the results like typing does.
    for (QRadioButton* unidade : {Mes_Price, Mes_SAC, Mes_Invest})
        connect(unidade, &QRadioButton::toggled, this, &TpTela::edPresenteChange);
    // clicked fires even on the unit already chosen, so clicking it again also withdraws the
    // results.
    for (QRadioButton* unidade : {Ano_Price, Mes_SAC, Ano_SAC, Mes_Invest, Ano_Invest})
        connect(unidade, &QRadioButton::clicked, this, &TpTela::edPresenteChange);
}

// tipo − 1 indexes calculadoras_; at() throws for an index outside the list even when the
// assertion is compiled out.
const Controles_Calculadora& TpTela::Calculadora(int tipo) const
{
    Q_ASSERT(tipo >= calc::Financiamento && tipo <= calc::Investimento);
    return calculadoras_.at(tipo - 1);
}

// Counts the checked marks of the non-SAC calculators that are visible or that Lay_Recuperar's Tag
// names. For example, Price in view with three marks checked gives 3. A visible SAC panel
// overrides the count with 3.
int TpTela::Selecionou_3() const
{
    int total = 0;
    // The compound-interest calculator in view, or whose saved calculations are listed.
    for (const Controles_Calculadora& c : calculadoras_) {
        if (c.tipo == calc::SAC || !(Visivel(c.painel) || Tag(Lay_Recuperar) == c.tipo))
            continue;
        for (const QCheckBox* m : c.marcas)
            total += m->isChecked() ? 1 : 0;
    }
    if (Visivel(Calculadora(calc::SAC).painel))
        total = 3; // PV, n and i are always the SAC's inputs
    return total;
}

// The visible screen clears itself first. Then every edit of each visible calculator is zeroed,
// with index 1 set as an integer and the rest as floats.
void TpTela::Limpa_Tela()
{
    if (TelaBase* tela = Tela_Visivel())
        tela->Limpa();
    for (const Controles_Calculadora& c : calculadoras_) {
        if (!Visivel(c.painel))
            continue;
        for (std::size_t k = 0; k < c.edits.size(); ++k) {
            if (!c.edits[k])
                continue;
            if (k == 1)
                c.edits[k]->setIntValue(0); // n
            else
                c.edits[k]->setFloatValue(0.0);
        }
    }
}

// tipo 0 stands for no calculator and always passes. Otherwise the first edit that fails readText
// and can take focus receives it, and the result is false.
bool TpTela::Le_Textos(int tipo)
{
    if (tipo == 0)
        return true;
    for (widgets::MoneyEdit* ed : Calculadora(tipo).edits) {
        // A hidden edit keeps its text; one that cannot be read counts as 0.
        if (ed && !ed->readText() && Pode_Focar(ed)) {
            ed->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// isVisibleTo(this) judges visibility within this window, so a control hidden by any ancestor
// panel is refused.
bool TpTela::Pode_Focar(const QWidget* w) const
{
    return w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus;
}

// valor indexes edits, marcas and companheiros in parallel. A checked mark means the value is
// known, so its edit and companion are shown. An unchecked one hides them, since that value is the
// one to compute. Any change also withdraws the results.
void TpTela::Marca_Alterada(uint8_t tipo, int valor)
{
    Limpa_Labels();
    const Controles_Calculadora& c = Calculadora(tipo);
    widgets::MoneyEdit* edit = c.edits[valor];
    const bool conhecido = c.marcas[valor]->isChecked();
    edit->setVisible(conhecido);
    if (QWidget* companheiro = c.companheiros[valor])
        companheiro->setVisible(conhecido);
    if (conhecido && Pode_Focar(edit))
        edit->setFocus();
}

// Each handler passes its calculator and slot to Marca_Alterada; for example, ckQtdeChange passes
// slot 1, the one Limpa_Tela fills as an integer.
void TpTela::ckPresenteChange()
{
    Marca_Alterada(calc::Financiamento, 0);
}
void TpTela::ckQtdeChange()
{
    Marca_Alterada(calc::Financiamento, 1);
}
void TpTela::ckJurosChange()
{
    Marca_Alterada(calc::Financiamento, 2);
}
void TpTela::ckParcelaChange()
{
    Marca_Alterada(calc::Financiamento, 3);
}
void TpTela::ckFuturoChange()
{
    Marca_Alterada(calc::Financiamento, 4);
}
void TpTela::ckPresente_InvChange()
{
    Marca_Alterada(calc::Investimento, 0);
}
void TpTela::ckQtde_InvChange()
{
    Marca_Alterada(calc::Investimento, 1);
}
void TpTela::ckJuros_InvChange()
{
    Marca_Alterada(calc::Investimento, 2);
}
void TpTela::ckParcela_InvChange()
{
    Marca_Alterada(calc::Investimento, 3);
}
void TpTela::ckFuturo_InvChange()
{
    Marca_Alterada(calc::Investimento, 4);
}

// Any change to an input makes the shown results stale, so they are withdrawn.
void TpTela::edPresenteChange()
{
    Limpa_Labels();
}

// Selecting the whole text lets the next keystroke replace it.
void TpTela::edPresenteEnter(QLineEdit* edit)
{
    edit->selectAll();
}

} // namespace app
