#pragma once
// Both schedules of a Price × SAC comparison as a CSV file that a Brazilian
// spreadsheet opens without questions: UTF-8 with a byte-order mark, lines
// ended by CR LF, fields separated by ";", numbers with two decimals, the
// decimal comma and no thousands separator. One line of headings, then one
// line per month, its number and due date (dd/mm/aaaa; empty when the
// comparison is not dated) first; a system whose schedule has ended leaves
// its fields empty. Row 0 (Comparacao::Linha_Zero) comes first, its number
// field the caption of Texto_Numero, with only the interest and the balance.
// The schedules are those of each system's amount financed; with a monthly
// insurance each system gets a "Seguro" column before its balance.
#include "calc/comparacao.h"

#include <QByteArray>
#include <QString>

namespace report {

// The proposed name of the file.
QString Nome_Csv_Comparacao();

QByteArray Csv_Comparacao(const calc::Comparacao& comparacao);

} // namespace report
