#pragma once
// A cell's value as text, through the number formats: what "&" in a formula,
// TEXT() and a tag inside a longer report text write, and what a painter
// shows for a cell in its format.
#include "result.h"
#include "separators.h"
#include "sheet/model/value.h"
#include <QString>

namespace sheet::numfmt {

// The value as General writes it: a number with up to 15 significant digits
// and the given separators, a text as it is, TRUE or FALSE, an error's text
// (#DIV/0!), nothing for an empty value.
QString valueText(const Value& value, const Separators& separators);

// The value in a format code: numbers and texts as format() does them,
// booleans and errors as valueText() writes them, an empty value as nothing.
Result formatValue(const QString& code, const Value& value, const Separators& separators);

} // namespace sheet::numfmt
