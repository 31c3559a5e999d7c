#pragma once
// The settings file "QUANTIVO.CFG": reading it with every fallback, and the
// exact eight lines written on confirmation. The values travel as a plain
// struct; the window copies them to and from the program's settings.
#include <QString>
#include <QStringList>
#include <optional>

namespace storage {

inline const QString kArquivoDefinicoes = QStringLiteral("QUANTIVO.CFG");

struct Definicoes {
    QString Moeda;
    int Precisao_Valores = 0;
    int Precisao_Percentuais = 0;
    bool Maximizada = false;
    bool Ocultar = false;
    int Modo_Tela = 0; // 0 light, 1 dark
    bool Nomear = false;

    bool operator==(const Definicoes&) const = default;
};

// The last line of the program's files: a key and a value that are never read.
struct Rodape {
    QString chave;
    QString valor;
};

// The settings a file's text gives, key by key (keys without regard to case, the
// first line with a key wins, lines without "=" ignored). Text values lose
// their control characters first; a number value is a whole number only when
// nothing but an optional sign and digits is there:
// - Moeda: the first 3 characters of MOEDA; empty when the key is absent;
// - Precisao_Valores, Precisao_Percentuais: VALORES, PERCENTUAIS as whole
//   numbers brought into 0..5; a value that is not a whole number, or an
//   absent key, keeps the one in `atuais`;
// - Maximizada, Ocultar: MAXIMIZADA, OCULTAR equal to "S" in any case;
// - Modo_Tela: TELA when it is 0 or 1, else 0;
// - Nomear: NOMEAR equal to "S" in any case, an empty or absent value counting as "S".
Definicoes Le_Definicoes(const QString& texto, const Definicoes& atuais);

// The settings of the file at `caminho`, or `atuais` unchanged when the file
// is missing or cannot be read.
Definicoes Carrega_Definicoes(const QString& caminho, const Definicoes& atuais);

// The file's bytes: MOEDA, VALORES, PERCENTUAIS, MAXIMIZADA, OCULTAR, TELA,
// NOMEAR and the trailer, in that order, each line ended by CR LF, in
// Windows-1252 without a byte-order mark; booleans as "S" or "N".
QByteArray Texto_Definicoes(const Definicoes& d, const Rodape& rodape);

// Writes the file atomically; the reason for a failure, nullopt on success.
std::optional<QString> Grava_Definicoes(const QString& caminho, const Definicoes& d, const Rodape& rodape);

} // namespace storage
