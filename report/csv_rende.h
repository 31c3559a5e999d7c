#pragma once
// The months of a savings comparison as a CSV file, in the comparison's CSV
// format: UTF-8 with a byte-order mark, lines ended by CR LF, fields
// separated by ";", amounts with two decimals, the decimal comma and no
// thousands separator. One line of headings, then one line per month row of
// the plan (the redemption last): its number, its date (dd/mm/yyyy), the
// amount deposited by then, and for each product its gross amount, IOF,
// income tax and net amount if redeemed that day.
#include "calc/rende.h"

#include <QByteArray>
#include <QString>

namespace report {

// The proposed name of the file.
QString Nome_Csv_Rende();

QByteArray Csv_Rende(const calc::Resultado_Rende& resultado);

} // namespace report
