#pragma once
// The characters a formatted number is written with. Format codes always use
// "." for the decimal point and "," for thousands; what the reader sees uses
// these, which the caller passes in (the engine never asks a locale).
#include <QChar>

namespace sheet::numfmt {

struct Separators {
    QChar decimal;
    QChar group;
    constexpr Separators(QChar decimalPoint, QChar groupSeparator) : decimal(decimalPoint), group(groupSeparator) {}
    friend bool operator==(const Separators&, const Separators&) = default;
};

// The program's own number formatting: a decimal comma and a thousands
// point. The formula evaluator and the report filler write numbers with these
// unless their caller passes the regional settings' separators.
inline constexpr Separators kBrazilianSeparators(u',', u'.');

} // namespace sheet::numfmt
