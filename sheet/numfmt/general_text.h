#pragma once
// A number in the General format, as a spreadsheet writes it when no column
// width limits it: up to 15 significant digits without trailing zeros, fixed
// notation for ordinary magnitudes and scientific notation (1E+016, 1,5E-10)
// for very large and very small ones or where fixed notation would need more
// than 16 decimals.
#include "separators.h"
#include <QString>

namespace sheet::numfmt {

// A value that is not a finite number is written as 0. A painter that finds
// the text too wide for its cell may ask for fewer significant `digits`.
QString generalText(double value, const Separators& separators, int digits = 15);

// The same number in scientific notation with up to `digits` significant
// digits and exponents of two digits or more (1,23E+11), as a cell too narrow
// for the fixed notation shows it.
QString shortGeneralText(double value, const Separators& separators, int digits);

} // namespace sheet::numfmt
