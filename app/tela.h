#pragma once
// The program's one window: the side menu, the content panels (the three
// calculators, the report preview, the information, the settings, saving and
// listing saved calculations) and the bottom button bar. Its handlers read
// the controls, call the domain code of calc/ and report/, and write the
// controls back; they compute nothing themselves.
//
// Every control is a public member named as the form names it, and carries
// that name as its objectName too. A panel's "Tag" (which calculator it
// belongs to, see Tag()) is kept as the dynamic property "Tag".
//
// The screens beyond the three calculators implement TelaBase (tela_base.h)
// and sit in one list (Monta_Telas); the window's cross-cutting functions
// (menu, navigation, bar, settings, looks, keyboard, saving and recovering,
// report) go through that interface and name none of them.
#include "app/documento_relatorio.h"
#include "app/tela_base.h"
#include "calc/pedido.h"
#include "calc/tabela_sac.h"
#include "calc/validacao.h"
#include "sheet/fill/report_engine.h"
#include "sheet/model/workbook.h"

#include <QHash>
#include <QMainWindow>
#include <QPointF>
#include <QSet>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableView;

namespace widgets {
class DialogService;
struct SaveFileRequest;
class HtmlBanner;
class ImageButton;
class MoneyEdit;
class PagePreviewer;
} // namespace widgets

namespace calc {
class CalculoCore;
}

namespace storage {
struct Secao;
}

namespace app {

class PainelComparar;
class PainelAvista;
class PainelRende;
class Retangulo;
class TabelaSimulacoes;
class Teclado;

// The controls of one calculator, built once with its panel; every handler
// that works on "the calculator in view" looks its controls up here. The
// five values are in the order PV, n, i, PMT, FV. The SAC has no marks, no
// PMT or FV edit and no result label per value.
struct Controles_Calculadora {
    uint8_t tipo = 0; // Tipo_Calculo
    QWidget* painel = nullptr;
    Retangulo* fundo = nullptr;
    std::array<QCheckBox*, 5> marcas{};
    std::array<widgets::MoneyEdit*, 5> edits{};
    std::array<QWidget*, 5> companheiros{}; // shown and hidden with the edit: currency, rate unit, "meses"
    std::array<QLabel*, 5> resultados{};
    std::vector<QLabel*> rotulos_resultado; // every result label of the panel, captions included
    QRadioButton *mes = nullptr, *ano = nullptr;
    Retangulo* faixa_banner = nullptr; // the strip under the banner, when the banner has one
    widgets::HtmlBanner* banner = nullptr;
};

// What the window takes from its surroundings at creation, so a test can
// replace it: the screen it opens on, the embedded calculation workbook and
// the folder the manual is looked for in.
struct OpcoesTela {
    std::optional<QSize> tamanho_tela; // available screen size; default: the primary screen's
    std::optional<QString> texto_core; // Base64 text of "Core.xlsx"; default: the embedded one
    std::optional<QString> pasta_programa; // default: the executable's folder
    std::optional<QString> pasta_documentos; // default: the user's documents folder
    // Where a print goes (null with the reason when there is none); default:
    // the system's default printer.
    std::function<std::unique_ptr<QPrinter>(QString* erro)> impressora;
};

class TpTela : public QMainWindow, private ServicosTela {
    Q_OBJECT
public:
    explicit TpTela(widgets::DialogService& dialogs, const OpcoesTela& opcoes = {}, QWidget* parent = nullptr);
    ~TpTela() override;

    // The small integer every control of the form can carry (which calculator
    // a panel belongs to, whether a button was showing).
    static int Tag(const QObject* control);
    static void setTag(QObject* control, int value);

    // --- start-up and settings ------------------------------------------------
    void Aplica_Definicoes();
    void Carrega_Definicoes();
    void df_MoedaChange();
    void btUndoClick();
    // Confirms what the visible screen asks for: a save, a recovery or the settings.
    void btConfirmarClick();

    // --- looks ---------------------------------------------------------------------
    // Paints the whole window light (Modo 0) or dark (any other value);
    // Das_Definicoes is true only when the settings confirmation calls it.
    void Aplica_Tema(int Modo, bool Das_Definicoes);

