#pragma once
// The interface of every screen beyond the three calculators (the Price × SAC
// comparison, "À vista ou parcelado?" and those to come). The window holds
// these screens in one list and drives them only through this interface: it
// builds each one's side-menu entry, lays its panel out, opens and closes it,
// passes on the bottom bar's calculate and clear buttons, hands it the
// settings and the look, shows and enables the bottom-bar buttons it asks
// for (and walks them with the arrow keys in the order it gives), saves and
// recovers its values through the saved-file format, and builds and exports
// its report. No function of the window names a particular screen.
//
// Adding a screen means writing a class that implements TelaBase and adding
// it to the list in TpTela::Monta_Telas. What a screen must keep to:
// - Its panel is created in the constructor, hidden, with its controls named
//   (objectName) as the form names them.
// - Whenever its results appear or are withdrawn it calls
//   ServicosTela::Resultados_Mudaram(), so that the report button and the
//   buttons that need a result follow (Tem_Resultados() is asked then).
// - It reads settings only from the DefinicoesTela it is handed, never from
//   the program's settings values.
// - Refusals go to the dialog service the window lends it.
#include "storage/secao_tela.h"

#include <QKeySequence>
#include <QList>
#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace sheet {
class ReportEngine;
class Workbook;
} // namespace sheet

namespace widgets {
class DialogService;
struct SaveFileRequest;
class ImageButton;
} // namespace widgets

namespace app {

// The settings as a screen sees them, built once each time they are applied.
struct DefinicoesTela {
    QString moeda;              // the currency symbol ("R$", "US$", or empty)
    int precisao_valores = 2;   // decimals of money values
    int precisao_percentuais = 3;
};

// The look's colours, built once each time a look is applied.
struct TemaTela {
    bool escuro = false;
    QRgb linha_impar = 0, linha_par = 0; // fills of the odd and even rows
    QRgb legenda = 0;                    // captions
    QRgb resultado = 0;                  // result texts
    QRgb edit_fundo = 0, edit_texto = 0; // edits
    QString sufixo;                      // of the picture names: "" light, "_B" dark
};

// A screen's side-menu entry. The window builds it below the calculators
// with the controls "mn" + nome, "rt" + nome, "im" + nome and "lb" + nome,
// and the picture `figura` (its dark twin `figura` + "_B").
struct MenuTela {
    QString nome;
    QString figura;
    QString texto;          // the label, "\r\n" between its two lines
    QString nome_acessivel; // what a screen reader says of the picture
    QString dica;           // its tooltip
};

// A bottom-bar button of the screen's own (shown only while the screen
// shows), in the place the screen's list gives it after the calculate button.
struct BotaoTela {
    widgets::ImageButton* botao = nullptr; // built by the screen, with no parent yet
    QString figura;                        // picture name (dark: + "_B")
    QString nome_acessivel;
    QString dica;          // the tooltip, to which the shortcut is added: "… (Ctrl+E)"
    QKeySequence atalho;   // pressed only while the button shows and is enabled
    bool com_resultado = false; // enabled only while the screen shows a result
};

// What the window knows when a screen is opened: the values of the
// financing calculators (compound interest and SAC), the one used last first.
struct AberturaTela {
    struct Financiamento {
        double presente = 0;
        int qtde = 0;
        double juros = 0;
        bool anual = false;
    };
    std::vector<Financiamento> financiamentos;
};

// The workbooks a report is built in (the window's template buffer, the
// report workbook the preview shows, and the report engine) and the
// spreadsheet number formats of the settings.
struct OficinaRelatorio {
    sheet::Workbook& buffer;
    sheet::Workbook& relatorio;
    sheet::ReportEngine& motor;
    QString formato_moeda;
    QString formato_percentual;
    // Money without the currency symbol ("###,###,##0.00"), for tables
    // whose headings carry it.
    QString formato_valor;
};

// What a report build gives: ok, or the template loader's warning and the error.
struct RelatorioTela {
    bool ok = false;
    QString aviso;
    QString erro;
};

// What the window lends its screens.
class ServicosTela {
public:
    virtual widgets::DialogService& Dialogos() = 0;
    // Where the export dialogs open.
    virtual QString Pasta_Documentos() const = 0;
    // The box after an export: its success with the file's name, or the error.
    virtual void Mostra_Exportacao(const QString& arquivo, bool gravado, const QString& erro) = 0;
    // True when the file does not exist or the user answers Sim to `pergunta`.
    virtual bool Pode_Substituir(const QString& arquivo, const QString& pergunta) = 0;
    // The file an export will write: the save dialog of `pedido`, the name
    // given `extensao` as it will be written, and the question "O arquivo
    // <nome> já existe.\r\nDeseja substituí-lo?" (Não the default) when that
    // file exists. Empty when the dialog is cancelled or the answer is Não.
    // Every export goes through here.
    virtual QString Arquivo_Exportacao(const widgets::SaveFileRequest& pedido, const QString& extensao) = 0;
    // Whether the keyboard can be handed to `w` now.
    virtual bool Pode_Focar(const QWidget* w) const = 0;
    // The screen's results appeared or were withdrawn.
    virtual void Resultados_Mudaram() = 0;

protected:
    ~ServicosTela() = default;
};

class TelaBase {
public:
    virtual ~TelaBase() = default;

    // --- what the window builds around the screen --------------------------
    virtual QWidget* Painel() const = 0;
    virtual MenuTela Menu() const = 0;
    // True when the panel fills the content area; false keeps its own size
    // in the middle.
    virtual bool Ocupa_Area() const { return false; }
    // The screen's own bottom-bar buttons, in their keyboard order.
    virtual std::vector<BotaoTela> Botoes() const { return {}; }

    // --- life on screen ------------------------------------------------------
    // Opened from the side menu (the panel already shows): withdraws any results.
    virtual void Abre(const AberturaTela& abertura) = 0;
    // Left for another screen (the panel already hidden).
    virtual void Fecha() {}
    // The calculate button and Enter.
    virtual void Calcula() = 0;
    // The clear button.
    virtual void Limpa() = 0;
    virtual void Retira_Resultados() = 0;
    virtual bool Tem_Resultados() const = 0;
    virtual void Aplica_Definicoes(const DefinicoesTela& definicoes) = 0;
    // The panel's colours (the window sets the pictures of its menu entry
    // and of its own buttons).
    virtual void Aplica_Tema(const TemaTela& tema) = 0;

    // --- report ----------------------------------------------------------------
    // False when the screen has no report (the report button never shows).
    virtual bool Tem_Relatorio() const { return false; }
    // Builds the report of the result shown into `oficina`.
    virtual RelatorioTela Monta_Relatorio(OficinaRelatorio& /*oficina*/) { return {}; }
    // The name (without extension) the report's exports propose.
    virtual QString Nome_Exportacao() const { return QStringLiteral("Quantivo"); }

    // --- saving and recovering ---------------------------------------------
    // The suffix of its files ("_CMP.DAT"); empty when it saves nothing.
    virtual QString Sufixo_Arquivo() const { return {}; }
    virtual QList<storage::ChaveTela> Chaves() const { return {}; }
    // Reads what the edits show as numbers (as before a calculation); false,
    // with the focus on the first edit that cannot be read, when one cannot.
    virtual bool Le_Textos() { return true; }
    // Its values, in the order of Chaves().
    virtual void Grava(storage::SecaoTela& /*secao*/) const {}
    // Puts a readable section's values back and withdraws the results; what
    // the success message adds (values left out), or empty.
    virtual QString Recupera(const storage::LeituraTela& /*leitura*/) { return {}; }
};

} // namespace app
