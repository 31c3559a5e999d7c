#pragma once
// The saved-calculation file ("simulação"): its name, its lines and reading
// them back. No widgets: the window hands in the values of its controls and
// puts back what comes out.
//
// A file is named after the user's name (made safe for the file system)
// followed by its calculator's suffix, and holds, in Windows-1252 with CR LF
// after every line:
//   Quantivo=<version>, Nome=<name as typed>, Data=<dd/mm/yyyy>,
//   Hora=<hh:mm:ss> (the regional separators), Comentarios=<one line: LF and
//   CR replaced by their markers>, the calculator's section (numbers in
//   general form with the regional decimal separator, marks "S"/"N"), and
//   the trailer line.
// Reading finds keys without regard to case (the first matching line wins),
// turns a missing or unreadable number into 0 and a missing mark into "not
// marked", and reads numbers written under either decimal separator.
#include "storage/linhas_chave_valor.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace storage {

// The calculators, numbered as the window numbers them.
enum Calculadora : int { Financiamento = 1, SAC = 2, Investimento = 3 };

// "_PRC.DAT", "_SAC.DAT", "_INV.DAT"; empty for any other number.
QString Sufixo(int tipo);
// The one file of a calculator when saves are not named: "QUANTIVO" + suffix.
QString Arquivo_Fixo(int tipo);
// "*" + suffix: the calculator's files in the data folder.
QString Padrao_Busca(int tipo);
// The same for any suffix (a screen's own, such as "_CMP.DAT"); empty for
// an empty suffix.
QString Arquivo_Fixo(const QString& sufixo);
QString Padrao_Busca(const QString& sufixo);

// The inputs of one calculator.
struct Secao {
    int tipo = 0;                    // Calculadora
    std::array<double, 5> valores{}; // PV, n, i, PMT, FV; SAC uses the first three
    std::array<bool, 5> marcas{};    // the known-value marks, same order; SAC has none
    // How many of the section's keys the file gave in a readable form (a
    // number, or a mark "S" or "N"); 0 means nothing of it could be read.
    int chaves_lidas = 0;
};

// Everything one save writes.
struct Gravacao {
    QString nome_arquivo; // the name with its suffix, before the safe-name rule
    QString comentarios;  // with their line breaks (CR LF)
    QDateTime quando;
    QList<Secao> secoes;
    QList<Linha> linhas_tela; // a screen's section (secao_tela.h), after the calculators' sections
    QString versao; // value of the first line
    Linha rodape;   // the trailer line, never read back
};

// The file name of `nome_arquivo`: control characters and " * / : < > ? \ |
// become blanks, then blanks and control characters at either end go.
QString Nome_Seguro(const QString& nome_arquivo);

// The bytes of the file.
QByteArray Monta_Simulacao(const Gravacao& gravacao, const QLocale& local);

// Writes the file into `pasta` under its safe name, replacing an earlier file
// only once the new one is complete. False with the system's reason in
// `erro` when it cannot.
bool Grava_Simulacao(const QString& pasta, const Gravacao& gravacao, const QLocale& local, QString& erro);

// A number in general form: up to 15 significant digits, no grouping, the
// given decimal separator, no trailing zeros, an exponent ("1E20", "1,5E-7")
// only from 10^15 up or below 10^-5.
QString Numero_Geral(double valor, QChar decimal);

// A number written with the given decimal separator, or with the other one
// ("1,5" and "1.5"), an optional sign and exponent, blanks around it allowed
// and no grouping; nothing when the text is not one.
std::optional<double> Le_Numero(QStringView texto, QChar decimal);

// Comments on one line and back: LF and CR become the 11-character markers.
QString Comentarios_Em_Linha(const QString& comentarios);
QString Comentarios_De_Linha(const QString& linha);

// One row of the list of saved calculations.
struct ItemLista {
    QString vNome;        // "Nome" without surrounding blanks, or the file name when that is empty
    QString vData;        // "Data" as stored
    QString vHora;        // "Hora" as stored
    QString vComentarios; // "Comentarios" with its line breaks back
    QString vArquivo;     // the file name, without folder
};

// The listing fields of a file's text.
ItemLista Le_Item_Lista(const QString& texto, const QString& arquivo);

// The section of calculator `tipo` from a file's text, with the count of
// keys that could be read.
Secao Le_Secao(const QString& texto, int tipo, const QLocale& local);

// The names of the calculator's files in `pasta` (regular files, hidden ones
// too; folders, pipes and devices left out), in name order without regard to
// case.
QStringList Arquivos_Simulacao(const QString& pasta, int tipo);
// The same for the files ending in `sufixo`.
QStringList Arquivos_Simulacao(const QString& pasta, const QString& sufixo);

} // namespace storage