    // --- screens, side menu and banners ------------------------------------------
    void Exibir_Menu();
    void Ocultar_Menu();
    void lbPriceClick();
    void lbSACClick();
    void lbInvestimentoClick();
    void lbDefinicoesClick();
    void lbManualClick();
    void lbInformacoesClick();
    // Opens a screen of the list (its menu entry).
    void Abre_Tela(TelaBase& tela);
    void btBackClick();
    void btAnaliseClick();
    void btLimparClick();
    void lbLimparTap(const QPointF& Point);
    void msg_PriceAnchorClick(const QString& AAnchor);
    // What opening the save and the list screens does to the screen (the
    // saving and listing themselves are not part of this).
    void Mostra_Tela_Salvar();
    void Mostra_Tela_Recuperar();

    // --- calculator inputs ---------------------------------------------------
    int Selecionou_3() const;
    void Limpa_Tela();
    void ckPresenteChange();
    void ckQtdeChange();
    void ckJurosChange();
    void ckParcelaChange();
    void ckFuturoChange();
    void ckPresente_InvChange();
    void ckQtde_InvChange();
    void ckJuros_InvChange();
    void ckParcela_InvChange();
    void ckFuturo_InvChange();
    void edPresenteChange();
    void edPresenteEnter(QLineEdit* edit);

    // --- solving ---------------------------------------------------------------
    void btAnalisarClick();

    // --- preview, export and print ---------------------------------------------
    void bt100Click();
    void btToFitClick();
    void btToWidthClick();
    void btZoomInClick();
    void btZoomOutClick();
    void btPDFClick();
    void btXLSClick();
    void btPrintClick();

    // --- results and number texts -------------------------------------------------
    QString Ret_VLR(double wValor) const;
    QString Ret_PER(double wValor) const;
    void Coloca_Valores(bool tRes_Presente, bool tRes_Qtde, bool tRes_Juros, bool tRes_Parcela, bool tRes_Futuro,
                        double vRes_Presente, int vRes_Qtde, double vRes_Juros, double vRes_Parcela, double vRes_Futuro,
                        int wModo);
    void Limpa_Labels();
    void Colocar_Mensagem(int wModo);

    // --- saved calculations ----------------------------------------------------
    void btSalvarClick();
    void btLerClick();
    void btApagarClick();
    // What confirming does on the save screen and on the list screen.
    void Confirma_Gravacao();
    void Confirma_Recuperacao();
    // Writes the inputs of the calculator in view (or the one the save screen
    // covers) to `nome` (a file name with its suffix) in the data folder.
    void Grava_Simulacao(const QString& nome, const QString& comentarios);
    // Reads a saved calculation into the calculator in view (or the one the
    // list covers): `Arquivo` with named saves, the calculator's one file
    // without them.
    void Recupera_Dados(bool wExibir_Mensagem, const QString& Arquivo);

    // The last SAC schedule and the calculation workbook, as the last request left them.
    const calc::TabelaSAC& Tabela_SAC() const { return tbSAC; }
    const sheet::Workbook& Workbook_Calculo() const { return wXLS; }
    // The report as the last calculation (or the comparison's report button) left it.
    const sheet::Workbook& Workbook_Relatorio() const { return wRelatorio_XLS; }

    // ======================= controls ===========================================
    // Side menu
    QWidget* Lay_Menu = nullptr;
    QScrollArea* sbMenu = nullptr;
    QWidget *mnPrice = nullptr, *mnSAC = nullptr, *mnInvestimento = nullptr, *mnDefinicoes = nullptr,
            *mnManual = nullptr, *mnInformacoes = nullptr;
    Retangulo *rtPrice = nullptr, *rtSAC = nullptr, *rtInvestimento = nullptr, *rtDefinicoes = nullptr,
              *rtManual = nullptr, *rtInformacoes = nullptr;
    widgets::ImageButton *imPrice = nullptr, *imSAC = nullptr, *imInvestimento = nullptr, *imDefinicoes = nullptr,
                         *imManual = nullptr, *imInformacoes = nullptr;
    QLabel *lbPrice = nullptr, *lbSAC = nullptr, *lbInvestimento = nullptr, *lbDefinicoes = nullptr,
           *lbManual = nullptr, *lbInformacoes = nullptr;
    QLabel* lbVersao = nullptr;

