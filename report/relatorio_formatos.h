#pragma once
// The number formats of the settings for the value cells of a report.
#include "sheet/model/workbook.h"
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace report {

// Gives each value cell of the report (financing, investment or SAC, by
// Tipo_Calculo) a format made from the workbook's built-in Currency or Percent
// style with the money or rate format of the settings, and the font, fill and
// alignment of its row.
void Formata_Valores(sheet::Workbook& wb, uint8_t tipoCalculo, const QString& formatoMoeda,
                     const QString& formatoPercentual);

// Gives the cells named ("E4", on the first sheet) the number format
// `formato`, keeping the rest of their format.
void Formata_Celulas(sheet::Workbook& wb, std::initializer_list<const char*> celulas, const QString& formato);

} // namespace report
