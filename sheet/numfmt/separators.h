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

} // namespace sheet::numfmt
