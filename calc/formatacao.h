#pragma once
// Number texts for the screen and the reports: money, percentages, whole
// numbers and the period in years that follows a number of months.
#include <QString>

namespace calc {

// Formats `value` with a spreadsheet-like mask made of "#", "0", "," and "."
// ("###,###,##0.00", "##0.000", "##,##0" ...): the "0"s before the point are
// the minimum integer digits, a "," anywhere before the point groups the
// integer digits in threes, the "0"s after the point are the decimals always
// shown and the "#"s after them optional ones. The value is rounded half away
// from zero to those decimals (taken from its 15 significant digits, so 2.675
// shows as 2,68) and written with the separators of QLocale(); a negative
// value gets a leading "-" unless it rounds to zero. A value that is not a
// finite number is formatted as 0.
QString Formata_Numero(double value, const QString& mask);

// Money text: Moeda, a blank and the value with Precisao_Valores decimals
// ("R$ 1.234,56"). Keeps its mask in Formato_Valor_Cache.
QString Ret_VLR(double wValor);

// Percentage text: the value (already in percent) with Precisao_Percentuais
// decimals, no thousands grouping, followed by "%" ("1,500%"). Keeps its mask
// in Formato_Percentual_Cache.
QString Ret_PER(double wValor);

// The period text that follows a number of months in the report sentences:
// empty below 12 months, " (1 ano)", " (2 anos)", " (1,5 anos)".
QString Texto_Anos(int meses);

} // namespace calc
