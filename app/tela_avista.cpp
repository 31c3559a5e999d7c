/*
 * TelaAvista puts PainelAvista behind the TelaBase interface that the window drives. Its
 * constructor builds the panel hidden under the window and relays the panel's resultadosMudaram
 * signal to ServicosTela::Resultados_Mudaram. Calculating, clearing, settings and look calls are
 * handed to the panel. Chaves, Grava and Recupera keep the six saved keys in one shared order, and
 * Le_Textos reads the four number edits first.
 */
#include "app/tela_avista.h"

#include "app/campos_salvos.h"
#include "app/painel_avista.h"

#include "widgets/money_edit.h"
#include "widgets/picture_container.h"

#include <QCheckBox>
#include <QRadioButton>

namespace app {

namespace {

using storage::ChaveTela;

// The keys of the saved file, in the order they are written.
const QString kPreco = QStringLiteral("edPRECO_AVS");
const QString kQtde = QStringLiteral("edQTDE_AVS");
const QString kParcela = QStringLiteral("edPARCELA_AVS");
const QString kEntrada = QStringLiteral("ckENTRADA_AVS");
const QString kRendimento = QStringLiteral("edRENDIMENTO_AVS");
const QString kAno = QStringLiteral("ANO_AVS");

} // namespace

TelaAvista::TelaAvista(ServicosTela& servicos, QWidget* janela)
{
    painel_ = new PainelAvista(servicos.Dialogos(), janela);
    painel_->hide();
    // The lambda holds `servicos` by reference, so the services object must outlive the panel and
    // this connection.
    connect(painel_, &PainelAvista::resultadosMudaram, this, [&servicos] { servicos.Resultados_Mudaram(); });
}

QWidget* TelaAvista::Painel() const
{
    return painel_;
}

MenuTela TelaAvista::Menu() const
{
    // The window names the menu controls from "Avista", so they become "mnAvista", "rtAvista",
    // "imAvista" and "lbAvista".
    return {QStringLiteral("Avista"), QStringLiteral("Avista"), QStringLiteral("À vista ou\r\nparcelado?"),
            QStringLiteral("À vista ou parcelado?"), QStringLiteral("Comparar o preço à vista com o parcelamento")};
}

void TelaAvista::Abre(const AberturaTela&)
{
    // The financing values in `AberturaTela` are not used here; opening only withdraws results.
    painel_->Limpa_Resultados();
}

void TelaAvista::Calcula()
{
    painel_->Calcula();
}

void TelaAvista::Limpa()
{
    painel_->Limpa_Entradas();
}

void TelaAvista::Retira_Resultados()
{
    painel_->Limpa_Resultados();
}

bool TelaAvista::Tem_Resultados() const
{
    return painel_->Tem_Resultados();
}

void TelaAvista::Aplica_Definicoes(const DefinicoesTela& definicoes)
{
    painel_->Aplica_Definicoes(definicoes);
}

void TelaAvista::Aplica_Tema(const TemaTela& t)
{
    // Only the two row fills are turned from QRgb into QColor; the other colours go to the panel
    // unchanged.
    painel_->Aplica_Tema(t.escuro, QColor::fromRgba(t.linha_impar), QColor::fromRgba(t.linha_par), t.legenda,
                         t.resultado, t.edit_fundo, t.edit_texto);
}

QString TelaAvista::Sufixo_Arquivo() const
{
    return QStringLiteral("_AVS.DAT");
}

QList<ChaveTela> TelaAvista::Chaves() const
{
    using T = ChaveTela::Tipo;
    // The order here must match the order in which Grava writes; the two flags are Marca keys and
    // the rest are Numero keys.
    return {{kPreco, T::Numero, {}},      {kQtde, T::Numero, {}}, {kParcela, T::Numero, {}},
            {kEntrada, T::Marca, {}},     {kRendimento, T::Numero, {}}, {kAno, T::Marca, {}}};
}

bool TelaAvista::Le_Textos()
{
    // Only the four edits are read, and the loop stops at the first one that cannot be read. The
    // check boxes need no reading.
    for (widgets::MoneyEdit* ed :
         {painel_->edPreco_Avista, painel_->edQtde_Avista, painel_->edParcela_Avista, painel_->edRendimento_Avista}) {
        if (!ed->readText()) {
            ed->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void TelaAvista::Grava(storage::SecaoTela& s) const
{
    s.Numero(kPreco, painel_->edPreco_Avista->floatValue());
    s.Numero(kQtde, painel_->edQtde_Avista->intValue());
    s.Numero(kParcela, painel_->edParcela_Avista->floatValue());
    s.Marca(kEntrada, painel_->ckEntrada_Avista->isChecked());
    s.Numero(kRendimento, painel_->edRendimento_Avista->floatValue());
    // Only the Ano radio is stored; Mes is implied when it is false.
    s.Marca(kAno, painel_->Ano_Avista->isChecked());
}

QString TelaAvista::Recupera(const storage::LeituraTela& l)
{
    // Each change withdraws the results, as typing does.
    Coloca_Valor_Salvo(*painel_->edPreco_Avista, l.Numero(kPreco));
    Coloca_Valor_Salvo(*painel_->edQtde_Avista, l.Numero(kQtde));
    Coloca_Valor_Salvo(*painel_->edParcela_Avista, l.Numero(kParcela));
    // A flag that is missing from the file leaves the box unchecked.
    painel_->ckEntrada_Avista->setChecked(l.Marca(kEntrada).value_or(false));
    Coloca_Valor_Salvo(*painel_->edRendimento_Avista, l.Numero(kRendimento));
    (l.Marca(kAno).value_or(false) ? painel_->Ano_Avista : painel_->Mes_Avista)->setChecked(true);
    painel_->Limpa_Resultados();
    // Empty, because no value is left out here, so the success message gets nothing added.
    return {};
}

} // namespace app
