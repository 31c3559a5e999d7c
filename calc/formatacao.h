#pragma once
// Number texts for the screen and the reports: money, percentages, whole
// numbers and the period in years that follows a number of months. Every one
// of them goes through the spreadsheet number formats of sheet/numfmt, the
// same that the report's cells are drawn with, with the separators of the
// regional settings.
#include "sheet/numfmt/separators.h"
#include <QString>

namespace calc {

// The decimal and thousands separators of the regional settings (QLocale()),
// which the program never changes.
sheet::numfmt::Separators Separadores_Regionais();

// Formats `value` with a spreadsheet number format code such as
// "###,###,##0.00", "##0.000" or "##,##0": "0" places are digits always
// shown, "#" places digits shown when significant, a "," between places
// groups the integer digits in threes, the places after "." are the decimals.
// The value is rounded half away from zero to those decimals (taken from its
// 15 significant digits, so 2.675 shows as 2,68) and written with
// Separadores_Regionais(); a negative value gets a leading "-" unless it
// rounds to zero. A value that is not a finite number is formatted as 0.
QString Formata_Numero(double value, const QString& mask);

// Money text: Moeda, a blank and the value with Precisao_Valores decimals
// ("R$ 1.234,56"). Keeps its mask in Formato_Valor_Cache. An infinite value,
// a result beyond the largest double, reads "mais de R$ 10³⁰⁸" (or "menos de
// R$ -10³⁰⁸").
QString Ret_VLR(double wValor);

// The same amount without the currency ("1.234,56"), for tables whose
// heading names the currency. Not finite: as Ret_VLR.
QString Ret_Valor_Sem_Moeda(double wValor);

// Percentage text: the value (already in percent) with Precisao_Percentuais
// decimals, no thousands grouping, followed by "%" ("1,500%"). Keeps its mask
// in Formato_Percentual_Cache.
QString Ret_PER(double wValor);

// The period text that follows a number of months in the report sentences:
// empty below 12 months, " (1 ano)", " (2 anos)", " (1,5 anos)".
QString Texto_Anos(int meses);

} // namespace calc