    // Bottom button bar
    QWidget* Lay_Botoes = nullptr;
    widgets::ImageButton* btBack = nullptr;
    QWidget* ly_Salvar = nullptr;
    widgets::ImageButton *btSalvar = nullptr, *btLer = nullptr, *btLimpar = nullptr, *btAnalisar = nullptr;
    QScrollArea* ly_Botoes_Analise = nullptr;
    widgets::ImageButton *btToFit = nullptr, *btToWidth = nullptr, *bt100 = nullptr, *btZoomIn = nullptr,
                         *btZoomOut = nullptr, *btPDF = nullptr, *btXLS = nullptr, *btPrint = nullptr;
    QWidget* ly_Botoes_Config = nullptr;
    widgets::ImageButton *btApagar = nullptr, *btUndo = nullptr, *btConfirmar = nullptr;
    widgets::ImageButton* btAnalise = nullptr;

    // Content area
    QScrollArea* Scroll_Tela = nullptr;

    // Financing (compound interest)
    QWidget* lay_Price = nullptr;
    Retangulo* rt_Price = nullptr;
    QLabel* Label1 = nullptr;
    Retangulo *Rectangle5 = nullptr, *Rectangle6 = nullptr, *Rectangle7 = nullptr, *Rectangle8 = nullptr,
              *Rectangle9 = nullptr;
    QCheckBox *ckPresente = nullptr, *ckQtde = nullptr, *ckJuros = nullptr, *ckParcela = nullptr, *ckFuturo = nullptr;
    widgets::MoneyEdit *edPresente = nullptr, *edQtde = nullptr, *edJuros = nullptr, *edParcela = nullptr,
                       *edFuturo = nullptr;
    QLabel *lbPresente = nullptr, *lbParcela = nullptr, *lbFuturo = nullptr;
    QWidget* lyJuros_Price = nullptr;
    QRadioButton *Mes_Price = nullptr, *Ano_Price = nullptr;
    QButtonGroup* pPrice = nullptr;
    QLabel *lRes_Presente = nullptr, *lRes_Qtde = nullptr, *lRes_Juros = nullptr, *lRes_Parcela = nullptr,
           *lRes_Futuro = nullptr;
    Retangulo* rt_Price_msg = nullptr;
    widgets::HtmlBanner* msg_Price = nullptr;

    // Financing (SAC)
    QWidget* Lay_SAC = nullptr;
    Retangulo* Ret_SAC = nullptr;
    QLabel* Label8 = nullptr;
    Retangulo *Rectangle16 = nullptr, *Rectangle17 = nullptr, *Rectangle18 = nullptr, *Rectangle19 = nullptr,
              *Rectangle20 = nullptr;
    QLabel *lbPresente_SAC_0 = nullptr, *lbPresente_SAC = nullptr, *lbQtde_SAC = nullptr, *lbJuros_SAC = nullptr;
    widgets::MoneyEdit *edPresente_SAC = nullptr, *edQtde_SAC = nullptr, *edJuros_SAC = nullptr;
    QWidget* lyJuros_SAC = nullptr;
    QRadioButton *Mes_SAC = nullptr, *Ano_SAC = nullptr;
    QButtonGroup* pSAC = nullptr;
    QLabel *lRes_Inicial_SACp = nullptr, *lRes_Inicial_SAC = nullptr, *lRes_Final_SACp = nullptr,
           *lRes_Final_SAC = nullptr;
    widgets::HtmlBanner* msg_SAC = nullptr;

