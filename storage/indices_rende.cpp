#include "indices_rende.h"

#include "linhas_chave_valor.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace storage {

namespace {

const QString kCDI = QStringLiteral("CDI");
const QString kSelic = QStringLiteral("SELIC");
const QString kTR = QStringLiteral("TR");
const QString kIPCA = QStringLiteral("IPCA");

QString numero(double v)
{
    // The shortest text that reads back as the same double.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

double le(const QHash<QString, QString>& valores, const QString& chave)
{
    bool ok = false;
    // Blanks around the value are trimmed. A missing key gives "", which fails to parse and
    // becomes 0; "inf" or "nan" also become 0.
    const double v = valores.value(chave).trimmed().toDouble(&ok); // C locale: a point
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

bool Grava_Indices_Rende(const QString& pasta, const IndicesRende& i, QString& erro)
{
    const QList<Linha> linhas{{kCDI, numero(i.CDI)}, {kSelic, numero(i.Selic)}, {kTR, numero(i.TR)},
                              {kIPCA, numero(i.IPCA)}};
    return Grava_Arquivo(QDir(pasta).filePath(kArquivoIndicesRende), Codifica_Linhas(linhas), erro);
}

std::optional<IndicesRende> Le_Indices_Rende(const QString& pasta)
{
    const QString caminho = QDir(pasta).filePath(kArquivoIndicesRende);
    // A missing path or a folder gives nullopt before any read is tried.
    if (!QFileInfo(caminho).isFile())
        return std::nullopt;
    QString texto, erro;
    if (!Le_Texto_Arquivo(caminho, texto, erro))
        return std::nullopt;
    const QHash<QString, QString> v = Le_Valores(texto, {kCDI, kSelic, kTR, kIPCA});
    return IndicesRende{le(v, kCDI), le(v, kSelic), le(v, kTR), le(v, kIPCA)};
}

} // namespace storage
