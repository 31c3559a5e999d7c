#include "general_text.h"
#include "decimal_digits.h"
#include <cmath>

namespace sheet::numfmt {

namespace {

void appendDigits(QString& out, const char* digits, int count)
{
    for (int i = 0; i < count; ++i)
        out += QLatin1Char(digits[i]);
}

bool scientific(double value, const Significant& s)
{
    if (s.exponent >= 16)
        return true;
    if (s.exponent == 15)  // 16 integer digits: fixed only when the value is a whole number
        return std::floor(value) != value;
    if (s.exponent <= -10)
        return true;
    const int decimals = s.count - 1 - s.exponent;
    return decimals > 16;
}

void appendScientific(QString& out, const Significant& s, const Separators& separators, int positiveExponentDigits)
{
    out += QLatin1Char(s.digits[0]);
    if (s.count > 1) {
        out += separators.decimal;
        appendDigits(out, s.digits + 1, s.count - 1);
    }
    out += s.exponent < 0 ? QLatin1StringView("E-") : QLatin1StringView("E+");
    const QString e = QString::number(std::abs(s.exponent));
    out += QString(std::max<qsizetype>(0, (s.exponent < 0 ? 2 : positiveExponentDigits) - e.size()), u'0') + e;
}

} // namespace

QString generalText(double value, const Separators& separators, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const Significant s = significantDigits(value, digits);
    QString out;
    out.reserve(24);
    if (value < 0)
        out += u'-';
    const double magnitude = std::fabs(value);
    if (scientific(magnitude, s)) {
        // Positive exponents have at least three digits, negative ones two.
        appendScientific(out, s, separators, 3);
        return out;
    }
    if (s.exponent >= 0) {
        const int whole = s.exponent + 1;
        appendDigits(out, s.digits, std::min(whole, s.count));
        if (s.count < whole)
            out += QString(whole - s.count, u'0');
        if (s.count > whole) {
            out += separators.decimal;
            appendDigits(out, s.digits + whole, s.count - whole);
        }
    } else {
        out += u'0';
        out += separators.decimal;
        out += QString(-s.exponent - 1, u'0');
        appendDigits(out, s.digits, s.count);
    }
    return out;
}

QString shortGeneralText(double value, const Separators& separators, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    QString out;
    out.reserve(16);
    if (value < 0)
        out += u'-';
    appendScientific(out, significantDigits(value, digits), separators, 2);
    return out;
}

} // namespace sheet::numfmt
