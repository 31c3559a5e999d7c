// Creating and releasing the window: the start-up sequence, the settings
// carried into the calculators, and the release of the long-lived objects.
#include "app/tela.h"

#include "calc/definicoes.h"
#include "calc/fabricante.h"
#include "widgets/dialog_service.h"
#include "widgets/html_banner.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"
#include "widgets/page_previewer.h"

#include "calc/calculo_core.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace app {

namespace {

// The size the window is designed for; it opens centred at this size when
// the screen has room for it.
constexpr QSize kAreaCliente(1398, 1207);

const QString kBannerSalvar = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Após informar o nome clique em <A href=\"confirmacao\"><IMG "
    "src=\"Confirmacao\" width=\"40\" height=\"40\"></A>para gravar os dados (preenchimento opcional)</P>");
const QString kBannerRestaurar = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Selecione o nome dos dados que devem ser recuperados e clique em "
    "<A href=\"confirmacao\"><IMG src=\"Confirmacao\" width=\"40\" height=\"40\"></A> para restaurá-los</P>");

// Why `pasta` cannot hold the program's files, in the system's words; empty
// when it exists (or was just created, with any missing parents) and a file
// can be written in it.
QString Motivo_Pasta_Inutil(const QString& pasta)
{
    std::error_code erro;
    const std::filesystem::path caminho(QFile::encodeName(pasta).toStdString());
    std::filesystem::create_directories(caminho, erro);
    if (!erro && !std::filesystem::is_directory(caminho, erro) && !erro)
        erro = std::make_error_code(std::errc::not_a_directory);
    if (erro)
        return QString::fromLocal8Bit(erro.message());
    QTemporaryFile teste(QDir(pasta).filePath(QStringLiteral("gravacao-XXXXXX.tmp")));
    if (!teste.open())
        return teste.errorString();
    return {};
}

} // namespace

TpTela::TpTela(widgets::DialogService& dialogs, const OpcoesTela& opcoes, QWidget* parent)
    : QMainWindow(parent)
    , dialogs_(dialogs)
    , opcoes_(opcoes)
{
    setObjectName(QStringLiteral("pTela"));
    Monta_Tela();
    Liga_Eventos();
    Liga_Eventos_Definicoes();
    Liga_Simulacoes();
    Liga_Acessibilidade();
    Liga_Teclado();
    FormCreate();
}

TpTela::~TpTela()
{
    FormDestroy();
}

int TpTela::Tag(const QObject* control)
{
    return control->property("Tag").toInt();
}

void TpTela::setTag(QObject* control, int value)
{
    control->setProperty("Tag", value);
}

QSize TpTela::Tamanho_Tela() const
{
    if (opcoes_.tamanho_tela)
        return *opcoes_.tamanho_tela;
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry().size() : kAreaCliente;
}

QString TpTela::Texto_Instrucoes() const
{
    const QString site = calc::fabricante::Site;
    QString endereco = site;
    endereco.remove(QStringLiteral("https://")).remove(QStringLiteral("http://"));
    return QStringLiteral(
               "<B><FONT size=\"16\" color=\"#FF0000\">Instruções:</FONT></B><BR><FONT size=\"16\" "
               "color=\"#000000\">Este aplicativo calcula financiamentos (juros compostos ou tabela SAC) e "
               "investimentos.<BR><BR>Clique no botão do cálculo que deve ser realizado e depois siga o procedimento "
               "abaixo:<BR>- Marque apenas as opções conhecidas (as que estiverem desmarcadas serão calculadas).<BR>- "
               "Digite os valores das opções selecionadas.<BR>- Clique no botão \"calcular\" (no formato de uma "
               "calculadora).<BR>- Após o cálculo, clique no botão \"vermelho\" para obter uma análise "
               "detalhada.<BR><BR>Os dados apresentados são uma estimativa, ou seja, os valores reais do seu "
               "financiamento e/ou investimento podem ser diferentes do calculado em decorrência de tarifas "
               "bancárias, impostos, seguros, etc.</FONT><BR><BR><FONT size=\"16\" color=\"#000000\">O Quantivo "
               "também está disponível para ")
        + QStringLiteral("macOS e iOS") + QStringLiteral(" ") + QStringLiteral("</FONT><BR><BR>")
        + QStringLiteral("<FONT SIZE=\"16\" color=\"#000000\">Ao utilizar este aplicativo você automaticamente "
                         "concordará com todos os termos da licença de uso.</FONT><BR><BR>")
        + QStringLiteral("<FONT size=\"16\" color=\"#108407\"><B>") + calc::fabricante::Programa
        + QStringLiteral(" é um produto ") + calc::fabricante::Empresa + QStringLiteral("</B></FONT><BR>")
        + QStringLiteral("<FONT size=\"16\" color=\"#000000\">Para informações adicionais visite: ")
        // The address in the text's own colour, so it reads on either look's ground.
        + QStringLiteral("<A href=\"%1\"><FONT color=\"#000000\">%2</FONT></A>").arg(site, endereco)
        + QStringLiteral("</FONT><BR>");
}

