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

namespace app {

void TpTela::Liga_Eventos()
{
    using Handler = void (TpTela::*)();
    const struct {
        QWidget* layout;
        Retangulo* retangulo;
        widgets::ImageButton* figura;
        QLabel* rotulo;
        Handler handler;
    } menu[] = {
        {mnPrice, rtPrice, imPrice, lbPrice, &TpTela::lbPriceClick},
        // The SAC entry answers on its rectangle, picture and label only.
        {nullptr, rtSAC, imSAC, lbSAC, &TpTela::lbSACClick},
        {mnInvestimento, rtInvestimento, imInvestimento, lbInvestimento, &TpTela::lbInvestimentoClick},
        {mnDefinicoes, rtDefinicoes, imDefinicoes, lbDefinicoes, &TpTela::lbDefinicoesClick},
        {mnManual, rtManual, imManual, lbManual, &TpTela::lbManualClick},
        {mnInformacoes, rtInformacoes, imInformacoes, lbInformacoes, &TpTela::lbInformacoesClick},
    };
    for (const auto& e : menu) {
        for (QWidget* parte : {e.layout, static_cast<QWidget*>(e.retangulo), static_cast<QWidget*>(e.rotulo)}) {
            if (!parte)
                continue;
            cliques_menu_.insert(parte, e.handler);
            parte->installEventFilter(this);
        }
        connect(e.figura, &widgets::ImageButton::clicked, this, e.handler);
    }

    connect(btBack, &widgets::ImageButton::clicked, this, &TpTela::btBackClick);
    connect(btAnalise, &widgets::ImageButton::clicked, this, &TpTela::btAnaliseClick);
    connect(btLimpar, &widgets::ImageButton::clicked, this, &TpTela::btLimparClick);
    connect(btAnalisar, &widgets::ImageButton::clicked, this, &TpTela::btAnalisarClick);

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
    for (const auto& [marca, handler] : marcas)
        connect(marca, &QCheckBox::toggled, this, handler);

    for (widgets::MoneyEdit* ed : {edPresente, edQtde, edJuros, edParcela, edFuturo, edPresente_SAC, edQtde_SAC,
                                   edJuros_SAC, edPresente_Inv, edQtde_Inv, edJuros_Inv, edParcela_Inv, edFuturo_Inv}) {
        connect(ed, &QLineEdit::textChanged, this, &TpTela::edPresenteChange);
        edits_calculo_.insert(ed);
        ed->installEventFilter(this);
    }
    // A switch between "mês" and "ano" withdraws the results like typing does.
    for (QRadioButton* unidade : {Mes_Price, Mes_SAC, Mes_Invest})
        connect(unidade, &QRadioButton::toggled, this, &TpTela::edPresenteChange);
    for (QRadioButton* unidade : {Ano_Price, Mes_SAC, Ano_SAC, Mes_Invest, Ano_Invest})
        connect(unidade, &QRadioButton::clicked, this, &TpTela::edPresenteChange);
}

int TpTela::Selecionou_3() const
{
    const auto conta = [](std::initializer_list<const QCheckBox*> marcas) {
        int n = 0;
        for (const QCheckBox* m : marcas)
            n += m->isChecked() ? 1 : 0;
        return n;
    };
    int total = 0;
    if (Visivel(lay_Price) || Tag(Lay_Recuperar) == calc::Financiamento)
        total += conta({ckPresente, ckQtde, ckJuros, ckParcela, ckFuturo});
    if (Visivel(Lay_Investimento) || Tag(Lay_Recuperar) == calc::Investimento)
        total += conta({ckPresente_Inv, ckQtde_Inv, ckJuros_Inv, ckParcela_Inv, ckFuturo_Inv});
    if (Visivel(Lay_SAC))
        total = 3; // PV, n and i are always the SAC's inputs
    return total;
}

void TpTela::Limpa_Tela()
{
    const auto zera = [](std::initializer_list<widgets::MoneyEdit*> valores, widgets::MoneyEdit* qtde) {
        for (widgets::MoneyEdit* ed : valores)
            ed->setFloatValue(0.0);
        qtde->setIntValue(0);
    };
    if (Visivel(lay_Price))
        zera({edPresente, edJuros, edParcela, edFuturo}, edQtde);
    if (Visivel(Lay_SAC))
        zera({edPresente_SAC, edJuros_SAC}, edQtde_SAC);
    if (Visivel(Lay_Investimento))
        zera({edPresente_Inv, edJuros_Inv, edParcela_Inv, edFuturo_Inv}, edQtde_Inv);
}

bool TpTela::Pode_Focar(const QWidget* w) const
{
    return w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus;
}

void TpTela::Marca_Alterada(QCheckBox* marca, widgets::MoneyEdit* edit, QWidget* companheiro)
{
    Limpa_Labels();
    const bool conhecido = marca->isChecked();
    edit->setVisible(conhecido);
    if (companheiro)
        companheiro->setVisible(conhecido);
    if (conhecido && Pode_Focar(edit))
        edit->setFocus();
}

void TpTela::ckPresenteChange()
{
    Marca_Alterada(ckPresente, edPresente, lbPresente);
}
void TpTela::ckQtdeChange()
{
    Marca_Alterada(ckQtde, edQtde, nullptr);
}
void TpTela::ckJurosChange()
{
    Marca_Alterada(ckJuros, edJuros, lyJuros_Price);
}
void TpTela::ckParcelaChange()
{
    Marca_Alterada(ckParcela, edParcela, lbParcela);
}
void TpTela::ckFuturoChange()
{
    Marca_Alterada(ckFuturo, edFuturo, lbFuturo);
}
void TpTela::ckPresente_InvChange()
{
    Marca_Alterada(ckPresente_Inv, edPresente_Inv, lbPresente_Inv);
}
void TpTela::ckQtde_InvChange()
{
    Marca_Alterada(ckQtde_Inv, edQtde_Inv, lbResgate_Periodo);
}
void TpTela::ckJuros_InvChange()
{
    Marca_Alterada(ckJuros_Inv, edJuros_Inv, lyJuros_Inv);
}
void TpTela::ckParcela_InvChange()
{
    Marca_Alterada(ckParcela_Inv, edParcela_Inv, lbParcela_Inv);
}
void TpTela::ckFuturo_InvChange()
{
    Marca_Alterada(ckFuturo_Inv, edFuturo_Inv, lbFuturo_Inv);
}

void TpTela::edPresenteChange()
{
    Limpa_Labels();
}

void TpTela::edPresenteEnter(QLineEdit* edit)
{
    edit->selectAll();
}

} // namespace app
