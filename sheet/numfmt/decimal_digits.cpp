#include "decimal_digits.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sheet::numfmt {

Significant significantDigits(double value, int precision)
{
    Significant s;
    value = std::fabs(value);
    if (value == 0 || !std::isfinite(value))
        return s;
    // d.dddddddddddddde±x, or de±x for one digit
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                 std::clamp(precision, 1, 15) - 1);
    s.digits[0] = buf[0];
    int n = 1;
    for (const char* p = buf + 1; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            s.digits[n++] = *p;
    while (n > 1 && s.digits[n - 1] == '0')
        --n;
    s.count = n;
    const char* e = buf;
    while (*e != 'e')
        ++e;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
    s.exponent = exponent;
    return s;
}

void fixedDigits(const Significant& value, int shift, int decimals, std::string& integer, std::string& fraction)
{
    const bool zero = value.count == 1 && value.digits[0] == '0';
    // Digits before the decimal point once shifted (negative: zeros after the point come first).
    const int before = zero ? 1 : value.exponent + 1 + shift;
    // A leading "0" takes the carry of 9.99 -> 10.00.
    std::string& s = integer;
    s.assign(1, '0');
    if (before < 0)
        s.append(static_cast<size_t>(-before), '0');
    s.append(value.digits, static_cast<size_t>(value.count));
    const size_t point = static_cast<size_t>(1 + (before > 0 ? before : 0));
    const size_t cut = point + static_cast<size_t>(decimals);
    if (s.size() <= cut)
        s.append(cut + 1 - s.size(), '0');
    if (s[cut] >= '5') {
        size_t k = cut;
        while (k-- > 0) {
            if (s[k] == '9') {
                s[k] = '0';
            } else {
                ++s[k];
                break;
            }
        }
    }
    fraction.assign(s, point, static_cast<size_t>(decimals));
    s.resize(point);
    const size_t first = s.find_first_not_of('0');
    s.erase(0, first == std::string::npos ? s.size() : first);
}

} // namespace sheet::numfmt
