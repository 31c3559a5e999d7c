#pragma once
// Both schedules of a Price × SAC comparison as a CSV file that a Brazilian
// spreadsheet opens without questions: UTF-8 with a byte-order mark, lines
// ended by CR LF, fields separated by ";", numbers with two decimals, the
// decimal comma and no thousands separator. The columns and rows of the
// comparison's column list (calc/tabela_comparacao.h): one line of headings,
// then one line per month listed; a system whose schedule has ended leaves
// its fields empty, and an extra payment not made reads "não aplicada (o
// financiamento já terminou)" in its system's "Extra" field. The schedules
// are those of each system's amount financed.
#include "calc/comparacao.h"

#include <QByteArray>
#include <QString>

namespace report {

// The proposed name of the file.
QString Nome_Csv_Comparacao();

QByteArray Csv_Comparacao(const calc::Comparacao& comparacao);

} // namespace report
