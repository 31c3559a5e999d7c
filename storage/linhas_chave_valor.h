#pragma once
// The program's small text files (settings, saved calculations): lines of
// key "=" value, each ended by CR LF, in Windows-1252 without a byte-order
// mark. Writing produces exactly those bytes; reading honours a UTF-8 or
// UTF-16 byte-order mark, accepts any line end (CR LF, LF or CR), and finds a
// key as the first line whose key matches without regard to case, its value
// being everything after that line's first "=". Lines without "=" are
// ignored. Reading never fails on the content: damaged text only means keys
// are not found.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace storage {

// A file larger than this is not one the program wrote; it is refused
// rather than read into memory.
inline constexpr qint64 kMaiorArquivo = 16 * 1024 * 1024;

using Linha = std::pair<QString, QString>; // key, value

// "key=value\r\n" for each line, in Windows-1252. A character the code page
// cannot hold becomes "?".
QByteArray Codifica_Linhas(const QList<Linha>& linhas);

// The text of a file's bytes: UTF-8 or UTF-16 when a byte-order mark says
// so, Windows-1252 otherwise.
QString Decodifica_Texto(const QByteArray& bytes);

// The values of the keys asked for, each looked up as described above; a key
// that no line carries is absent from the result. The result is keyed by the
// keys as given in `chaves`.
QHash<QString, QString> Le_Valores(const QString& texto, const QStringList& chaves);

// Reads a whole file (a regular file, not a folder, pipe or device, of at
// most kMaiorArquivo bytes) and decodes it. False with the reason in `erro` when it cannot.
bool Le_Texto_Arquivo(const QString& caminho, QString& texto, QString& erro);

// Writes `dados` to `caminho` through a temporary file that replaces the old
// one only once complete: a failure leaves an earlier file as it was. False
// with the system's reason in `erro` when it cannot.
bool Grava_Arquivo(const QString& caminho, const QByteArray& dados, QString& erro);

} // namespace storage
