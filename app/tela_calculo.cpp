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
    // The panels are looked at in the order financing, SAC, investment.
    for (const Controles_Calculadora& c : calculadoras_) {
        if (!Visivel(c.painel))
            continue;
        p.Tipo_Calculo = c.tipo;
        p.vPresente = c.edits[0]->floatValue();
        p.vQtde = c.edits[1]->intValue();
        const double taxa = c.edits[2]->floatValue();
        if (c.mes->isChecked()) {
            p.vJuros = taxa;
            p.vJuros_Anual = calc::Juros_Anual(taxa);
        } else {
            p.vJuros_Anual = taxa;
            p.vJuros = calc::Juros_Mensal(taxa);
        }
        p.vParcela = c.edits[3] ? c.edits[3]->floatValue() : 0.0;
        p.vFuturo = c.edits[4] ? c.edits[4]->floatValue() : 0.0;
        // Without marks (SAC) PV, n and i are the known values.
        bool* const marcas[] = {&p.Sel_Presente, &p.Sel_Qtde, &p.Sel_Juros, &p.Sel_Parcela, &p.Sel_Futuro};
        for (std::size_t k = 0; k < c.marcas.size(); ++k)
            *marcas[k] = c.marcas[k] ? c.marcas[k]->isChecked() : k < 3;
        p.vCoeficiente = 0;
        return true;
    }
    return false;
}

namespace {

// Where a value of the request sits in a calculator's table; -1 for none.
int posicao(calc::Campo campo)
{
    return campo == calc::Campo::Nenhum ? -1 : static_cast<int>(campo) - static_cast<int>(calc::Campo::Presente);
}

} // namespace

bool TpTela::Valida_Campo(const calc::Recusa& recusa, uint8_t tipo)
{
    if (!recusa.recusada())
        return false;
    Recusa_Calculo(recusa.mensagem);
    // The edit of the refused value in the calculator of the request.
    const int k = posicao(recusa.foco);
    QWidget* edit = k < 0 ? nullptr : Calculadora(tipo).edits[k];
    if (edit && Pode_Focar(edit))
        edit->setFocus();
    return true;
}

void TpTela::Recusa_Calculo(const QString& mensagem)
{
    // Nothing of a refused calculation may stay on screen as if it were a
    // result: the calculator looks as it did when it was opened, before the
    // box shows.
    Limpa_Labels();
    dialogs_.warning(mensagem);
}

void TpTela::btAnalisarClick()
{
    if (TelaBase* tela = Tela_Visivel()) {
        tela->Calcula();
        return;
    }
    // What was typed is read, and shown as read, before anything is computed.
    if (!Le_Textos(Calculadora_Visivel()))
        return;
    const int marcados = Selecionou_3();
    calc::Pedido p;
    if (!Le_Painel(p))
        return;

    if (const calc::Recusa r = calc::Verifica_Contagem(marcados); r.recusada()) {
        Recusa_Calculo(r.mensagem);
        return;
    }
    p.Codigo_Calculo = calc::Calcula_Codigo(p.Sel_Presente, p.Sel_Qtde, p.Sel_Juros, p.Sel_Parcela, p.Sel_Futuro);

    if (const calc::Recusa r = calc::Verifica_Codigo(p); r.recusada()) {
        Recusa_Calculo(r.mensagem);
        // The investment asks for the value it cannot do without.
        if (const int k = posicao(r.marcar); k >= 0)
            if (QCheckBox* marca = Calculadora(p.Tipo_Calculo).marcas[k])
                marca->setChecked(true);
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
        Limpa_Labels();
        QCoreApplication::processEvents();
        dialogs_.error(QStringLiteral("Ocorreu o seguinte erro durante o cálculo:\r\n") + QString::fromUtf8(e.what()));
    }
}

void TpTela::Resolve(calc::Pedido& p)
{
    // No edit keeps the focus: it goes to the rate unit in use.
    const Controles_Calculadora& c = Calculadora(p.Tipo_Calculo);
    (c.mes->isChecked() ? c.mes : c.ano)->setFocus();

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
        Recusa_Calculo(r.aviso);
        return;
    }
    Coloca_Valores(r.tRes_Presente, r.tRes_Qtde, r.tRes_Juros, r.tRes_Parcela, r.tRes_Futuro, p.vPresente, p.vQtde,
                   p.vJuros, p.vParcela, p.vFuturo, p.Tipo_Calculo);

    if (!p.Sel_Juros)
        p.vJuros_Anual = calc::Juros_Anual(p.vJuros);

    if (const calc::Recusa recusa = calc::Verifica_Resultados(p); recusa.recusada()) {
        Recusa_Calculo(recusa.mensagem);
        return;
    }
    Gera_Analise(p);
}

} // namespace app
