// The settings: read from the settings file at start-up, edited on the
// settings screen, written and applied by the confirm button (which also
// serves the save and list screens), put back by undo.
#include "app/tela.h"

#include "calc/definicoes.h"
#include "calc/fabricante.h"
#include "storage/arquivo_definicoes.h"
#include "widgets/dialog_service.h"
#include "widgets/html_banner.h"
#include "widgets/image_button.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <exception>
#include <stdexcept>

namespace app {

namespace {

const QString kBannerAlterado = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Clique em <A href=\"confirmacao\"><IMG src=\"Confirmacao\" "
    "width=\"30\" height=\"30\"></A> para salvar as opções ou em <A href=\"undo\"><IMG src=\"Undo\" width=\"30\" "
    "height=\"30\"></A> para restaurar as opções anteriores</FONT></P>");

const QString kErroConfirmacao = QStringLiteral("Ocorreu o seguinte erro ao salvar as configurações:\r\n");

QString arquivo_definicoes()
{
    return QDir(calc::Pasta_Dados).filePath(storage::kArquivoDefinicoes);
}

storage::Definicoes definicoes_atuais()
{
    return {calc::Moeda,      calc::Precisao_Valores, calc::Precisao_Percentuais, calc::Maximizada,
            calc::Ocultar,    calc::Modo_Tela,        calc::Nomear};
}

void poe_em_vigor(const storage::Definicoes& d)
{
    calc::Moeda = d.Moeda;
    calc::Precisao_Valores = d.Precisao_Valores;
    calc::Precisao_Percentuais = d.Precisao_Percentuais;
    calc::Maximizada = d.Maximizada;
    calc::Ocultar = d.Ocultar;
    calc::Modo_Tela = d.Modo_Tela;
    calc::Nomear = d.Nomear;
}

} // namespace

void TpTela::Liga_Eventos_Definicoes()
{
    // Typing and every programmatic change count alike, as undo relies on.
    connect(df_Moeda, &QLineEdit::textChanged, this, &TpTela::df_MoedaChange);
    for (QSpinBox* s : {df_Precisao_Valores, df_Precisao_Percentuais}) {
        connect(s, &QSpinBox::valueChanged, this, &TpTela::df_MoedaChange);
        connect(s, &QSpinBox::textChanged, this, &TpTela::df_MoedaChange);
    }
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{df_Maximizada, df_Ocultar_Menu, df_Claro,
                                                                       df_Escuro, df_Auto, df_Nomear}) {
        connect(b, &QAbstractButton::toggled, this, &TpTela::df_MoedaChange);
        connect(b, &QAbstractButton::clicked, this, &TpTela::df_MoedaChange);
    }
    connect(btUndo, &widgets::ImageButton::clicked, this, &TpTela::btUndoClick);
    connect(btConfirmar, &widgets::ImageButton::clicked, this, &TpTela::btConfirmarClick);
}

void TpTela::Carrega_Definicoes()
{
    poe_em_vigor(storage::Carrega_Definicoes(arquivo_definicoes(), definicoes_atuais()));
}

void TpTela::df_MoedaChange()
{
    ly_Botoes_Config->show();
    msg_Definicoes->setHtml(kBannerAlterado);
}

void TpTela::btUndoClick()
{
    df_Moeda->setText(calc::Moeda);
    df_Precisao_Valores->setValue(calc::Precisao_Valores);
    df_Precisao_Percentuais->setValue(calc::Precisao_Percentuais);
    df_Maximizada->setChecked(calc::Maximizada);
    df_Ocultar_Menu->setChecked(calc::Ocultar);
    df_Claro->setChecked(calc::Modo_Tela == 0);
    df_Escuro->setChecked(calc::Modo_Tela == 1);
    df_Nomear->setChecked(calc::Nomear);
    // Last: setting the controls above reported them as changed.
    ly_Botoes_Config->hide();
    msg_Definicoes->setHtml(QString());
}

void TpTela::btConfirmarClick()
{
    try {
        if (Visivel(Lay_Salvar))
            Confirma_Gravacao();
        else if (Visivel(Lay_Recuperar))
            Confirma_Recuperacao();
        else
            Confirma_Definicoes();
    } catch (const std::exception& e) {
        QCoreApplication::processEvents();
        dialogs_.error(kErroConfirmacao + QString::fromUtf8(e.what()));
    }
}

void TpTela::Confirma_Definicoes()
{
    // The values are in force from here on, written or not; on a failed write
    // the bar and the banner stay, so the user can try again or undo.
    storage::Definicoes d;
    d.Moeda = df_Moeda->text();
    d.Precisao_Valores = df_Precisao_Valores->value();
    d.Precisao_Percentuais = df_Precisao_Percentuais->value();
    d.Maximizada = df_Maximizada->isChecked();
    d.Ocultar = df_Ocultar_Menu->isChecked();
    d.Nomear = df_Nomear->isChecked();
    d.Modo_Tela = df_Escuro->isChecked() ? 1 : 0;
    poe_em_vigor(d);

    // Written beside the old file and put in its place only when complete.
    const storage::Rodape rodape{calc::fabricante::NomeCurto, calc::fabricante::Site};
    if (const auto erro = storage::Grava_Definicoes(arquivo_definicoes(), d, rodape))
        throw std::runtime_error(erro->toStdString());

    ly_Botoes_Config->hide();
    Aplica_Definicoes();
    Aplica_Tema(calc::Modo_Tela, true);
    msg_Definicoes->setHtml(QString());
}

} // namespace app
