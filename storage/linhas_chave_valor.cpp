#include "storage/linhas_chave_valor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>

namespace storage {

namespace {

constexpr const char* kCodigo = "windows-1252";

// Whether the code page holds the character `c` (beyond Latin-1's own
// range, which it shares): the converter substitutes what it cannot hold, so
// a character that does not survive a round trip is not in the code page.
bool Cabe_No_Codigo(char32_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return true;
    const QString texto = QString::fromUcs4(&c, 1);
    QStringEncoder codifica(kCodigo);
    const QByteArray bytes = codifica.encode(texto);
    QStringDecoder decodifica(kCodigo);
    const QString volta = decodifica.decode(bytes);
    return !codifica.hasError() && bytes.size() == 1 && volta == texto;
}

// `texto` with every character outside the code page replaced by "?" (one
// per character, a surrogate pair included).
QString So_Codigo(const QString& texto)
{
    QString saida;
    saida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.unicode() < 0x80) {
            saida.append(c);
            continue;
        }
        char32_t ponto = c.unicode();
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            ponto = QChar::surrogateToUcs4(c, texto.at(i + 1));
            ++i;
        }
        if (!QChar::isSurrogate(ponto) && Cabe_No_Codigo(ponto))
            saida.append(c);
        else
            saida.append(QLatin1Char('?'));
    }
    return saida;
}

} // namespace

QByteArray Codifica_Linhas(const QList<Linha>& linhas)
{
    QString texto;
    for (const auto& [chave, valor] : linhas)
        texto += chave + QLatin1Char('=') + valor + QLatin1String("\r\n");
    QStringEncoder codifica(kCodigo);
    return codifica.encode(So_Codigo(texto));
}

QString Decodifica_Texto(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    const bool le = bytes.startsWith("\xFF\xFE");
    if (le || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decodifica(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decodifica.decode(QByteArrayView(bytes).sliced(2));
    }
    QStringDecoder decodifica(kCodigo);
    return decodifica.decode(bytes);
}

QHash<QString, QString> Le_Valores(const QString& texto, const QStringList& chaves)
{
    QHash<QString, QString> valores;
    const QStringView tudo(texto);
    qsizetype inicio = 0;
    const qsizetype fim = tudo.size();
    while (inicio < fim && valores.size() < chaves.size()) {
        // One line: up to the next CR or LF; a CR LF pair ends one line.
        qsizetype quebra = inicio;
        while (quebra < fim && tudo[quebra] != u'\r' && tudo[quebra] != u'\n')
            ++quebra;
        const QStringView linha = tudo.sliced(inicio, quebra - inicio);
        inicio = quebra + 1;
        if (quebra + 1 < fim && tudo[quebra] == u'\r' && tudo[quebra + 1] == u'\n')
            ++inicio;

        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0)
            continue;
        const QStringView chave = linha.first(igual);
        for (const QString& procurada : chaves) {
            if (!valores.contains(procurada) && chave.compare(procurada, Qt::CaseInsensitive) == 0) {
                valores.insert(procurada, linha.sliced(igual + 1).toString());
                break;
            }
        }
    }
    return valores;
}

bool Le_Texto_Arquivo(const QString& caminho, QString& texto, QString& erro)
{
    // Only a regular file: a folder has nothing to read, and a pipe or a
    // device would never end.
    const QFileInfo info(caminho);
    if (info.exists() && !info.isFile()) {
        erro = QStringLiteral("%1 não é um arquivo.").arg(info.fileName());
        return false;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        erro = arquivo.errorString();
        return false;
    }
    if (arquivo.size() > kMaiorArquivo) {
        erro = QStringLiteral("O arquivo %1 é grande demais (%2 bytes).").arg(info.fileName()).arg(arquivo.size());
        return false;
    }
    // A special file may report no size; read no more than the limit either way.
    const QByteArray bytes = arquivo.read(kMaiorArquivo + 1);
    if (arquivo.error() != QFileDevice::NoError) {
        erro = arquivo.errorString();
        return false;
    }
    if (bytes.size() > kMaiorArquivo) {
        erro = QStringLiteral("O arquivo %1 é grande demais.").arg(info.fileName());
        return false;
    }
    texto = Decodifica_Texto(bytes);
    return true;
}

bool Grava_Arquivo(const QString& caminho, const QByteArray& dados, QString& erro)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        erro = arquivo.errorString();
        return false;
    }
    // A write cut short (a full disk, a size limit) is no error to the file
    // engine, and commit() does not look at a failed flush: both are checked
    // here, or a truncated file would replace the old one.
    errno = 0;
    if (arquivo.write(dados) != dados.size() || !arquivo.flush()) {
        const int codigo = errno;
        erro = arquivo.errorString();
        if ((erro.isEmpty() || erro == QLatin1String("Unknown error")) && codigo != 0)
            erro = qt_error_string(codigo);
        arquivo.cancelWriting();
        return false;
    }
    if (!arquivo.commit()) {
        erro = arquivo.errorString();
        return false;
    }
    return true;
}

} // namespace storage
