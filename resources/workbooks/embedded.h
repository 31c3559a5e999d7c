#pragma once
// The embedded workbooks as the program carries them: the Base64 text of a
// one-member ZIP archive holding the XLSX file.
#include <QString>

namespace embedded {

// The Base64 text of the embedded workbook with this member name
// ("Core.xlsx", "Analise_SAC.xlsx" ...); empty when there is none.
QString Texto_Workbook(const QString& memberName);

} // namespace embedded
