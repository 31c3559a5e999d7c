#include "widgets/money_validator.h"

#include <QLocale>

namespace widgets {

namespace {

// Parses `text` with the default locale's separators. Returns false on any
// character that is not part of a number; otherwise fills the counts.
struct Parsed {
    QString plain;          // digits, an optional leading '-', an optional '.'
    int integerDigits = 0;
    int decimals = 0;
    bool hasSeparator = false;
    bool negative = false;
};

bool parse(const QString& text, Parsed& out)
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            out.plain += c;
            if (out.hasSeparator)
                ++out.decimals;
            else
                ++out.integerDigits;
            ++i;
        } else if (!decimal.isEmpty() && QStringView(text).sliced(i).startsWith(decimal)) {
            if (out.hasSeparator)
                return false;
            out.hasSeparator = true;
            out.plain += u'.';
            i += decimal.size();
        } else if (!group.isEmpty() && QStringView(text).sliced(i).startsWith(group)) {
            if (out.hasSeparator)
                return false;  // a group separator never follows the decimals
            i += group.size();
        } else if ((c == u'-' || QStringView(text).sliced(i).startsWith(locale.negativeSign())) && i == 0) {
            out.negative = true;
            out.plain += u'-';
            i += c == u'-' ? 1 : locale.negativeSign().size();
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

QValidator::State MoneyValidator::validate(QString& input, int&) const
{
    Parsed p;
    if (!parse(input, p))
        return Invalid;
    if (numericOnly_ && (p.hasSeparator || p.negative || p.plain.size() != p.integerDigits))
        return Invalid;
    if (p.hasSeparator && (decimals_ <= 0 || p.decimals > decimals_))
        return Invalid;
    if (integerDigits_ > 0 && p.integerDigits > integerDigits_)
        return Invalid;
    return Acceptable;
}

QString MoneyValidator::normalised(const QString& text)
{
    Parsed p;
    if (!parse(text.trimmed(), p))
        return {};
    return p.plain;
}

} // namespace widgets
