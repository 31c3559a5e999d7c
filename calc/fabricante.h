#pragma once
// Who makes the program: the one place for the maker's names and addresses
// that the instructions, the reports and the error messages quote.
#include <QString>

namespace calc::fabricante {

inline const QString NomeCurto = QStringLiteral("Veltrin");                 // key of the files' trailer line
inline const QString Empresa = QStringLiteral("Veltrin Sistemas Ltda.");    // company name
inline const QString Site = QStringLiteral("https://www.veltrin.com.br");    // web address
inline const QString EmailSuporte = QStringLiteral("suporte@veltrin.com.br");
inline const QString Versao = QStringLiteral("1.0.23");
inline const QString Programa = QStringLiteral("Quantivo");

} // namespace calc::fabricante
