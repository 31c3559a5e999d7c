#pragma once
// Number formats: the one way this program turns a number into text, for the
// screen, the report cells and the formulas alike.
//
// A format code is read in the file's fixed grammar ("." decimal point, ","
// thousands, up to four sections: positive; negative; zero; text, with
// conditions, colours, literals, "_x" blanks, "*x" fills, "0 # ?" places,
// scaling commas, "%", "E+00", "# ?/?", "General" and "@"); the text is
// written with the separators passed in. Compiled codes are cached, so
// calling with the same code string again costs a hash lookup.
//
//   format(code, value, separators) -> Result: text, colour, fill, blanks,
//       for a painter that fits the text to a cell;
//   text(code, value, separators)   -> the plain text: fills left out, each
//       blank one space ("R$ 1.234,56 " for the accounting format).
//
//   formatValue(code, value, separators) and valueText(value, separators)
//       (value_text.h) do the same for a cell's Value, and give "&", TEXT()
//       and the report filler their number texts.
//
// Date and time codes are not drawn: a section with them shows the number
// as General.
#include "compiled_format.h"
#include "general_text.h"
#include "result.h"
#include "separators.h"
#include "value_text.h"
#include <QString>

namespace sheet::numfmt {

// A number in the section its value selects.
Result format(const QString& code, double value, const Separators& separators);
// A text value in the text section, or as it is when the code has none.
Result format(const QString& code, const QString& value);

QString text(const QString& code, double value, const Separators& separators);
QString text(const QString& code, const QString& value);

} // namespace sheet::numfmt