void TpTela::Prepara_Pasta_Dados()
{
    const QString documentos
        = opcoes_.pasta_documentos.value_or(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    calc::Pasta_Dados = QDir(documentos).filePath(QStringLiteral("QUANTIVO"));
    const QString motivo = Motivo_Pasta_Inutil(calc::Pasta_Dados);
    if (motivo.isEmpty())
        return;
    dialogs_.warning(QStringLiteral("Não foi possível criar ou gravar a pasta de dados deste aplicativo:\r\n")
                     + QDir::toNativeSeparators(calc::Pasta_Dados) + QStringLiteral("\r\n(") + motivo
                     + QStringLiteral(")\r\n\r\nAs definições e os cálculos não poderão ser salvos nesta sessão; o "
                                      "restante do aplicativo funciona normalmente."));
}

void TpTela::FormCreate()
{
    // The designed size, centred on the screen (or as much of it as fits).
    const QSize tela = Tamanho_Tela();
    resize(kAreaCliente.boundedTo(tela));
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    lbPrice->setText(QStringLiteral("Financiamento\r\n(juros compostos)"));
    lbSAC->setText(QStringLiteral("Financiamento\r\n(tabela SAC)"));
    lbInvestimento->setText(QStringLiteral("Investimento\r\n(juros compostos)"));

    df_Auto->hide();
    btPrint->show();

    Prepara_Pasta_Dados();

    Label10->setText(calc::fabricante::Programa + QStringLiteral(" (versão ") + calc::fabricante::Versao
                     + QStringLiteral("  ") + calc::fabricante::Plataforma() + QStringLiteral(")"));

    const QString pasta_programa = opcoes_.pasta_programa.value_or(QCoreApplication::applicationDirPath());
    calc::Arquivo_Manual = QDir(pasta_programa).filePath(QStringLiteral("Quantivo.pdf"));
    mnManual->setVisible(QFileInfo::exists(calc::Arquivo_Manual));

    // A small screen gets the whole of it, whatever the settings say.
    if (tela.height() < 800 || tela.width() < 800)
        setWindowState(windowState() | Qt::WindowMaximized);

    for (QCheckBox* marca : {ckPresente, ckQtde, ckJuros, ckParcela, ckFuturo, ckPresente_Inv, ckQtde_Inv, ckJuros_Inv,
                             ckParcela_Inv, ckFuturo_Inv})
        marca->setChecked(false);
    Limpa_Tela();

    msg_Salvar->setHtml(kBannerSalvar);
    msg_Restaurar->setHtml(kBannerRestaurar);
    lbInstrucoes->setText(Texto_Instrucoes());

    // The panels keep their size in the middle of the content area; the
    // information fills it, 50 in from every side.
    for (QWidget* painel : {lay_Price, Lay_SAC, Lay_Investimento, Lay_Definicoes, Lay_Salvar})
        painel->setFixedWidth(335);
    Lay_Ajuda->setContentsMargins(50, 50, 50, 50);

    Exibir_Menu();

    // The workbooks, the template buffer and the stream are members, created with the window;
    // the page renderer is bound to the report workbook.
    ImgExport.setWorkbook(&wRelatorio_XLS);
    Carrega_Definicoes();
    Aplica_Tema(calc::Modo_Tela, false);
    Aplica_Definicoes();
    Exibir_Menu();

    if (calc::Maximizada)
        setWindowState(windowState() | Qt::WindowMaximized);

    Carrega_Workbook_Calculo();
    Limpa_Labels();
}

void TpTela::FormDestroy()
{
    // The preview and the renderer let go of the report before it goes.
    FlexCelPreviewer1->setDocument(nullptr);
    ImgExport.setWorkbook(nullptr);
    // The calculation unit reads the calculation workbook, so it goes first.
    core_.reset();
    wXLS.clear();
    wRelatorio_XLS.clear();
    wBuffer_XLS.clear();
    wBuffer_Stream.clear();
}

void TpTela::Aplica_Definicoes()
{
    // Built once, handed to every screen.
    const DefinicoesTela d = Definicoes_Tela();
    for (QLabel* moeda : {lbPresente, lbParcela, lbParcela_Inv, lbFuturo, lbPresente_SAC, lbPresente_Inv, lbFuturo_Inv})
        moeda->setText(d.moeda);
    for (widgets::MoneyEdit* valor :
         {edPresente, edParcela, edFuturo, edPresente_SAC, edPresente_Inv, edParcela_Inv, edFuturo_Inv}) {
        valor->setPrecision(d.precisao_valores);
        valor->setCurrencySymbol(d.moeda);
    }
    for (widgets::MoneyEdit* taxa : {edJuros, edJuros_SAC, edJuros_Inv})
        taxa->setPrecision(d.precisao_percentuais);
    for (const auto& tela : telas_)
        tela->Aplica_Definicoes(d);
    calc::Formato_Valor_Cache.clear();
    calc::Formato_Percentual_Cache.clear();
}

} // namespace app
