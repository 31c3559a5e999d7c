// The analysis panel: the report's preview and its eight buttons (fit the
// page, fit the width, 100 %, zoom in and out, export as PDF and as a
// spreadsheet, print). The exports and the print always take the report as
// the last calculation left it.
#include "app/tela.h"

#include "report/exportacao.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"
#include "widgets/page_previewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QStandardPaths>

namespace app {

void TpTela::Liga_Analise()
{
    using Handler = void (TpTela::*)();
    const std::pair<widgets::ImageButton*, Handler> botoes[] = {
        {btToFit, &TpTela::btToFitClick},   {btToWidth, &TpTela::btToWidthClick}, {bt100, &TpTela::bt100Click},
        {btZoomIn, &TpTela::btZoomInClick}, {btZoomOut, &TpTela::btZoomOutClick}, {btPDF, &TpTela::btPDFClick},
        {btXLS, &TpTela::btXLSClick},       {btPrint, &TpTela::btPrintClick},
    };
    for (const auto& [botao, handler] : botoes)
        connect(botao, &widgets::ImageButton::clicked, this, handler);
}

void TpTela::Mostra_Relatorio()
{
    // The renderer lays out every visible sheet anew; the preview reads the
    // new pages and drops those it had drawn.
    ImgExport.setWorkbook(&wRelatorio_XLS);
    FlexCelPreviewer1->setDocument(&documento_);
}

void TpTela::btToFitClick()
{
    FlexCelPreviewer1->setFit(widgets::PagePreviewer::Fit::Page);
}

void TpTela::btToWidthClick()
{
    FlexCelPreviewer1->setFit(widgets::PagePreviewer::Fit::Width);
}

void TpTela::bt100Click()
{
    FlexCelPreviewer1->setZoom(1.0);
}

void TpTela::btZoomInClick()
{
    FlexCelPreviewer1->setZoom(widgets::PagePreviewer::zoomedIn(FlexCelPreviewer1->zoom()));
}

void TpTela::btZoomOutClick()
{
    FlexCelPreviewer1->setZoom(widgets::PagePreviewer::zoomedOut(FlexCelPreviewer1->zoom()));
}

namespace {

// The file the export will write, named as it will be written: the dialog
// was given "relatorio.pdf", the file is "relatorio.PDF".
QString Pergunta_Substituir(const QString& arquivo)
{
    return QStringLiteral("O arquivo ") + QFileInfo(arquivo).fileName()
        + QStringLiteral(" já existe.\r\nDeseja substituí-lo?");
}

} // namespace

QString TpTela::Nome_Exportacao(const QString& extensao) const
{
    const TelaBase* tela = Tela_Aberta();
    return (tela ? tela->Nome_Exportacao() : QStringLiteral("Quantivo")) + extensao;
}

void TpTela::btPDFClick()
{
    widgets::SaveFileRequest pedido;
    pedido.title = QStringLiteral("Exportar no formato PDF");
    pedido.filter = QStringLiteral("Arquivos Portable Document Format (*.PDF)|*.PDF|Todos os arquivos (*.*)|*.*");
    pedido.defaultSuffix = QStringLiteral("PDF");
    pedido.proposedName = Nome_Exportacao(QStringLiteral(".PDF"));
    pedido.folder = Pasta_Documentos();
    const QString arquivo = Arquivo_Exportacao(pedido, QStringLiteral(".PDF"));
    if (arquivo.isEmpty())
        return;

    QString erro;
    Mostra_Exportacao(arquivo, report::Exporta_Pdf(documento_, arquivo, &erro), erro);
}

void TpTela::btXLSClick()
{
    widgets::SaveFileRequest pedido;
    pedido.title = QStringLiteral("Exportar relatório como planilha");
    pedido.filter = QStringLiteral("Planilhas de cálculo (*.XLSx)|*.XLSx|Todos os arquivos (*.*)|*.*");
    pedido.defaultSuffix = QStringLiteral("XLSx");
    pedido.proposedName = Nome_Exportacao(QStringLiteral(".XLSx"));
    pedido.folder = Pasta_Documentos();
    const QString arquivo = Arquivo_Exportacao(pedido, QStringLiteral(".XLSx"));
    if (arquivo.isEmpty())
        return;

    // The new file replaces an existing one only once it is complete.
    QString erro;
    Mostra_Exportacao(arquivo, report::Exporta_Xlsx(wRelatorio_XLS, arquivo, &erro), erro);
}

QString TpTela::Arquivo_Exportacao(const widgets::SaveFileRequest& pedido, const QString& extensao)
{
    const QString escolhido = dialogs_.saveFileName(pedido);
    if (escolhido.isEmpty())
        return {};
    const QString arquivo = report::Com_Extensao(escolhido, extensao);
    return Pode_Substituir(arquivo, Pergunta_Substituir(arquivo)) ? arquivo : QString();
}

bool TpTela::Pode_Substituir(const QString& arquivo, const QString& pergunta)
{
    return !QFileInfo::exists(arquivo) || dialogs_.questionDefaultNo(pergunta);
}

void TpTela::Mostra_Exportacao(const QString& arquivo, bool gravado, const QString& erro)
{
    if (gravado) {
        dialogs_.information(report::Mensagem_Exportacao(QDir::toNativeSeparators(arquivo)));
        return;
    }
    QCoreApplication::processEvents();
    dialogs_.error(report::Mensagem_Falha_Exportacao(arquivo, erro));
}

void TpTela::btPrintClick()
{
    // The answer may come after this returns on platforms whose boxes do not
    // block; the window may be gone by then.
    const QPointer<TpTela> tela(this);
    dialogs_.confirm(QStringLiteral("Deseja enviar esse relatório para a impressora?"), [tela](bool sim) {
        if (!sim || !tela)
            return;
        QString erro;
        const std::unique_ptr<QPrinter> impressora
            = tela->opcoes_.impressora ? tela->opcoes_.impressora(&erro) : report::Impressora_Padrao(&erro);
        if (!impressora || !report::Imprime(tela->documento_, *impressora, &erro)) {
            QCoreApplication::processEvents();
            tela->dialogs_.warning(QStringLiteral("Ocorreu o erro abaixo durante a impressão:\r\n\r\n") + erro);
        }
    });
}

} // namespace app
