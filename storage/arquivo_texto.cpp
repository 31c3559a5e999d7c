/*
 * Reads and writes the program's key=value text files. Le_Linhas checks the file's type and size,
 * reads the bytes, lets Decodifica_Texto pick the encoding by its byte-order mark, and splits the
 * text with Divide_Linhas; Valor_Chave then finds keys in those lines. Writing runs the other way:
 * Codifica_Ansi maps each character through a table built once from the Windows-1252 decoder,
 * Texto_Linhas joins the lines with CR LF, and Grava_Arquivo replaces the file only through
 * QSaveFile's commit.
 */
#include "storage/arquivo_texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

namespace storage {

namespace {

constexpr char kCodigoAnsi[] = "windows-1252";

// Code page characters back to their bytes, built once from the decoder so
// the table is the library's, not ours.
const QHash<char16_t, char>& tabela_ansi()
{
    // Each byte maps to the one character it decodes to; a byte that decodes to the replacement
    // character is left out, so that character later encodes as "?". The static local is built
    // once, on first use.
    static const QHash<char16_t, char> tabela = [] {
        QHash<char16_t, char> t;
        QStringDecoder decodifica(kCodigoAnsi);
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString c = decodifica(QByteArray(1, byte));
            if (c.size() == 1 && c[0] != QChar::ReplacementCharacter)
                t.insert(c[0].unicode(), byte);
        }
        return t;
    }();
    return tabela;
}

bool comeca_com(const QByteArray& bytes, std::initializer_list<unsigned char> marca)
{
    // The length check comes first so that bytes[i] never reads past the end; an empty marca
    // always matches.
    if (bytes.size() < qsizetype(marca.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char m : marca)
        if (static_cast<unsigned char>(bytes[i++]) != m)
            return false;
    return true;
}

} // namespace

QString Decodifica_Texto(const QByteArray& bytes)
{
    // marca is the length of the mark, sliced off so that the mark never appears in the text.
    const auto decodifica = [&](QStringConverter::Encoding codigo, qsizetype marca) {
        QStringDecoder d(codigo, QStringDecoder::Flag::Stateless);
        return QString(d(bytes.sliced(marca)));
    };
    // UTF-8 is checked first, then little-endian before big-endian UTF-16; bytes with no mark are
    // decoded whole as Windows-1252.
    if (comeca_com(bytes, {0xEF, 0xBB, 0xBF}))
        return decodifica(QStringConverter::Utf8, 3);
    if (comeca_com(bytes, {0xFF, 0xFE}))
        return decodifica(QStringConverter::Utf16LE, 2);
    if (comeca_com(bytes, {0xFE, 0xFF}))
        return decodifica(QStringConverter::Utf16BE, 2);
    QStringDecoder ansi(kCodigoAnsi);
    return ansi(bytes);
}

QStringList Divide_Linhas(const QString& texto)
{
    QStringList linhas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n')
            continue;
        linhas << texto.sliced(inicio, i - inicio);
        // A CR directly followed by LF is one break because the LF is skipped: "a\r\nb\n" gives
        // ["a","b"], while "a\n\nb" keeps the empty middle line.
        if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    // Text after the last break is kept; a final break adds no empty line, and "" gives an empty
    // list.
    if (inicio < n)
        linhas << texto.sliced(inicio);
    return linhas;
}

std::optional<QString> Valor_Chave(const QStringList& linhas, const QString& chave)
{
    for (const QString& linha : linhas) {
        // Only the first "=" splits, so "K=a=b" gives "a=b"; the key part is not trimmed, so "
        // K=1" does not match "K".
        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0)
            continue;
        if (QStringView(linha).first(igual).compare(chave, Qt::CaseInsensitive) == 0)
            return linha.sliced(igual + 1);
    }
    return std::nullopt;
}

QByteArray Codifica_Ansi(const QString& texto)
{
    const QHash<char16_t, char>& tabela = tabela_ansi();
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // A character outside the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;
        // After a pair is skipped, c is still the high half, which the table never holds, so the
        // whole pair becomes one "?".
        const auto it = tabela.constFind(c.unicode());
        bytes += it != tabela.cend() ? it.value() : '?';
    }
    return bytes;
}

QByteArray Texto_Linhas(const QList<std::pair<QString, QString>>& linhas)
{
    QByteArray bytes;
    for (const auto& [chave, valor] : linhas)
        bytes += Codifica_Ansi(chave) + '=' + Codifica_Ansi(valor) + "\r\n";
    return bytes;
}

std::optional<QStringList> Le_Linhas(const QString& caminho)
{
    const QFileInfo info(caminho);
    // These checks run before the file is opened, so a folder or an oversized file is refused
    // without being read.
    if (!info.isFile() || info.size() > kMaiorArquivoTexto)
        return std::nullopt;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte past the limit: a file that grew since it was measured is still refused.
    const QByteArray bytes = arquivo.read(kMaiorArquivoTexto + 1);
    if (bytes.size() > kMaiorArquivoTexto || arquivo.error() != QFileDevice::NoError)
        return std::nullopt;
    return Divide_Linhas(Decodifica_Texto(bytes));
}

std::optional<QString> Grava_Arquivo(const QString& caminho, const QByteArray& conteudo)
{
    QSaveFile arquivo(caminho);
    const auto falha = [&] {
        return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
            .arg(QDir::toNativeSeparators(caminho), arquivo.errorString());
    };
    if (!arquivo.open(QIODevice::WriteOnly))
        return falha();
    if (arquivo.write(conteudo) != conteudo.size()) {
        // The message is built before cancelWriting so that it carries the write's own error.
        const QString erro = falha();
        arquivo.cancelWriting();
        return erro;
    }
    // commit puts the temporary file in the old one's place; when it fails, the old file stays.
    if (!arquivo.commit())
        return falha();
    return std::nullopt;
}

} // namespace storage