    // Investment
    QWidget* Lay_Investimento = nullptr;
    Retangulo* Rt_Investimento = nullptr;
    QLabel* Label20 = nullptr;
    Retangulo *Rectangle22 = nullptr, *Rectangle23 = nullptr, *Rectangle24 = nullptr, *Rectangle25 = nullptr,
              *Rectangle26 = nullptr;
    QCheckBox *ckPresente_Inv = nullptr, *ckQtde_Inv = nullptr, *ckJuros_Inv = nullptr, *ckParcela_Inv = nullptr,
              *ckFuturo_Inv = nullptr;
    widgets::MoneyEdit *edPresente_Inv = nullptr, *edQtde_Inv = nullptr, *edJuros_Inv = nullptr,
                       *edParcela_Inv = nullptr, *edFuturo_Inv = nullptr;
    QLabel *lbPresente_Inv = nullptr, *lbResgate_Periodo = nullptr, *lbParcela_Inv = nullptr, *lbFuturo_Inv = nullptr;
    QWidget* lyJuros_Inv = nullptr;
    QRadioButton *Mes_Invest = nullptr, *Ano_Invest = nullptr;
    QButtonGroup* pINV = nullptr;
    QLabel *lRes_Presente_Inv = nullptr, *lRes_Qtde_Inv = nullptr, *lRes_Juros_Inv = nullptr,
           *lRes_Parcela_Inv = nullptr, *lRes_Futuro_Inv = nullptr;
    Retangulo* rt_Investimento_msg = nullptr;
    widgets::HtmlBanner* msg_Investimento = nullptr;

    // The screens beyond the calculators, in the menu's order.
    const std::vector<std::unique_ptr<TelaBase>>& Telas() const { return telas_; }
    // Named handles of those screens' controls, for the tests and the
    // manual's pictures; no function of the window reads them.
    QWidget* mnComparar = nullptr;
    Retangulo* rtComparar = nullptr;
    widgets::ImageButton* imComparar = nullptr;
    QLabel* lbComparar = nullptr;
    PainelComparar* Lay_Comparar = nullptr;
    widgets::ImageButton* btCSV = nullptr;
    QWidget* mnAvista = nullptr;
    Retangulo* rtAvista = nullptr;
    widgets::ImageButton* imAvista = nullptr;
    QLabel* lbAvista = nullptr;
    PainelAvista* Lay_Avista = nullptr;
    QWidget* mnRende = nullptr;
    Retangulo* rtRende = nullptr;
    widgets::ImageButton* imRende = nullptr;
    QLabel* lbRende = nullptr;
    PainelRende* Lay_Rende = nullptr;

    // Report preview
    QWidget* Lay_Analise = nullptr;
    widgets::PagePreviewer* FlexCelPreviewer1 = nullptr;

    // Information
    QWidget* Lay_Ajuda = nullptr;
    Retangulo *Rectangle11 = nullptr, *Rectangle12 = nullptr, *rtLogo = nullptr;
    QLabel* Label10 = nullptr;
    QScrollArea* sbInstrucoes = nullptr;
    QLabel* lbInstrucoes = nullptr;
    QLabel* imLogo = nullptr;

    // Settings
    QWidget* Lay_Definicoes = nullptr;
    Retangulo* Ret_Config = nullptr;
    QLabel* Label2 = nullptr;
    Retangulo *Rectangle1 = nullptr, *Rectangle2 = nullptr, *Rectangle3 = nullptr, *Rectangle4 = nullptr,
              *Rectangle10 = nullptr, *Rectangle13 = nullptr, *Rectangle28 = nullptr;
    QLabel *Label4 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QLineEdit* df_Moeda = nullptr;
    QSpinBox *df_Precisao_Valores = nullptr, *df_Precisao_Percentuais = nullptr;
    QCheckBox *df_Maximizada = nullptr, *df_Ocultar_Menu = nullptr, *df_Nomear = nullptr;
    QRadioButton *df_Claro = nullptr, *df_Escuro = nullptr, *df_Auto = nullptr;
    QButtonGroup* Modo_Tela = nullptr;
    widgets::HtmlBanner* msg_Definicoes = nullptr;

    // Saving a calculation
    QWidget* Lay_Salvar = nullptr;
    Retangulo *rtSalvar = nullptr, *Rectangle21 = nullptr, *Rectangle27 = nullptr, *Rectangle30 = nullptr;
    QLabel *Label7 = nullptr, *lbNome = nullptr, *lbComentarios = nullptr;
    QLineEdit* sNome = nullptr;
    QPlainTextEdit* sComentarios = nullptr;
    widgets::HtmlBanner* msg_Salvar = nullptr;

