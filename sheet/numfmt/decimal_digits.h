#pragma once
// The decimal digits of a number as a spreadsheet shows them: from its 15
// significant digits (the precision a double carries faithfully), rounded
// half away from zero, so 2.675 rounds to 2.68 and 1.005 to 1.01 although
// their binary values lie just below.
#include <string>

namespace sheet::numfmt {

struct Significant {
    char digits[16] = {'0'};  // '0'..'9'; no trailing zeros (a lone "0" for zero)
    int count = 1;
    int exponent = 0;  // the power of ten of the first digit: 1234.5 is 1.2345 x 10^3
};

// The significant digits of |value| (which must be finite), 15 or, for a
// shorter text, `precision` (1 to 15).
Significant significantDigits(double value, int precision = 15);

// |value| x 10^shift rounded half away from zero to `decimals` places: the
// integer digits without leading zeros (empty when the integer part is 0) and
// exactly `decimals` fraction digits.
void fixedDigits(const Significant& value, int shift, int decimals, std::string& integer, std::string& fraction);

} // namespace sheet::numfmt
