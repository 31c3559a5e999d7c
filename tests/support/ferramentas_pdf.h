#pragma once
// Reading a PDF the way a user's tools see it: poppler's pdfinfo, pdftotext
// and pdftoppm. Tests that use these skip themselves when poppler-utils is
// not installed (ferramentasPdf() is false).
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

namespace testing_support {

inline bool ferramentasPdf()
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

inline QString roda(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The fields pdfinfo shows ("Title", "Keywords", "Pages", "Page    2 size", ...).
// A value of several lines (the keywords) keeps its line breaks as written.
inline QMap<QString, QString> pdfInfo(const QString& arquivo, int ultimaPagina = 0)
{
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (ultimaPagina > 0)
        args << QStringLiteral("-f") << QStringLiteral("1") << QStringLiteral("-l") << QString::number(ultimaPagina);
    const QString saida = roda(QStringLiteral("pdfinfo"), args << arquivo);
    static const QStringList chaves{"Title",     "Subject",   "Keywords",  "Author",     "Creator",
                                    "Producer",  "CreationDate", "ModDate", "Custom Metadata",
                                    "Metadata Stream", "Tagged", "UserProperties", "Suspects", "Form",
                                    "JavaScript", "Pages",    "Encrypted", "Page size", "Page rot",
                                    "File size", "Optimized", "PDF version"};
    QMap<QString, QString> campos;
    QString atual;
    for (const QString& linha : saida.split(QLatin1Char('\n'))) {
        const qsizetype doisPontos = linha.indexOf(QLatin1Char(':'));
        const QString chave = doisPontos < 0 ? QString() : linha.left(doisPontos);
        const bool nova = doisPontos > 0 &&
                          (chaves.contains(chave) || (chave.startsWith(QLatin1String("Page ")) &&
                                                      (chave.endsWith(QLatin1String(" size")) ||
                                                       chave.endsWith(QLatin1String(" rot")))));
        if (nova) {
            atual = chave.simplified();
            QString valor = linha.mid(doisPontos + 1);
            // pdfinfo pads every value to one column.
            while (valor.startsWith(QLatin1Char(' ')))
                valor.remove(0, 1);
            campos[atual] = valor;
        } else if (!atual.isEmpty() && !linha.isEmpty()) {
            campos[atual] += QLatin1Char('\n') + linha;
        }
    }
    return campos;
}

inline QString pdfTexto(const QString& arquivo)
{
    return roda(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), arquivo, QStringLiteral("-")});
}

// One page of the PDF as pdftoppm rasterises it at `dpi`.
inline QImage pdfPagina(const QString& arquivo, int pagina, int dpi)
{
    QTemporaryDir pasta;
    const QString prefixo = QDir(pasta.path()).filePath(QStringLiteral("p"));
    roda(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                      QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                      QStringLiteral("-singlefile"), QStringLiteral("-png"), arquivo, prefixo});
    return QImage(prefixo + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The share of pixels of the common area that differ clearly (by more than
// `limite` in some channel) between two pictures of the same page.
inline double diferenca(const QImage& a, const QImage& b, int limite = 96)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(x.width(), y.width());
    const int h = std::min(x.height(), y.height());
    if (w <= 0 || h <= 0)
        return 1.0;
    long diferentes = 0;
    for (int row = 0; row < h; ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < w; ++col)
            if (std::abs(qRed(p[col]) - qRed(q[col])) > limite || std::abs(qGreen(p[col]) - qGreen(q[col])) > limite ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > limite)
                ++diferentes;
    }
    return double(diferentes) / (double(w) * h);
}

// The share of pixels that are not white, so a comparison of two blank pages
// does not pass for a comparison of two reports.
inline double tinta(const QImage& a)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    long pintados = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (qGray(p[col]) < 200)
                ++pintados;
    }
    return x.isNull() ? 0.0 : double(pintados) / (double(x.width()) * x.height());
}

} // namespace testing_support
