#pragma once
// Both schedules of a house loan as a CSV file in the comparison's format
// (report/csv_comparacao.h): UTF-8 with a byte-order mark, CR LF, ";", two
// decimals with the decimal comma and no thousands separator. Headings "Nº",
// "Vencimento", then every money column of the schedule for Price and then
// for SAC ("Juros Price" … "Saldo devedor SAC"); one line per month, a system
// whose schedule has ended leaving its fields empty.
#include "calc/imovel.h"

#include <QByteArray>
#include <QString>

namespace report {

// The proposed name of the file.
QString Nome_Csv_Imovel();

QByteArray Csv_Imovel(const calc::Financiamento_Imovel& financiamento);

} // namespace report