    // Saved calculations
    QWidget* Lay_Recuperar = nullptr;
    Retangulo *rtRecuperar = nullptr, *Rectangle65 = nullptr;
    QLabel* Label50 = nullptr;
    QTableView* wwDataGrid1 = nullptr;
    TabelaSimulacoes* VirtualTable1 = nullptr;
    widgets::HtmlBanner* msg_Restaurar = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Puts the focus on the menu entry that `parte` (the entry, its
    // rectangle, picture or label) belongs to.
    void Foca_Entrada_Menu(const QWidget* parte);
    // Enter in a calculator's edit calculates; Escape goes back where the
    // back button shows.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab go from the menu to the screen's controls to the bar.
    bool focusNextPrevChild(bool next) override;

private:
    // Building the form (one function per region or panel).
    void Monta_Tela();
    void Monta_Menu();
    void Monta_Botoes();
    void Monta_Price();
    void Monta_SAC();
    void Monta_Investimento();
    void Monta_Analise();
    void Monta_Ajuda();
    void Monta_Definicoes();
    void Monta_Salvar();
    void Monta_Recuperar();
    // The list of screens beyond the calculators (tela_telas.cpp): the one
    // place a new screen is added.
    void Monta_Telas();
    // Their named handles (see above).
    void Nomeia_Telas();
    void Liga_Eventos();
    void Liga_Eventos_Definicoes();
    // The keyboard's way through the calculators (Tab from edit to edit) and
    // what screen readers and tooltips say of the picture buttons and edits.
    void Liga_Acessibilidade();
    // The menu and the bar as keyboard groups, and the shortcuts (teclado.h).
    void Liga_Teclado();

    // The settings branch of the confirm button; throws what it cannot write.
    void Confirma_Definicoes();
    void Liga_Simulacoes();
    void Liga_Analise();

    // Start-up and release.
    void FormCreate();
    void FormDestroy();
    QString Texto_Instrucoes() const;
    QSize Tamanho_Tela() const;
    // Sets Pasta_Dados and creates it; warns once when it cannot be created
    // or written, since nothing could then be saved.
    void Prepara_Pasta_Dados();
    void Carrega_Workbook_Calculo();

    // The three calculator entries differ only in these values.
    // `sufixo` is that of its saved files.
    void Abre_Calculadora(QWidget* painel, Retangulo* retangulo, const QString& sufixo);
    // Mark `valor` (0 PV .. 4 FV) of calculator `tipo` changed: the row's edit
    // and its companion follow it.
    void Marca_Alterada(uint8_t tipo, int valor);
    // Shows a refusal of the marked values and focuses the offending edit of
    // the calculator `tipo`; false when there is nothing to refuse.
    bool Valida_Campo(const calc::Recusa& recusa, uint8_t tipo);
    // Withdraws whatever the calculator shows of results, then warns.
    void Recusa_Calculo(const QString& mensagem);
    // Reads the visible calculator into the request; false when none shows.
    bool Le_Painel(calc::Pedido& pedido) const;
    // Reads the texts of calculator `tipo`'s edits and shows each number as
    // read; false, with the first visible edit that cannot be read focused
    // and its reason at it, when one cannot.
    bool Le_Textos(int tipo);
    // The solving steps that run inside the error trap: SAC schedule or the
    // calculation workbook, the checks of the results, then the report.
    void Resolve(calc::Pedido& pedido);
    // The report of a solved request, the banner and the report button.
    void Gera_Analise(calc::Pedido& pedido);
    // A report whose template could not be loaded: the loader's warning, then the error box.
    void Mostra_Falha_Relatorio(const QString& aviso, const QString& erro);
    // Hands the finished report to the preview: its pages laid out anew.
    void Mostra_Relatorio();
    // The file name the export dialogs propose for the report shown, with
    // `extensao` (".PDF"): "Quantivo", or the open screen's own name.
    QString Nome_Exportacao(const QString& extensao) const;
    // What the window lends its screens (ServicosTela).
    widgets::DialogService& Dialogos() override { return dialogs_; }
    QString Pasta_Documentos() const override;
    QString Arquivo_Exportacao(const widgets::SaveFileRequest& pedido, const QString& extensao) override;
    // The box after an export: its success with the file's name, or the error.
    void Mostra_Exportacao(const QString& arquivo, bool gravado, const QString& erro) override;
    // True when `arquivo` does not exist or the user answers Sim to
    // `pergunta`, asked with Não as the default.
    bool Pode_Substituir(const QString& arquivo, const QString& pergunta) override;
    bool Pode_Focar(const QWidget* w) const override;
    // The open screen's results came or went: the report button and the
    // buttons that need a result follow.
    void Resultados_Mudaram() override;
    calc::CalculoCore& Core();

    // The screens of the list.
    TelaBase* Tela_Visivel() const; // whose panel shows
    TelaBase* Tela_Aberta() const;  // opened last (its panel may be covered by the report or the save screens)
    // Shows or hides the screens' own bottom-bar buttons: those of `tela` (or
    // none) show, enabled as its results allow.
    void Mostra_Botoes_Tela(const TelaBase* tela);
    // Builds the open screen's report unless it is built already; false when
    // it cannot be.
    bool Prepara_Relatorio_Tela(TelaBase& tela);
    // The settings and the look as the screens see them.
    DefinicoesTela Definicoes_Tela() const;

    // Screen helpers.
    static bool Visivel(const QWidget* w);
    void Pinta_Menu();
    void Zera_Tags();
    int Calculadora_Visivel() const; // Tipo_Calculo of the calculator panel showing, 0 for none
    QWidget* Painel_Calculadora(int tipo) const;
    // The controls of calculator `tipo` (1 financing, 2 SAC, 3 investment).
    const Controles_Calculadora& Calculadora(int tipo) const;

    // Saved calculations: a calculator's inputs to and from a file section,
    // and withdrawing its results after a recovery.
    storage::Secao Secao_Tela(int tipo) const;
    void Coloca_Secao(const storage::Secao& secao);
    void Retira_Resultados(int tipo);
    // What the save and list screens work on is numbered: the calculators by
    // their Tipo_Calculo, the screens of the list from kPrimeira_Tela on, in
    // the list's order. The save and list panels' Tag holds that number.
    static constexpr int kPrimeira_Tela = 4;
    int Numero_Visivel() const; // of the calculator or saving screen in view; 0 for none
    QWidget* Painel_Numero(int numero) const;
    TelaBase* Tela_Numero(int numero) const; // null for a calculator
    QString Sufixo_Numero(int numero) const;
    // Reads what the edits of `numero` show as numbers; false with the focus
    // on the first that cannot be read.
    bool Le_Textos_Numero(int numero);
    // Whether a file's text holds something readable of `numero`.
    bool Legivel_Numero(const QString& texto, int numero) const;
    // The recover button is enabled when something of `sufixo` was saved.
    void Confere_Recuperar(const QString& sufixo);

    widgets::DialogService& dialogs_;
    QHash<const QObject*, std::function<void()>> cliques_menu_; // menu parts and what a click on them does
    QSet<const QObject*> edits_calculo_; // the thirteen calculator edits
    std::vector<QWidget*> menu_teclado_; // the side-menu entries, top to bottom
    OpcoesTela opcoes_;
    std::vector<std::unique_ptr<TelaBase>> telas_;
    std::vector<Retangulo*> menu_telas_; // the menu entries of telas_, same order
    Teclado* teclado_ = nullptr;
    int ultimo_financiamento_ = 0; // Tipo_Calculo of the financing calculator opened last
    std::array<Controles_Calculadora, 3> calculadoras_; // by Tipo_Calculo - 1, filled as the panels are built

    // Long-lived objects.
    sheet::Workbook wXLS;
    sheet::Workbook wBuffer_XLS;
    sheet::Workbook wRelatorio_XLS;
    sheet::render::PageRenderer ImgExport; // lays out and paints wRelatorio_XLS
    sheet::ReportEngine wRelatorio;
    QByteArray wBuffer_Stream;
    calc::TabelaSAC tbSAC;
    std::unique_ptr<calc::CalculoCore> core_;
    bool relatorio_tela_pronto_ = false; // the report holds the open screen's result
    Documento_Relatorio documento_{ImgExport}; // its pages for the preview, the PDF and the printer
};

} // namespace app
