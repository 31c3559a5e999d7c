#pragma once
// The program's text files: lines of key "=" value ended by CR LF, in
// Windows-1252 without a byte-order mark. Reading honours a UTF-8 or UTF-16
// byte-order mark (a file saved by another editor) and takes Windows-1252
// otherwise; writing always gives Windows-1252 and replaces the old file only
// once the new one is complete, so a failed write leaves the old file as it
// was.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace storage {

// Larger files are not the program's: reading gives up on them.
inline constexpr qint64 kMaiorArquivoTexto = 1 << 20;

// The text of a file's bytes: UTF-8 or UTF-16 (either byte order) when it
// starts with that byte-order mark (the mark itself is dropped), else
// Windows-1252.
QString Decodifica_Texto(const QByteArray& bytes);

// The lines of a text, split at CR LF, CR or LF. A last line break does not
// start an empty line.
QStringList Divide_Linhas(const QString& texto);

// The value of `chave` in key=value lines: everything after the first "=" of
// the first line whose part before that "=" equals `chave` without regard to
// case. Lines without "=" are skipped. nullopt when no line has the key.
std::optional<QString> Valor_Chave(const QStringList& linhas, const QString& chave);

// Windows-1252 bytes of `texto`; a character the code page lacks becomes "?".
QByteArray Codifica_Ansi(const QString& texto);

// The bytes of key=value lines in Windows-1252, each ended by CR LF.
QByteArray Texto_Linhas(const QList<std::pair<QString, QString>>& linhas);

// The lines of the file at `caminho`; nullopt when it is missing, cannot be
// read, is not a regular file or is larger than kMaiorArquivoTexto.
std::optional<QStringList> Le_Linhas(const QString& caminho);

// Writes `conteudo` to `caminho` through a temporary file in the same folder
// that takes the old file's place only once it is complete. Returns the
// reason for a failure (the system's words), nullopt on success.
std::optional<QString> Grava_Arquivo(const QString& caminho, const QByteArray& conteudo);

} // namespace storage
