// The report leaving the program: the extension rule of the two exports, the
// PDF's pages and document information as poppler reads them, the XLSX as our
// reader and the package show it, files replaced only when the new one is
// complete, and printing through a printer that writes PDF.
#include "relatorio_fixture.h"
#include "report/exportacao.h"
#include "sheet/xlsx/reader.h"
#include "sheet/xlsx/zip_archive.h"
#include "tests/storage/arquivos_teste.h"
#include "tests/support/ferramentas_pdf.h"
#include "tests/support/limite_arquivo.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <unistd.h>

using namespace relatorio_teste;
using testes::grava_arquivo;
using testes::le_arquivo;
using namespace testing_support;

namespace {

const QPageLayout kRetrato(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
const QPageLayout kPaisagem(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());

// Three pages, the middle one landscape, each with its number in words and a
// frame one inch in from the paper's edges.
class TresPaginas : public report::Paginas {
public:
    int pageCount() const override { return 3; }
    QPageLayout pageLayout(int page) const override { return page == 1 ? kPaisagem : kRetrato; }
    void paintPage(QPainter& painter, int page) const override
    {
        const QSizeF papel = pageLayout(page).fullRect(QPageLayout::Point).size();
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(72, 72, papel.width() - 144, papel.height() - 144));
        painter.fillRect(QRectF(100, 200, 200, 40), QColor(0x2F, 0x55, 0x97));
        // 24 points whatever the device: the painter's unit is the point.
        QFont fonte(QStringLiteral("Carlito"));
        fonte.setPixelSize(24);
        painter.setFont(fonte);
        painter.drawText(QPointF(100, 150), QStringLiteral("Página %1 de três").arg(page + 1));
    }
};

// A page as the preview paints it: white, one pixel per point.
QImage pintada(const report::Paginas& paginas, int page)
{
    const QSizeF papel = paginas.pageLayout(page).fullRect(QPageLayout::Point).size();
    QImage imagem(papel.toSize(), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter painter(&imagem);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paginas.paintPage(painter, page);
    return imagem;
}

class Exportacao : public RelatorioTeste {
protected:
    QTemporaryDir pasta;
    TresPaginas paginas;
    QString em(const char* nome) const { return QDir(pasta.path()).filePath(QString::fromUtf8(nome)); }
};

TEST(ComExtensao, ReplacesOrAddsTheLastExtensionInAnyCase)
{
    const struct {
        const char* nome;
        const char* extensao;
        const char* esperado;
    } casos[] = {
        {"relatorio.pdf", ".PDF", "relatorio.PDF"},
        {"relatorio", ".PDF", "relatorio.PDF"},
        {"relatorio.PDF", ".PDF", "relatorio.PDF"},
        {"relatorio.txt", ".PDF", "relatorio.PDF"},
        {"relatorio.xlsx", ".XLSx", "relatorio.XLSx"},
        {"relatorio.txt", ".XLSx", "relatorio.XLSx"},
        {"relatorio", ".XLSx", "relatorio.XLSx"},
        {"relatorio.", ".XLSx", "relatorio.XLSx"},
        {"analise.2024.pdf", ".PDF", "analise.2024.PDF"},
        {"/home/ana/meus.docs/relatorio", ".PDF", "/home/ana/meus.docs/relatorio.PDF"},
        {"/home/ana/meus.docs/relatorio.xls", ".XLSx", "/home/ana/meus.docs/relatorio.XLSx"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(report::Com_Extensao(QString::fromUtf8(c.nome), QString::fromUtf8(c.extensao)),
                  QString::fromUtf8(c.esperado))
            << c.nome;
}

TEST_F(Exportacao, PdfCarriesTheDocumentInformationAndEveryPage)
{
    if (!ferramentasPdf())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString arquivo = em("relatorio.PDF");
    QString erro;
    ASSERT_TRUE(report::Exporta_Pdf(paginas, arquivo, &erro)) << erro.toStdString();

    const auto info = pdfInfo(arquivo, 3);
    EXPECT_EQ(info.value("Title"), QStringLiteral("Cálculo de financiamentos"));
    EXPECT_EQ(info.value("Author"), QStringLiteral("Gerado pelo Quantivo"));
    ASSERT_TRUE(info.contains("Subject"));
    EXPECT_EQ(info.value("Subject"), QString());
    EXPECT_EQ(info.value("Keywords"),
              QStringLiteral("Gerado pelo Quantivo\r\n") + report::Linha_Usuario() +
                  QStringLiteral("\r\nPara maiores informações sobre o Quantivo acesse o endereço: "
                                 "https://www.veltrin.com.br\r\nby Veltrin / Veltrin Sistemas Ltda."));
    EXPECT_EQ(info.value("Creator"), QStringLiteral("Quantivo - versão 1.0.23"));
    EXPECT_EQ(info.value("Pages"), QStringLiteral("3"));
    EXPECT_EQ(info.value("Page 1 size"), QStringLiteral("595 x 842 pts (A4)"));
    EXPECT_EQ(info.value("Page 2 size"), QStringLiteral("842 x 595 pts (A4)"));
    EXPECT_EQ(info.value("Page 3 size"), QStringLiteral("595 x 842 pts (A4)"));

    const QStringList textos = pdfTexto(arquivo).split(QLatin1Char('\f'));
    ASSERT_GE(textos.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(textos[i].trimmed(), QStringLiteral("Página %1 de três").arg(i + 1));
}

TEST_F(Exportacao, PdfPagesLookLikeThePagesPainted)
{
    if (!ferramentasPdf())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString arquivo = em("relatorio.PDF");
    QString erro;
    ASSERT_TRUE(report::Exporta_Pdf(paginas, arquivo, &erro)) << erro.toStdString();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        const QImage doPdf = pdfPagina(arquivo, page + 1, 72);
        const QImage naTela = pintada(paginas, page);
        EXPECT_EQ(doPdf.width(), qRound(paginas.pageLayout(page).fullRect(QPageLayout::Point).width()));
        EXPECT_GT(tinta(naTela), 0.005);
        EXPECT_LT(diferenca(doPdf, naTela), 0.003);
    }
}

TEST_F(Exportacao, FilesAreReplacedOnlyWhenTheNewOneIsComplete)
{
    struct Caso {
        const char* nome;
        std::function<bool(const QString&, QString*)> exporta;
        QByteArray inicio; // how the new file starts
    };
    const report::Paginas& pg = paginas;
    ASSERT_TRUE(e.gera(pedido(calc::Financiamento, 28, 10000, 24, 2, 528.71, 0)).ok);
    const sheet::Workbook& relatorio = e.wRelatorio_XLS;
    const Caso casos[] = {
        {"relatorio.PDF", [&](const QString& f, QString* erro) { return report::Exporta_Pdf(pg, f, erro); },
         "%PDF-"},
        {"relatorio.XLSx", [&](const QString& f, QString* erro) { return report::Exporta_Xlsx(relatorio, f, erro); },
         "PK"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An existing file is replaced.
        QTemporaryDir destino;
        const QString arquivo = QDir(destino.path()).filePath(QString::fromUtf8(c.nome));
        grava_arquivo(arquivo, "antigo");
        QString erro;
        ASSERT_TRUE(c.exporta(arquivo, &erro)) << erro.toStdString();
        EXPECT_TRUE(le_arquivo(arquivo).startsWith(c.inicio));
        EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files).size(), 1); // no temporary left behind

        // A write that fails half way: the old file stays as it was, and no
        // temporary file is left beside it.
        grava_arquivo(arquivo, "antigo");
        {
            LimiteDeArquivo limite(1000);
            erro.clear();
            EXPECT_FALSE(c.exporta(arquivo, &erro));
        }
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_EQ(le_arquivo(arquivo), QByteArray("antigo"));
        EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files).size(), 1);

        // A folder that cannot be written (root writes anywhere, so only for
        // other users): the old file stays as it was.
        QTemporaryDir fechada;
        const QString protegido = QDir(fechada.path()).filePath(QString::fromUtf8(c.nome));
        grava_arquivo(protegido, "antigo");
        ASSERT_TRUE(QFile::setPermissions(fechada.path(), QFile::ReadOwner | QFile::ExeOwner));
        if (::geteuid() != 0) {
            erro.clear();
            EXPECT_FALSE(c.exporta(protegido, &erro));
            EXPECT_FALSE(erro.isEmpty());
            EXPECT_EQ(le_arquivo(protegido), QByteArray("antigo"));
        }
        QFile::setPermissions(fechada.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // A folder that does not exist.
        erro.clear();
        EXPECT_FALSE(c.exporta(em("nao_existe/") + QString::fromUtf8(c.nome), &erro));
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_FALSE(QDir(em("nao_existe")).exists());
    }
}

// No report yet: nothing to put on paper, and nothing written or printed.
class SemPaginas : public report::Paginas {
public:
    int pageCount() const override { return 0; }
    QPageLayout pageLayout(int) const override { return kRetrato; }
    void paintPage(QPainter&, int) const override { ADD_FAILURE() << "no page to paint"; }
};

TEST_F(Exportacao, AnEmptyDocumentIsRefused)
{
    SemPaginas vazio;
    QString erro;
    EXPECT_FALSE(report::Exporta_Pdf(vazio, em("vazio.PDF"), &erro));
    EXPECT_EQ(erro, QStringLiteral("O relatório não tem páginas."));
    EXPECT_FALSE(QFile::exists(em("vazio.PDF")));

    QPrinter impressora;
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(em("impresso.pdf"));
    erro.clear();
    EXPECT_FALSE(report::Imprime(vazio, impressora, &erro));
    EXPECT_EQ(erro, QStringLiteral("O relatório não tem páginas."));
    EXPECT_FALSE(QFile::exists(em("impresso.pdf")));
}

TEST_F(Exportacao, XlsxIsTheReportWithItsPropertiesNamingQuantivo)
{
    ASSERT_TRUE(e.gera(pedido(calc::Financiamento, 28, 10000, 24, 2, 528.71, 0)).ok);
    const QString arquivo = em("relatorio.XLSx");
    QString erro;
    ASSERT_TRUE(report::Exporta_Xlsx(e.wRelatorio_XLS, arquivo, &erro)) << erro.toStdString();

    sheet::ZipReader zip;
    ASSERT_TRUE(zip.open(le_arquivo(arquivo), &erro)) << erro.toStdString();
    const auto app = zip.read(QStringLiteral("docProps/app.xml"), &erro);
    ASSERT_TRUE(app.has_value());
    EXPECT_TRUE(app->contains("<Application>Quantivo</Application>")) << app->constData();

    sheet::Workbook lido;
    ASSERT_TRUE(sheet::readXlsx(le_arquivo(arquivo), lido, &erro)) << erro.toStdString();
    EXPECT_EQ(lido.properties, e.wRelatorio_XLS.properties);
    EXPECT_EQ(lido.sheet(0).pageSetup, e.wRelatorio_XLS.sheet(0).pageSetup);
    EXPECT_EQ(lido.sheet(0).charts.size(), 1u);
    const sheet::Cell* soma = lido.sheet(0).find(15, 18); // S16, the sum of the instalments
    ASSERT_NE(soma, nullptr);
    EXPECT_EQ(soma->formula, QStringLiteral("S6*S12"));
}

TEST_F(Exportacao, PrintingOnAPdfPrinterGivesThePagesOfTheExport)
{
    if (!ferramentasPdf())
        GTEST_SKIP() << "poppler-utils not installed";
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const QString impresso = em("impresso.pdf");
    impressora.setOutputFileName(impresso);
    QString erro;
    ASSERT_TRUE(report::Imprime(paginas, impressora, &erro)) << erro.toStdString();

    const QString exportado = em("exportado.PDF");
    ASSERT_TRUE(report::Exporta_Pdf(paginas, exportado, &erro));
    const auto info = pdfInfo(impresso, 3);
    EXPECT_EQ(info.value("Pages"), QStringLiteral("3"));
    EXPECT_EQ(info.value("Page 2 size"), QStringLiteral("842 x 595 pts (A4)"));
    EXPECT_EQ(pdfTexto(impresso), pdfTexto(exportado));
    for (int page = 1; page <= 3; ++page)
        EXPECT_LT(diferenca(pdfPagina(impresso, page, 72), pdfPagina(exportado, page, 72)), 0.001) << page;
}

TEST(ImpressoraPadrao, IsTheDefaultPrinterOrSaysWhyNot)
{
    QString erro;
    const std::unique_ptr<QPrinter> impressora = report::Impressora_Padrao(&erro);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(impressora, nullptr);
        EXPECT_EQ(erro, QStringLiteral("Nenhuma impressora está instalada."));
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_EQ(impressora, nullptr);
        EXPECT_FALSE(erro.isEmpty());
    } else {
        ASSERT_NE(impressora, nullptr);
        EXPECT_EQ(impressora->printerName(), QPrinterInfo::defaultPrinterName());
        EXPECT_EQ(impressora->outputFormat(), QPrinter::NativeFormat);
    }
}

TEST(Mensagens, SuccessAndFailureTexts)
{
    EXPECT_EQ(report::Mensagem_Exportacao(QStringLiteral("/home/ana/relatorio.PDF")),
              QStringLiteral("Exportação concluída.\r\n\r\nNome do arquivo gerado:\r\n\r\n/home/ana/relatorio.PDF"));
    const QString falha = report::Mensagem_Falha_Exportacao(QStringLiteral("/home/ana/relatorio.PDF"),
                                                            QStringLiteral("Permissão negada"));
    EXPECT_TRUE(falha.contains(QStringLiteral("/home/ana/relatorio.PDF")));
    EXPECT_TRUE(falha.endsWith(QStringLiteral("Permissão negada")));
}

} // namespace
