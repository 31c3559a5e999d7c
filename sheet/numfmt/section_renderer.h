#pragma once
// Last stage of a number format: one section applied to one value. The
// caller has chosen the section and decided on the sign; the renderer lays
// out the digits in the section's places with its literals, blanks and fill.
#include "result.h"
#include "section_parser.h"
#include "separators.h"

namespace sheet::numfmt {

// `magnitude` (not negative) in a number section (or a General, literal or
// date section); `minus` puts a "-" before it unless it rounds to zero.
Result renderNumber(const Section& section, double magnitude, bool minus, const Separators& separators);

// A text value in a text section: "@" gives the text, the literals stay.
Result renderText(const Section& section, const QString& text);

} // namespace sheet::numfmt
