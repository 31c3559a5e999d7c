// The analysis panel through the real window: the zoom and fitting buttons
// read back from the previewer, both exports under the names a user types,
// failures that leave the old file and show no success, and the print
// question and its answers.
#include "tela_fixture.h"

#include "report/exportacao.h"
#include "sheet/xlsx/reader.h"
#include "tests/storage/arquivos_teste.h"
#include "tests/support/ferramentas_pdf.h"
#include "widgets/page_previewer.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <optional>
#include <pwd.h>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

using namespace testes;
using namespace testing_support;

namespace {

// The information text a successful export shows, followed directly by the full path written; the
// tests compare kSucesso plus that path exactly, so the CRLF pairs and the trailing blank line
// must match.
const QString kSucesso = QStringLiteral("Exportação concluída.\r\n\r\nNome do arquivo gerado:\r\n\r\n");
// The one question Print asks before anything is printed; the tests answer it through
// dialogos.answer.
const QString kPergunta = QStringLiteral("Deseja enviar esse relatório para a impressora?");
// Prefix of the warning shown when no printer can be had, followed by the message the printer
// factory put in its QString* argument.
const QString kErroImpressao = QStringLiteral("Ocorreu o erro abaixo durante a impressão:\r\n\r\n");

// When the system's default printer is a CUPS-PDF queue, the folder it puts
// its PDF files in (its "Out" setting, for the user running the tests).
std::optional<QString> pastaCupsPdf()
{
    // An empty name means the system has no default printer, so there is no folder to read back.
    const QString padrao = QPrinterInfo::defaultPrinterName();
    // Only a queue whose device URI, as listed by lpstat -v for that queue, uses the cups-pdf:
    // scheme writes its jobs as PDF files into a folder.
    if (padrao.isEmpty() || !roda(QStringLiteral("lpstat"), {QStringLiteral("-v"), padrao}).contains(QLatin1String("cups-pdf:")))
        return std::nullopt;
    // Default output folder, used when the configuration cannot be opened or has no Out line; its
    // ${USER} is expanded below like a configured value.
    QString saida = QStringLiteral("/var/spool/cups-pdf/${USER}");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    // Every line starting with "Out " overwrites saida, so the last such line wins.
    if (conf.open(QIODevice::ReadOnly))
        for (const QString& linha : QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n')))
            if (linha.startsWith(QLatin1String("Out ")))
                saida = linha.mid(4).trimmed();
    // The effective user's passwd entry supplies the home folder and login name; without it the
    // placeholders cannot be expanded, so the folder is treated as unknown.
    const passwd* usuario = getpwuid(geteuid());
    if (!usuario)
        return std::nullopt;
    // Only ${HOME} and ${USER} are expanded; any other placeholder stays in the path as written.
    saida.replace(QLatin1String("${HOME}"), QString::fromLocal8Bit(usuario->pw_dir));
    saida.replace(QLatin1String("${USER}"), QString::fromLocal8Bit(usuario->pw_name));
    return saida;
}

// Each test gets its own temporary folder, pasta, which goes away with the fixture, so exports
// from one test never meet another's files.
class Analise : public TelaTest {
protected:
    // The financing request of the reference figures, calculated, and its report opened.
    app::TpTela& abre_relatorio(app::OpcoesTela opcoes = {})
    {
        // The options reach the window when it is built, which is how a test swaps in its own
        // printer factory.
        app::TpTela& t = abre(std::move(opcoes));
        clica(t.lbPrice);
        calcula_financiamento(t);
        EXPECT_TRUE(t.btAnalise->isVisible());
        // The analysis button is visible only after a calculation, which is why the calculation
        // comes first.
        clica(t.btAnalise);
        EXPECT_TRUE(t.Lay_Analise->isVisible());
        // Forgets the dialogs shown while calculating, so each test counts only the dialogs its
        // own clicks raise.
        dialogos.reset();
        return t;
    }

    // Zoom and fit are read back from the previewer's properties, not from the buttons, so the
    // tests check what the previewer actually applied.
    double zoom() const { return tela->FlexCelPreviewer1->property("zoom").toDouble(); }
    QString fit() const { return tela->FlexCelPreviewer1->property("fit").toString(); }

    QTemporaryDir pasta;
    QString em(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
};

TEST_F(Analise, ButtonsAreThoseOfTheBarWithTheirPictures)
{
    app::TpTela& t = abre_relatorio();
    const widgets::ImageButton* botoes[] = {t.btToFit, t.btToWidth, t.bt100, t.btZoomIn,
                                            t.btZoomOut, t.btPDF,  t.btXLS, t.btPrint};
    const char* nomes[] = {"btToFit", "btToWidth", "bt100", "btZoomIn", "btZoomOut", "btPDF", "btXLS", "btPrint"};
    // Starting at -1 lets a first button at x = 0 still pass the strictly-greater check.
    int esquerda = -1;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(nomes[i]);
        EXPECT_TRUE(botoes[i]->isVisible());
        EXPECT_EQ(botoes[i]->objectName(), QString::fromLatin1(nomes[i]));
        EXPECT_EQ(botoes[i]->pictureName(), QString::fromLatin1(nomes[i]));
        EXPECT_EQ(botoes[i]->size(), QSize(60, 50));
        // Mapped into window coordinates so buttons with different parents can be compared.
        const int x = botoes[i]->mapTo(&t, QPoint()).x();
        EXPECT_GT(x, esquerda); // left to right in this order
        esquerda = x;
    }
    EXPECT_EQ(t.FlexCelPreviewer1->parentWidget(), t.Lay_Analise);
    // The previewer is the panel's only content and fills it exactly.
    EXPECT_EQ(t.FlexCelPreviewer1->size(), t.Lay_Analise->size());
}

TEST_F(Analise, ZoomButtonsFollowTheStepsAndLimits)
{
    app::TpTela& t = abre_relatorio();
    // A freshly opened report starts at 100 % with no fitting.
    EXPECT_EQ(zoom(), 1.0);
    EXPECT_EQ(fit(), QStringLiteral("none"));

    // Set straight on the property to sit just below the top: one click takes 1.75 to 1.8, and a
    // second leaves it there, so 1.8 is the ceiling.
    t.FlexCelPreviewer1->setProperty("zoom", 1.75);
    clica(t.btZoomIn);
    EXPECT_EQ(zoom(), 1.8);
    clica(t.btZoomIn);
    EXPECT_EQ(zoom(), 1.8);

    // Likewise at the bottom: 0.15 goes to 0.1 and stays, so 0.1 is the floor.
    t.FlexCelPreviewer1->setProperty("zoom", 0.15);
    clica(t.btZoomOut);
    EXPECT_EQ(zoom(), 0.1);
    clica(t.btZoomOut);
    EXPECT_EQ(zoom(), 0.1);

    clica(t.btToFit);
    EXPECT_EQ(fit(), QStringLiteral("page"));
    clica(t.btToWidth);
    EXPECT_EQ(fit(), QStringLiteral("width"));
    // The 100 % button clears the fitting as well as resetting the zoom.
    clica(t.bt100);
    EXPECT_EQ(fit(), QStringLiteral("none"));
    EXPECT_EQ(zoom(), 1.0);

    // Fit and zoom stay as the user left them across the next report.
    clica(t.btToWidth);
    // Back to the request, recalculate and reopen the analysis, so a new report is shown with the
    // earlier fit.
    clica(t.btBack);
    clica(t.btAnalisar);
    clica(t.btAnalise);
    EXPECT_EQ(fit(), QStringLiteral("width"));
}

TEST_F(Analise, PdfExportWritesThePreviewsPagesWithTheDocumentInformation)
{
    // ferramentasPdf() is false when the PDF reading tools the checks below call are absent.
    if (!ferramentasPdf())
        GTEST_SKIP() << "poppler-utils not installed";
    app::TpTela& t = abre_relatorio();
    const QString gerado = em(QStringLiteral("relatorio.PDF"));
    // A stale file under the generated name: both typed names must land on relatorio.PDF and
    // overwrite it, as the success text and the final listing show.
    grava_arquivo(gerado, "antigo");
    for (const char* digitado : {"relatorio.pdf", "relatorio"}) {
        SCOPED_TRACE(digitado);
        dialogos.reset();
        dialogos.saveAnswer = em(QString::fromLatin1(digitado));
        clica(t.btPDF);
        // Exactly one save dialog per click.
        ASSERT_EQ(dialogos.saveRequests.size(), 1u);
        const widgets::SaveFileRequest& pedido = dialogos.saveRequests.front();
        EXPECT_EQ(pedido.title, QStringLiteral("Exportar no formato PDF"));
        EXPECT_EQ(pedido.filter,
                  QStringLiteral("Arquivos Portable Document Format (*.PDF)|*.PDF|Todos os arquivos (*.*)|*.*"));
        EXPECT_EQ(pedido.defaultSuffix, QStringLiteral("PDF"));
        EXPECT_EQ(pedido.proposedName, QStringLiteral("Quantivo.PDF"));
        // In the documents folder, as the spreadsheet and the CSV.
        EXPECT_EQ(pedido.folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // The success text names the upper-case .PDF file whether the user typed .pdf or no
        // extension.
        EXPECT_EQ(dialogos.texts("information"), QStringList{kSucesso + gerado});
        EXPECT_TRUE(dialogos.texts("error").isEmpty());
    }
    // The lower-case name typed first is never created.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("relatorio.PDF")});

    const auto info = pdfInfo(gerado);
    EXPECT_EQ(info.value("Title"), QStringLiteral("Cálculo de financiamentos"));
    EXPECT_EQ(info.value("Author"), QStringLiteral("Gerado pelo Quantivo"));
    EXPECT_TRUE(info.contains("Subject"));
    EXPECT_EQ(info.value("Subject"), QString());
    // Keywords holds four CRLF-separated entries.
    EXPECT_EQ(info.value("Keywords").split(QStringLiteral("\r\n")).size(), 4);
    EXPECT_EQ(info.value("Creator"), QStringLiteral("Quantivo - versão 1.0.23"));
    // The PDF has as many pages as the previewer's document.
    EXPECT_EQ(info.value("Pages"), QString::number(t.FlexCelPreviewer1->document()->pageCount()));
    const QString texto = pdfTexto(gerado);
    EXPECT_TRUE(texto.contains(QStringLiteral("Cálculo financiamento (Juros compostos)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Valor que será financiado (PV)"))) << texto.toStdString();

    // The page on screen at 100 % against the PDF's page at 72 dots per inch.
    clica(t.bt100);
    // Scrolled to the origin so page 0's rectangle starts inside the viewport.
    t.FlexCelPreviewer1->verticalScrollBar()->setValue(0);
    t.FlexCelPreviewer1->horizontalScrollBar()->setValue(0);
    const QRect pagina = t.FlexCelPreviewer1->pageRect(0);
    // Only the part of the page inside the viewport can be grabbed.
    const QImage naTela = t.FlexCelPreviewer1->viewport()->grab(pagina.intersected(t.FlexCelPreviewer1->viewport()->rect())).toImage();
    const QImage doPdf = pdfPagina(gerado, 1, 72);
    // Guards against a blank grab, which could otherwise compare as close to a nearly blank PDF
    // page.
    EXPECT_GT(tinta(naTela), 0.02);
    // The grab is in device pixels; dividing by devicePixelRatio brings it to logical pixels, e.g.
    // a 1190-pixel-wide grab at ratio 2 becomes 595, which at 100 % matches the page rendered at
    // 72 dpi.
    EXPECT_LT(diferenca(naTela.scaled(naTela.size() / naTela.devicePixelRatio()), doPdf), 0.02);
}

TEST_F(Analise, PrintingGivesThePagesOfThePdfExport)
{
    if (!ferramentasPdf())
        GTEST_SKIP() << "poppler-utils not installed";
    // The print job is written here as a PDF file instead of going to a queue.
    const QString impresso = em(QStringLiteral("impresso.pdf"));
    app::OpcoesTela opcoes;
    // The factory hands the window a high-resolution printer in PDF output mode, so printing
    // produces a file that the same tools can read as the export; the error argument is left
    // alone.
    opcoes.impressora = [&](QString*) {
        auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(impresso);
        return impressora;
    };
    app::TpTela& t = abre_relatorio(opcoes);
    // Yes to the print question.
    dialogos.answer = true;
    clica(t.btPrint);
    EXPECT_EQ(dialogos.texts("question"), QStringList{kPergunta});
    EXPECT_TRUE(dialogos.texts("warning").isEmpty());
    // The comparisons below need the printed file, so a missing one stops the test.
    ASSERT_TRUE(QFile::exists(impresso));

    dialogos.saveAnswer = em(QStringLiteral("exportado"));
    clica(t.btPDF);
    const QString exportado = em(QStringLiteral("exportado.PDF"));
    EXPECT_EQ(pdfInfo(impresso).value("Pages"), pdfInfo(exportado).value("Pages"));
    EXPECT_EQ(pdfTexto(impresso), pdfTexto(exportado));
    // Both pages come from PDFs rendered the same way, so the limit is far tighter than for the
    // screen grab.
    EXPECT_LT(diferenca(pdfPagina(impresso, 1, 72), pdfPagina(exportado, 1, 72)), 0.001);
}

TEST_F(Analise, SpreadsheetExportTakesTheXlsxExtensionWhateverIsTyped)
{
    app::TpTela& t = abre_relatorio();
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // No extension, the right one in lower case, another extension, and upper case: each must
    // become relatorio.XLSx.
    for (const char* digitado : {"relatorio", "relatorio.xlsx", "relatorio.txt", "relatorio.XLSX"}) {
        SCOPED_TRACE(digitado);
        dialogos.reset();
        // Removing the previous round's output keeps the replace question away and makes the file
        // checked below this round's.
        QFile::remove(em(QStringLiteral("relatorio.XLSx")));
        dialogos.saveAnswer = em(QString::fromLatin1(digitado));
        clica(t.btXLS);

        ASSERT_EQ(dialogos.saveRequests.size(), 1u);
        const widgets::SaveFileRequest& pedido = dialogos.saveRequests.front();
        EXPECT_EQ(pedido.title, QStringLiteral("Exportar relatório como planilha"));
        EXPECT_EQ(pedido.filter, QStringLiteral("Planilhas de cálculo (*.XLSx)|*.XLSx|Todos os arquivos (*.*)|*.*"));
        EXPECT_EQ(pedido.defaultSuffix, QStringLiteral("XLSx"));
        EXPECT_EQ(pedido.proposedName, QStringLiteral("Quantivo.XLSx"));
        EXPECT_EQ(pedido.folder, documentos);

        const QString gerado = em(QStringLiteral("relatorio.XLSx"));
        EXPECT_EQ(dialogos.texts("information"), QStringList{kSucesso + gerado});
        EXPECT_TRUE(dialogos.texts("error").isEmpty());
        sheet::Workbook lido;
        QString erro;
        // Reading the package back proves it is a valid workbook, not just a file with the right
        // name.
        ASSERT_TRUE(sheet::readXlsx(le_arquivo(gerado), lido, &erro)) << erro.toStdString();
        EXPECT_EQ(lido.properties.title, QStringLiteral("Análise de financiamentos e investimentos"));
    }
    // Only the one file: no name with the typed extension, no temporary.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("relatorio.XLSx")});
}

// Exporting twice under one name typed in lower case: the second time asks
// about the file that will be written, named as it will be written; Não
// writes nothing and shows nothing more, Sim replaces it.
TEST_F(Analise, AnExistingExportIsReplacedOnlyWhenTheUserSaysSo)
{
    app::TpTela& t = abre_relatorio();
    const struct {
        widgets::ImageButton* botao;
        const char* digitado;
        const char* gerado;
        // The first bytes of each format: %PDF for PDF and the zip signature PK for the
        // spreadsheet package.
        const char* inicio; // how the file the export writes begins
    } casos[] = {
        {t.btPDF, "relatorio.pdf", "relatorio.PDF", "%PDF"},
        {t.btXLS, "relatorio.xlsx", "relatorio.XLSx", "PK"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gerado);
        const QString gerado = em(QString::fromLatin1(c.gerado));
        dialogos.saveAnswer = em(QString::fromLatin1(c.digitado));
        dialogos.reset();
        clica(c.botao);
        ASSERT_EQ(dialogos.texts("information"), QStringList{kSucesso + gerado});
        EXPECT_TRUE(dialogos.texts("question").isEmpty()); // nothing to replace yet
        // Overwriting the export with known bytes lets the next clicks show whether it was
        // replaced.
        grava_arquivo(gerado, "antigo");

        // The question names the file as it will be written (.PDF, .XLSx), not the lower-case name
        // typed.
        const QString pergunta
            = QStringLiteral("O arquivo ") + QString::fromLatin1(c.gerado) + QStringLiteral(" já existe.\r\nDeseja substituí-lo?");
        dialogos.reset();
        dialogos.answer = false;
        clica(c.botao);
        // Just the save dialog and the question: answering Não shows neither success nor error.
        ASSERT_EQ(dialogos.shown.size(), 2u);
        EXPECT_EQ(dialogos.shown[0].kind, QStringLiteral("save"));
        EXPECT_EQ(dialogos.shown[1].kind, QStringLiteral("question"));
        EXPECT_EQ(dialogos.shown[1].text, pergunta);
        EXPECT_EQ(le_arquivo(gerado), QByteArray("antigo"));

        dialogos.reset();
        dialogos.answer = true;
        clica(c.botao);
        EXPECT_EQ(dialogos.texts("question"), QStringList{pergunta});
        EXPECT_EQ(dialogos.texts("information"), QStringList{kSucesso + gerado});
        // After Sim the file holds a real export again, not the placeholder bytes.
        EXPECT_TRUE(le_arquivo(gerado).startsWith(c.inicio));
    }
    // Only the two files the exports wrote: no name as typed, no temporary.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("relatorio.PDF"), QStringLiteral("relatorio.XLSx")}));
}

// A file with the typed name is not the file written: nothing to ask.
TEST_F(Analise, AFileUnderTheTypedNameIsNotAskedAbout)
{
    app::TpTela& t = abre_relatorio();
    // A file under the lower-case name is a different file from relatorio.PDF on a case-sensitive
    // file system.
    grava_arquivo(em(QStringLiteral("relatorio.pdf")), "outro");
    dialogos.saveAnswer = em(QStringLiteral("relatorio.pdf"));
    clica(t.btPDF);
    EXPECT_TRUE(dialogos.texts("question").isEmpty());
    EXPECT_EQ(dialogos.texts("information"), QStringList{kSucesso + em(QStringLiteral("relatorio.PDF"))});
    // The typed-name file is left untouched.
    EXPECT_EQ(le_arquivo(em(QStringLiteral("relatorio.pdf"))), QByteArray("outro"));
}

TEST_F(Analise, CancellingTheDialogDoesNothing)
{
    app::TpTela& t = abre_relatorio();
    // An empty answer stands for cancelling the save dialog.
    dialogos.saveAnswer.clear();
    for (widgets::ImageButton* b : {t.btPDF, t.btXLS})
        clica(b);
    // Only the two save dialogs appear, each recorded with its title as its text.
    ASSERT_EQ(dialogos.shown.size(), 2u);
    EXPECT_EQ(dialogos.shown[0].text, QStringLiteral("Exportar no formato PDF"));
    EXPECT_EQ(dialogos.shown[1].text, QStringLiteral("Exportar relatório como planilha"));
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST_F(Analise, AFolderThatCannotBeWrittenShowsTheErrorAndKeepsTheOldFile)
{
    app::TpTela& t = abre_relatorio();
    // A folder that does not exist, and one under a file.
    grava_arquivo(em(QStringLiteral("arquivo")), "x");
    // Two unwritable targets: a folder that does not exist, and a path under a regular file.
    for (const QString& pastaRuim : {em(QStringLiteral("nao_existe")), em(QStringLiteral("arquivo"))}) {
        for (widgets::ImageButton* b : {t.btXLS, t.btPDF}) {
            SCOPED_TRACE((pastaRuim + u' ' + b->objectName()).toStdString());
            dialogos.reset();
            dialogos.saveAnswer = QDir(pastaRuim).filePath(QStringLiteral("relatorio"));
            clica(b);
            EXPECT_TRUE(dialogos.texts("information").isEmpty());
            const QStringList erros = dialogos.texts("error");
            ASSERT_EQ(erros.size(), 1);
            // Checked up to the dot before the extension, so one check covers both formats' error
            // texts.
            EXPECT_TRUE(erros[0].contains(QDir(pastaRuim).filePath(QStringLiteral("relatorio.")))) << erros[0].toStdString();
        }
    }
    // A failed export must not create the missing folder.
    EXPECT_FALSE(QDir(em(QStringLiteral("nao_existe"))).exists());

    // A read-only folder with an earlier export in it (root writes anywhere).
    if (::geteuid() == 0)
        return;
    QDir(pasta.path()).mkdir(QStringLiteral("fechada"));
    const QString antigo = em(QStringLiteral("fechada/relatorio.XLSx"));
    grava_arquivo(antigo, "antigo");
    // Read and search only: the old file can be seen but not replaced, and nothing new can be
    // created beside it.
    QFile::setPermissions(em(QStringLiteral("fechada")), QFile::ReadOwner | QFile::ExeOwner);
    dialogos.reset();
    dialogos.saveAnswer = antigo;
    clica(t.btXLS);
    EXPECT_TRUE(dialogos.texts("information").isEmpty());
    EXPECT_EQ(dialogos.texts("error").size(), 1);
    // The failed export leaves the earlier file intact.
    EXPECT_EQ(le_arquivo(antigo), QByteArray("antigo"));
    // Write permission restored so the temporary folder can be removed.
    QFile::setPermissions(em(QStringLiteral("fechada")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Analise, AnsweringNoToThePrintQuestionPrintsNothing)
{
    // Counts how many times the window asks for a printer.
    int pedidas = 0;
    app::OpcoesTela opcoes;
    opcoes.impressora = [&](QString*) {
        ++pedidas;
        return std::unique_ptr<QPrinter>();
    };
    app::TpTela& t = abre_relatorio(opcoes);
    dialogos.answer = false;
    clica(t.btPrint);
    ASSERT_EQ(dialogos.shown.size(), 1u);
    EXPECT_EQ(dialogos.shown[0].kind, QStringLiteral("question"));
    EXPECT_EQ(dialogos.shown[0].text, kPergunta);
    // Answering no never asks for a printer.
    EXPECT_EQ(pedidas, 0);
}

TEST_F(Analise, NoPrinterInstalledIsTheErrorShown)
{
    app::OpcoesTela opcoes;
    // The factory reports its own message through the pointer and returns no printer.
    opcoes.impressora = [](QString* erro) {
        *erro = QStringLiteral("Nenhuma impressora está instalada.");
        return std::unique_ptr<QPrinter>();
    };
    app::TpTela& t = abre_relatorio(opcoes);
    dialogos.answer = true;
    clica(t.btPrint);
    EXPECT_EQ(dialogos.texts("question"), QStringList{kPergunta});
    // The warning is the fixed prefix followed by exactly the factory's message.
    EXPECT_EQ(dialogos.texts("warning"), QStringList{kErroImpressao + QStringLiteral("Nenhuma impressora está instalada.")});
    EXPECT_TRUE(dialogos.texts("information").isEmpty());
}

// A real print queue: the system's default printer, without a dialog. When
// that printer is a CUPS-PDF queue, the PDF it produced is read back and
// compared with the export. Skipped when the system has no default printer
// (the README tells how to set one up).
TEST_F(Analise, PrintsOnTheSystemsDefaultPrinter)
{
    if (QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "no default printer";
    const std::optional<QString> saida = pastaCupsPdf();
    // Listing the PDFs already there lets the new job's file be told apart.
    const QStringList antes = saida ? QDir(*saida).entryList({QStringLiteral("*.pdf")}, QDir::Files) : QStringList();

    app::TpTela& t = abre_relatorio();
    dialogos.answer = true;
    clica(t.btPrint);
    EXPECT_EQ(dialogos.texts("question"), QStringList{kPergunta});
    ASSERT_TRUE(dialogos.texts("warning").isEmpty()) << dialogos.texts("warning").join(u'|').toStdString();
    // The print itself was checked above; only the read-back needs a PDF-writing queue and the PDF
    // tools.
    if (!saida || !ferramentasPdf())
        GTEST_SKIP() << "the job went to the default printer; it is not a CUPS-PDF queue to read back";

    // The queue converts and writes its file a moment later.
    QString impresso;
    QElapsedTimer relogio;
    relogio.start();
    // Polls every 200 ms for up to 60 s for a PDF absent from the earlier listing whose name
    // contains the matched text.
    while (impresso.isEmpty() && relogio.elapsed() < 60000) {
        QTest::qWait(200);
        for (const QString& f : QDir(*saida).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (!antes.contains(f) && f.contains(QLatin1String("Quantivo")))
                impresso = QDir(*saida).filePath(f);
    }
    ASSERT_FALSE(impresso.isEmpty()) << "nothing arrived in " << saida->toStdString();
    // The file can show up before the queue has finished writing it.
    QTest::qWait(500); // let the queue finish writing it

    dialogos.saveAnswer = em(QStringLiteral("relatorio"));
    clica(t.btPDF);
    const QString exportado = em(QStringLiteral("relatorio.PDF"));
    ASSERT_TRUE(QFile::exists(exportado));
    EXPECT_EQ(pdfInfo(impresso).value("Pages"), pdfInfo(exportado).value("Pages"));
    // Page 1's size must match, not just the page count.
    EXPECT_EQ(pdfInfo(impresso, 1).value("Page 1 size"), pdfInfo(exportado, 1).value("Page 1 size"));
    // The queue redraws the fonts (its text no longer reads back and its
    // glyphs differ a little), so the pages are compared as pictures.
    const QImage pagina = pdfPagina(impresso, 1, 72);
    EXPECT_GT(tinta(pagina), 0.01);
    // A looser limit than the print-to-file comparison, since the queue redraws the glyphs.
    EXPECT_LT(diferenca(pagina, pdfPagina(exportado, 1, 72)), 0.03);
    // The queue's folder lies outside the temporary folder, so its file is removed here.
    QFile::remove(impresso);
}

} // namespace
