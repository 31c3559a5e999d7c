#pragma once
// Turns an embedded workbook (the Base64 text of a one-member ZIP holding an
// XLSX file) into an open workbook.
#include "sheet/model/workbook.h"
#include <QString>

namespace report {

// Decodes `base64Text` (strictly: standard alphabet, "=" padding, nothing
// else), reads the first member of the archive and, when the member has a
// name, starts `target` anew and opens the member into it; then replaces its
// document properties by the program's title, author and comments. A member
// with an empty name loads nothing and leaves `target` as it was.
// On any failure returns false, leaves `target` as an empty workbook and sets
// `*warning` (when given) to the warning for the user: a fixed sentence
// immediately followed by the error's own text.
bool Prepara_Template(const QString& base64Text, sheet::Workbook& target, QString* warning);

extern const QString Aviso_Template;  // the fixed sentence of the warning

} // namespace report
