// The calculate button: read the calculator in view, refuse what cannot be
// solved, solve it (SAC schedule or the calculation workbook), check and show
// the results, then build the report. Also loads the calculation workbook
// at start-up.
#include "app/tela.h"

#include "calc/calculo_core.h"
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "calc/sac.h"
#include "report/template_loader.h"
#include "resources/workbooks/embedded.h"
#include "widgets/dialog_service.h"
#include "widgets/money_edit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <exception>

namespace app {

void TpTela::Carrega_Workbook_Calculo()
{
    try {
        QString aviso;
        const QString texto
            = opcoes_.texto_core ? *opcoes_.texto_core : embedded::Texto_Workbook(QStringLiteral("Core.xlsx"));
        const bool carregou = report::Prepara_Template(texto, wXLS, &aviso);
        Core().Reinicia();
        if (!carregou) {
            dialogs_.warning(aviso);
            QCoreApplication::processEvents();
            dialogs_.warning(QStringLiteral("Não foi possível inicializar o modulo de cálculo desta aplicação"));
        }
    } catch (const std::exception& e) {
        QCoreApplication::processEvents();
        dialogs_.warning(QStringLiteral("Ocorreu o erro abaixo durante a inicialização deste aplicativo:")
                         + QString::fromUtf8(e.what()));
    }
}

calc::CalculoCore& TpTela::Core()
{
    if (!core_)
        core_ = std::make_unique<calc::CalculoCore>(wXLS);
    return *core_;
}

bool TpTela::Le_Painel(calc::Pedido& p) const
{
    struct Painel {
        const QWidget* painel;
        uint8_t tipo;
        const widgets::MoneyEdit *pv, *n, *i, *pmt, *fv;
        const QCheckBox* marcas[5];
        const QRadioButton* mes;
    };
    const Painel paineis[] = {
        {lay_Price,
         calc::Financiamento,
         edPresente,
         edQtde,
         edJuros,
         edParcela,
         edFuturo,
         {ckPresente, ckQtde, ckJuros, ckParcela, ckFuturo},
         Mes_Price},
        {Lay_SAC, calc::SAC, edPresente_SAC, edQtde_SAC, edJuros_SAC, nullptr, nullptr, {}, Mes_SAC},
        {Lay_Investimento,
         calc::Investimento,
         edPresente_Inv,
         edQtde_Inv,
         edJuros_Inv,
         edParcela_Inv,
         edFuturo_Inv,
         {ckPresente_Inv, ckQtde_Inv, ckJuros_Inv, ckParcela_Inv, ckFuturo_Inv},
         Mes_Invest},
    };
    for (const Painel& c : paineis) {
        if (!Visivel(c.painel))
            continue;
        p.Tipo_Calculo = c.tipo;
        p.vPresente = c.pv->floatValue();
        p.vQtde = c.n->intValue();
        const double taxa = c.i->floatValue();
        if (c.mes->isChecked()) {
            p.vJuros = taxa;
            p.vJuros_Anual = calc::Juros_Anual(taxa);
        } else {
            p.vJuros_Anual = taxa;
            p.vJuros = calc::Juros_Mensal(taxa);
        }
        p.vParcela = c.pmt ? c.pmt->floatValue() : 0.0;
        p.vFuturo = c.fv ? c.fv->floatValue() : 0.0;
        if (c.tipo == calc::SAC) {
            p.Sel_Presente = p.Sel_Qtde = p.Sel_Juros = true;
            p.Sel_Parcela = p.Sel_Futuro = false;
        } else {
            p.Sel_Presente = c.marcas[0]->isChecked();
            p.Sel_Qtde = c.marcas[1]->isChecked();
            p.Sel_Juros = c.marcas[2]->isChecked();
            p.Sel_Parcela = c.marcas[3]->isChecked();
            p.Sel_Futuro = c.marcas[4]->isChecked();
        }
        p.vCoeficiente = 0;
        return true;
    }
    return false;
}

bool TpTela::Valida_Campo(const calc::Recusa& recusa, uint8_t tipo)
{
    if (!recusa.recusada())
        return false;
    dialogs_.warning(recusa.mensagem);
    // The edit of the refused value, per calculator (financing, SAC, investment).
    const auto edit = [&]() -> QWidget* {
        const int k = tipo == calc::SAC ? 1 : tipo == calc::Investimento ? 2 : 0;
        switch (recusa.foco) {
        case calc::Campo::Presente:
            return std::array<QWidget*, 3>{edPresente, edPresente_SAC, edPresente_Inv}[k];
        case calc::Campo::Qtde:
            return std::array<QWidget*, 3>{edQtde, edQtde_SAC, edQtde_Inv}[k];
        case calc::Campo::Juros:
            return std::array<QWidget*, 3>{edJuros, edJuros_SAC, edJuros_Inv}[k];
        case calc::Campo::Parcela:
            return std::array<QWidget*, 3>{edParcela, edParcela, edParcela_Inv}[k];
        case calc::Campo::Futuro:
            return std::array<QWidget*, 3>{edFuturo, edFuturo, edFuturo_Inv}[k];
        case calc::Campo::Nenhum:
            break;
        }
        return nullptr;
    }();
    if (edit && Pode_Focar(edit))
        edit->setFocus();
    return true;
}

void TpTela::btAnalisarClick()
{
    const int marcados = Selecionou_3();
    calc::Pedido p;
    if (!Le_Painel(p))
        return;

    if (const calc::Recusa r = calc::Verifica_Contagem(marcados); r.recusada()) {
        dialogs_.warning(r.mensagem);
        return;
    }
    p.Codigo_Calculo = calc::Calcula_Codigo(p.Sel_Presente, p.Sel_Qtde, p.Sel_Juros, p.Sel_Parcela, p.Sel_Futuro);

    if (const calc::Recusa r = calc::Verifica_Codigo(p); r.recusada()) {
        dialogs_.warning(r.mensagem);
        // The investment asks for the value it cannot do without.
        if (r.marcar == calc::Campo::Juros)
            ckJuros_Inv->setChecked(true);
        else if (r.marcar == calc::Campo::Qtde)
            ckQtde_Inv->setChecked(true);
        return;
    }
    if (Valida_Campo(calc::Verifica_Campos(p), p.Tipo_Calculo))
        return;

    // The masks of the current settings, for the report's number formats.
    Ret_VLR(0);
    Ret_PER(0);
    p.Formato_Moeda = calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache);
    p.Formato_Percentual = calc::Formato_Percentual(calc::Formato_Percentual_Cache);

