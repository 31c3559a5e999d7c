#include "report/exportacao.h"

#include "calc/fabricante.h"
#include "report/relatorio.h"
#include "sheet/xlsx/writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>

namespace report {

namespace fab = calc::fabricante;

namespace {

// The PDF is drawn at this many dots per inch (the pages are painted in
// points, so the painter is scaled by it over 72): high enough that the
// fonts' advances are not rounded to whole device units.
constexpr int kResolucaoPdf = 1200;

const QString kSemPaginas = QStringLiteral("O relatório não tem páginas.");

// Paints every page on `destino` (a PDF writer or a printer), each on paper of
// its own size and orientation, from the paper's corner. `onde` names the
// device in the error texts. An empty document is refused before anything
// starts.
bool PintaPaginas(const Paginas& paginas, QPagedPaintDevice& destino, const QString& onde, QString* erro)
{
    using Passo = sheet::render::PaintOutcome::Step;
    const sheet::render::PaintOutcome r = sheet::render::paintPages(paginas, destino);
    if (r.ok())
        return true;
    if (erro) {
        switch (r.failed) {
        case Passo::NoPages: *erro = kSemPaginas; break;
        case Passo::Begin: *erro = QStringLiteral("Não foi possível começar a gravar %1.").arg(onde); break;
        case Passo::NewPage: *erro = QStringLiteral("A página %1 não foi aceita por %2.").arg(r.page + 1).arg(onde); break;
        case Passo::End: *erro = QStringLiteral("Não foi possível concluir %1.").arg(onde); break;
        case Passo::Done: break;
        }
    }
    return false;
}

// Qt's PDF writer records only the title and the creator; the author, the
// subject and the keywords go into the document information with qpdf.
QByteArray ComInformacoes(const QByteArray& pdf, const PropriedadesPdf& p, QString* erro)
{
    try {
        QPDF documento;
        documento.setSuppressWarnings(true);
        documento.processMemoryFile("relatorio.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));
        QPDFObjectHandle trailer = documento.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = documento.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        const auto texto = [](const QString& s) { return QPDFObjectHandle::newUnicodeString(s.toStdString()); };
        info.replaceKey("/Title", texto(p.titulo));
        info.replaceKey("/Author", texto(p.autor));
        info.replaceKey("/Subject", texto(p.assunto));
        info.replaceKey("/Keywords", texto(p.palavras_chave));
        info.replaceKey("/Creator", texto(p.criador));

        QPDFWriter escritor(documento);
        escritor.setOutputMemory();
        // The page contents and fonts stay as Qt compressed them.
        escritor.setStreamDataMode(qpdf_s_preserve);
        escritor.write();
        const std::shared_ptr<Buffer> saida = escritor.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(saida->getBuffer()), static_cast<qsizetype>(saida->getSize()));
    } catch (const std::exception& e) {
        if (erro)
            *erro = QString::fromStdString(e.what());
        return {};
    }
}

// The system's reason why an existing `arquivo` may not be written (its own
// permissions, or a read-only file system); nothing when it may be, or does
// not exist.
std::optional<QString> Motivo_Sem_Escrita(const QString& arquivo)
{
    const QByteArray nome = QFile::encodeName(arquivo);
    if (::access(nome.constData(), F_OK) != 0 || ::access(nome.constData(), W_OK) == 0)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes through a temporary file beside `arquivo` that replaces it only once
// complete. Unbuffered, so a write cut short (a full disk, a size limit) is
// seen here: a buffered QSaveFile would flush the short write at commit and
// report success over a truncated file.
bool GravaArquivo(const QString& arquivo, const QByteArray& dados, QString* erro)
{
    QSaveFile arquivoNovo(arquivo);
    if (!arquivoNovo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // An existing file that may not be changed is refused by Qt with a
        // text of its own; the system says why: permission denied, or a
        // read-only file system.
        if (erro)
            *erro = Motivo_Sem_Escrita(arquivo).value_or(arquivoNovo.errorString());
        return false;
    }
    errno = 0;
    const qint64 gravados = arquivoNovo.write(dados);
    const int motivo = errno;
    if (gravados != dados.size()) {
        if (erro)
            *erro = motivo ? QString::fromLocal8Bit(std::strerror(motivo)) : arquivoNovo.errorString();
        return false; // the temporary file goes, the old file stays
    }
    if (!arquivoNovo.commit()) {
        if (erro)
            *erro = arquivoNovo.errorString();
        return false;
    }
    return true;
}

} // namespace

PropriedadesPdf Propriedades_Pdf()
{
    PropriedadesPdf p;
    p.titulo = QStringLiteral("Cálculo de financiamentos");
    p.autor = QStringLiteral("Gerado pelo ") + fab::Programa;
    p.assunto = QString();
    p.palavras_chave = QStringLiteral("Gerado pelo ") + fab::Programa + QStringLiteral("\r\n") + Linha_Usuario() +
                       QStringLiteral("\r\nPara maiores informações sobre o ") + fab::Programa +
                       QStringLiteral(" acesse o endereço: ") + fab::Site + QStringLiteral("\r\nby ") +
                       fab::NomeCurto + QStringLiteral(" / ") + fab::Empresa;
    p.criador = fab::Programa + QStringLiteral(" - versão ") + fab::Versao;
    return p;
}

QString Com_Extensao(const QString& nome, const QString& extensao)
{
    const QFileInfo info(nome);
    const QString arquivo = info.fileName();
    const qsizetype ponto = arquivo.lastIndexOf(QLatin1Char('.'));
    const QString base = ponto < 0 ? arquivo : arquivo.left(ponto);
    const qsizetype inicio = nome.size() - arquivo.size();
    return nome.left(inicio) + base + extensao;
}

QByteArray Gera_Pdf(const Paginas& paginas, const PropriedadesPdf& propriedades, QString* erro)
{
    QByteArray pdf;
    {
        QBuffer saida(&pdf);
        saida.open(QIODevice::WriteOnly);
        QPdfWriter escritor(&saida);
        escritor.setResolution(kResolucaoPdf);
        escritor.setTitle(propriedades.titulo);
        escritor.setCreator(propriedades.criador);
        if (!PintaPaginas(paginas, escritor, QStringLiteral("o documento PDF"), erro))
            return {};
    }
    return ComInformacoes(pdf, propriedades, erro);
}

bool Exporta_Pdf(const Paginas& paginas, const QString& arquivo, QString* erro)
{
    const QByteArray pdf = Gera_Pdf(paginas, Propriedades_Pdf(), erro);
    return !pdf.isEmpty() && GravaArquivo(arquivo, pdf, erro);
}

bool Exporta_Xlsx(const sheet::Workbook& relatorio, const QString& arquivo, QString* erro)
{
    const QByteArray xlsx = sheet::writeXlsx(relatorio, erro);
    return !xlsx.isEmpty() && GravaArquivo(arquivo, xlsx, erro);
}

bool Exporta_Csv(const QByteArray& csv, const QString& arquivo, QString* erro)
{
    return GravaArquivo(arquivo, csv, erro);
}

bool Imprime(const Paginas& paginas, QPrinter& impressora, QString* erro)
{
    impressora.setDocName(fab::Programa);
    const QString onde = QStringLiteral("a impressora \"%1\"").arg(impressora.printerName());
    if (!PintaPaginas(paginas, impressora, onde, erro))
        return false;
    if (impressora.printerState() == QPrinter::Error || impressora.printerState() == QPrinter::Aborted) {
        if (erro)
            *erro = QStringLiteral("A impressora \"%1\" informou um erro.").arg(impressora.printerName());
        return false;
    }
    return true;
}

std::unique_ptr<QPrinter> Impressora_Padrao(QString* erro)
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull()) {
        if (erro)
            *erro = QPrinterInfo::availablePrinterNames().isEmpty()
                        ? QStringLiteral("Nenhuma impressora está instalada.")
                        : QStringLiteral("Nenhuma impressora foi definida como padrão.");
        return nullptr;
    }
    auto impressora = std::make_unique<QPrinter>(padrao, QPrinter::HighResolution);
    if (!impressora->isValid()) {
        if (erro)
            *erro = QStringLiteral("A impressora \"%1\" não está disponível.").arg(padrao.printerName());
        return nullptr;
    }
    return impressora;
}

QString Mensagem_Exportacao(const QString& arquivo)
{
    return QStringLiteral("Exportação concluída.\r\n\r\nNome do arquivo gerado:\r\n\r\n") + arquivo;
}

QString Mensagem_Falha_Exportacao(const QString& arquivo, const QString& motivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo\r\n\r\n") + QDir::toNativeSeparators(arquivo) +
           QStringLiteral("\r\n\r\n") + motivo;
}

} // namespace report
