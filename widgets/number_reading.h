#pragma once
// How the edits read a number as a Brazilian types or pastes it. Pure
// functions, no widget: MoneyEdit and MoneyValidator apply them.
//
// Money: with no ",", a "." is a thousands separator when the text groups
// correctly (one to three leading digits, not a lone 0, then groups of
// exactly three digits): "1.000" is a thousand; otherwise a single "." is
// the decimal separator: "1.5" and "1000.50". A decimal comma (the last
// separator, once) makes every "." before it a thousands mark wherever it
// stands, so that an amount edited in place reads naturally: "1.60,00" (a
// BackSpace in "1.600,00") is 160,00 and "1.613500,00" is 1 613 500,00. A
// decimal point after commas needs them to group correctly: "1,234,567.89".
// A lone "," is the decimal comma; several commas with no "." read as nothing.
// Rates: "." and "," are both the decimal separator, at most one of them;
// rates are never grouped. Whole numbers: digits only.
// Money and rates take a leading "-"; a whole number never does.
#include <QString>
#include <QStringView>
#include <optional>

namespace widgets {

enum class NumberKind { Money, Rate, Whole };

// A number read from a text, as the digits written: nothing is rounded.
struct ReadNumber {
    bool negative = false;
    QString integer;  // the digits before the decimal separator, as written ("" for ",5")
    QString decimals; // the digits after it, as written
    bool hasDecimalSeparator = false; // "1," and "1." have one, with no decimals

    // Digits that change the value: no leading zeros of the integer part, no
    // trailing zeros of the decimals.
    int significantIntegerDigits() const;
    int significantDecimals() const;
    // "-1234,5": the locale's decimal separator `decimal`, no grouping, no
    // zeros that change nothing ("0" for zero).
    QString plain(QChar decimal) const;
    double value() const;
};

// The one number `text` reads as, or nothing when it is not exactly one
// number of `kind` ("12.34.5", "1,2,3", "12a", "", "-" and "," read as
// nothing). Blanks are not dropped here.
std::optional<ReadNumber> readNumber(QStringView text, NumberKind kind);

// Whether `text` is a number of `kind` with at most `maxIntegerDigits` digits
// before and `maxDecimals` after the decimal separator, as written, or can
// still become one by typing at its end: "1.234.5" on its way to
// "1.234.567", "1,234" on its way to "1,234.56", "" and "-" on their way to
// any number. What no reading can ever use ("12.34." or a third decimal in an
// edit of two) makes it false.
bool canBecomeNumber(QStringView text, NumberKind kind, int maxIntegerDigits, int maxDecimals);

// A pasted or dropped text stripped for reading: the blanks around it, and
// for money a leading currency symbol (`currency`, or "R$") with the blanks
// after it: "R$ 45.000,00" gives "45.000,00".
QString pastedText(QStringView text, NumberKind kind, const QString& currency);

} // namespace widgets
