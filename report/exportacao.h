#pragma once
// The finished report leaves the program here: as a PDF file, as an XLSX
// file, or on paper; and a comparison's schedules as a CSV file.
//
// The files are written through a temporary file in the target folder that
// replaces the target only once it is complete: a failure (a folder that does
// not exist or cannot be written, a full disk) leaves the file that was there
// untouched and comes back as an error naming the file and the system's
// reason. Printing goes to the system's default printer without a dialog.
#include "report/paginas.h"
#include "sheet/model/workbook.h"

#include <QString>
#include <memory>

class QPrinter;

namespace report {

// The document information of the exported PDF.
struct PropriedadesPdf {
    QString titulo;
    QString autor;
    QString assunto;
    QString palavras_chave;
    QString criador;
};

// The report's: title "Cálculo de financiamentos", author "Gerado pelo
// Quantivo", an empty subject, four keyword lines (the generator, the user
// line, where to learn more, the maker) and creator "Quantivo - versão 1.0.23".
PropriedadesPdf Propriedades_Pdf();

// `nome` with its extension replaced by `extensao` (".PDF"), or given it when
// it has none; only the file name's last extension counts, whatever its
// letter case: relatorio.pdf and relatorio both give relatorio.PDF.
QString Com_Extensao(const QString& nome, const QString& extensao);

// The whole PDF document: one page per page of `paginas`, each on its own
// paper, with the document information of `propriedades`. Empty with `erro`
// set on failure.
QByteArray Gera_Pdf(const Paginas& paginas, const PropriedadesPdf& propriedades, QString* erro);

// Writes the report as a PDF file (with Propriedades_Pdf()) at `arquivo`.
bool Exporta_Pdf(const Paginas& paginas, const QString& arquivo, QString* erro);

// Writes the report workbook as an XLSX file at `arquivo`: its formulas,
// chart, document properties and page setup.
bool Exporta_Xlsx(const sheet::Workbook& relatorio, const QString& arquivo, QString* erro);

// Writes a CSV text (csv_comparacao.h) at `arquivo`, as it stands.
bool Exporta_Csv(const QByteArray& csv, const QString& arquivo, QString* erro);

// Prints every page on `impressora`, each on its own paper, from the paper's
// edge (the report carries its own margins). False with `erro` set when the
// printer cannot be started or fails.
bool Imprime(const Paginas& paginas, QPrinter& impressora, QString* erro);

// The system's default printer, ready for Imprime; null with `erro` set when
// no printer is installed ("Nenhuma impressora está instalada.") or none is
// the default.
std::unique_ptr<QPrinter> Impressora_Padrao(QString* erro);

// The box texts: the success of either export, and the failure to write `arquivo`.
QString Mensagem_Exportacao(const QString& arquivo);
QString Mensagem_Falha_Exportacao(const QString& arquivo, const QString& motivo);

} // namespace report
