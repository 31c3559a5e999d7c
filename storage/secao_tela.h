#pragma once
// The section of a saved file that belongs to a screen beyond the three
// calculators: key/value lines in the screen's own order, written as the
// calculators' values are (numbers in general form with the regional decimal
// separator, marks "S"/"N") and read by the same rules (keys without regard
// to case, the first matching line wins, numbers under either separator).
// The screen names its keys and says what each holds; this file turns them
// into lines and back, and tells how many of them a file gives in a readable
// form, so that a file with nothing readable changes nothing.
//
// Extra payments travel in one value: "mês:valor:a cada" per payment, joined
// by ";" ("24:20000:24;36:5000,5:0"), each number as the other values.
#include "storage/linhas_chave_valor.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace storage {

// One key of a screen's section and what its value holds.
struct ChaveTela {
    enum class Tipo {
        Numero, // a number
        Marca,  // "S" or "N"
        Opcao,  // one of `opcoes` (without regard to case)
        Texto,  // any text, an empty one too
    };
    QString nome;
    Tipo tipo = Tipo::Numero;
    QStringList opcoes; // Opcao only
};

// The lines of a screen's section, in the order they are added.
class SecaoTela {
public:
    explicit SecaoTela(const QLocale& local);
    void Numero(const QString& chave, double valor);
    void Marca(const QString& chave, bool marcada);
    void Texto(const QString& chave, const QString& valor);
    QChar Decimal() const { return decimal_; }
    const QList<Linha>& Linhas() const { return linhas_; }

private:
    QChar decimal_;
    QList<Linha> linhas_;
};

// A screen's section as a file's text gives it.
class LeituraTela {
public:
    LeituraTela(const QString& texto, const QList<ChaveTela>& chaves, const QLocale& local);
    // Nothing when the key is missing or its value is not of its kind.
    std::optional<double> Numero(const QString& chave) const;
    std::optional<bool> Marca(const QString& chave) const;
    // An Opcao in the case the screen gave it.
    std::optional<QString> Opcao(const QString& chave) const;
    std::optional<QString> Texto(const QString& chave) const;
    QChar Decimal() const { return decimal_; }
    // How many of the keys the file gives in a readable form; 0 means
    // nothing of the screen could be read.
    int Legiveis() const { return legiveis_; }

private:
    const ChaveTela* Chave(const QString& nome) const;
    QList<ChaveTela> chaves_;
    QHash<QString, QString> valores_;
    QChar decimal_;
    int legiveis_ = 0;
};

// An extra payment as the file holds it: numbers as read, before any check
// of the screen (a month out of range, a value of zero).
struct ExtraSalvo {
    double mes = 0;
    double valor = 0; // in currency units
    double cada = 0;
};

QString Texto_Extras(const QList<ExtraSalvo>& extras, QChar decimal);

struct ExtrasLidos {
    QList<ExtraSalvo> extras;
    int ilegiveis = 0; // items that are not three numbers
};
// The payments of a value written by Texto_Extras (either decimal
// separator); empty items (a ";" at the end) are passed over.
ExtrasLidos Le_Extras(const QString& texto, QChar decimal);

} // namespace storage
