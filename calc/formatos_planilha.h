#pragma once
// The spreadsheet number formats the report gives its money and rate cells,
// built from the currency symbol and the masks the screen formatters use.
#include <QString>

namespace calc {

// Accounting-style money format: the symbol (every character escaped) padded
// to the left edge, the value mask, a dash for zero, e.g. for "R$" and
// "###,###,##0.00":
//   _-\R\$\ * ###,###,##0.00_-;\-\R\$\ * ###,###,##0.00_-;_-\R\$\ * "-"??_-;_-@_-
QString Formato_Moeda(const QString& moeda, const QString& mascara_valor);
// The percentage mask followed by "%" ("##0.000%").
QString Formato_Percentual(const QString& mascara_percentual);

} // namespace calc