    try {
        Resolve(p);
    } catch (const std::exception& e) {
        QCoreApplication::processEvents();
        dialogs_.error(QStringLiteral("Ocorreu o seguinte erro durante o cálculo:\r\n") + QString::fromUtf8(e.what()));
    }
}

void TpTela::Resolve(calc::Pedido& p)
{
    // No edit keeps the focus: it goes to the rate unit in use.
    const auto unidade = [&](QRadioButton* mes, QRadioButton* ano) { (mes->isChecked() ? mes : ano)->setFocus(); };
    if (p.Tipo_Calculo == calc::Financiamento)
        unidade(Mes_Price, Ano_Price);
    else if (p.Tipo_Calculo == calc::SAC)
        unidade(Mes_SAC, Ano_SAC);
    else
        unidade(Mes_Invest, Ano_Invest);

    if (p.Tipo_Calculo == calc::SAC) {
        calc::Monta_Tabela_SAC(p, tbSAC);
        Coloca_Valores(true, true, true, true, true, p.vPresente, p.vQtde, p.vJuros, p.vParcela, p.vFuturo, calc::SAC);
        Gera_Analise(p);
        return;
    }

    calc::CalculoCore& core = Core();
    core.Escreve_Entradas(p);
    core.Recalcula();
    const calc::Resultado r = core.Le_Resultados(p);
    if (!r.ok) {
        dialogs_.warning(r.aviso);
        return;
    }
    Coloca_Valores(r.tRes_Presente, r.tRes_Qtde, r.tRes_Juros, r.tRes_Parcela, r.tRes_Futuro, p.vPresente, p.vQtde,
                   p.vJuros, p.vParcela, p.vFuturo, p.Tipo_Calculo);

    if (!p.Sel_Juros)
        p.vJuros_Anual = calc::Juros_Anual(p.vJuros);

    if (const calc::Recusa recusa = calc::Verifica_Resultados(p); recusa.recusada()) {
        dialogs_.warning(recusa.mensagem);
        return;
    }
    Gera_Analise(p);
}

} // namespace app
