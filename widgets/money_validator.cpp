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
    // Whole numbers are digits and nothing else: "1.0" must not read as 10.
    if (numericOnly_ && (p.hasSeparator || p.negative || p.plain.size() != input.size()))
        return Invalid;
    if (p.hasSeparator && (decimals_ <= 0 || p.decimals > decimals_))
        return Invalid;
    const int limit = integerDigits_ > 0 ? qMin(integerDigits_, kMaxIntegerDigits) : kMaxIntegerDigits;
    if (p.integerDigits > limit)
        return Invalid;
    return Acceptable;
}

namespace {

bool asciiDigits(QStringView s)
{
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() >= 128)
            return false;
    return true;
}

// "007" and "500" read as 7 and 5: the same number with the zeros that add
// nothing dropped (an empty integer part is "0").
QString canonical(QStringView integer, QStringView decimals)
{
    qsizetype a = 0;
    while (a < integer.size() && integer.at(a) == u'0')
        ++a;
    qsizetype b = decimals.size();
    while (b > 0 && decimals.at(b - 1) == u'0')
        --b;
    const QString i = a == integer.size() ? QStringLiteral("0") : integer.sliced(a).toString();
    return b == 0 ? i : i + u'.' + decimals.first(b).toString();
}

} // namespace

std::optional<QString> MoneyValidator::pastedNumber(const QString& text, bool numericOnly)
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    QString body = text.trimmed();
    if (body.isEmpty())
        return std::nullopt;
    bool negative = false;
    for (const QString& sign : {QStringLiteral("-"), locale.negativeSign()}) {
        if (!negative && !sign.isEmpty() && body.startsWith(sign)) {
            negative = true;
            body.remove(0, sign.size());
        }
    }
    if (negative && numericOnly)
        return std::nullopt;
    if (body.isEmpty())
        return QStringLiteral("-");  // as typed: a lone sign reads as 0

    // Which characters separate: "." and ",", and the locale's own.
    const auto separator = [&](QChar c) {
        return c == u'.' || c == u',' || (decimal.size() == 1 && c == decimal.at(0))
            || (group.size() == 1 && c == group.at(0));
    };
    QList<qsizetype> separators;
    for (qsizetype k = 0; k < body.size(); ++k) {
        if (separator(body.at(k)))
            separators << k;
        else if (!body.at(k).isDigit() || body.at(k).unicode() >= 128)
            return std::nullopt;
    }
    if (numericOnly && !separators.isEmpty())
        return std::nullopt;

    // Every reading the text allows; it is taken only when they agree.
    QStringList readings;
    if (separators.isEmpty())
        readings << canonical(body, {});
    if (separators.size() == 1) {
        const qsizetype k = separators.first();
        readings << canonical(QStringView(body).first(k), QStringView(body).sliced(k + 1));
    }
    if (group.size() == 1 && body.contains(group)) {
        // The locale's grouping: groups of three after a first of one to three
        // digits, then at most one decimal separator and its decimals.
        const qsizetype d = decimal.size() == 1 ? body.indexOf(decimal) : -1;
        const QString integer = d < 0 ? body : body.first(d);
        const QString decimals = d < 0 ? QString() : body.sliced(d + 1);
        const QStringList groups = integer.split(group);
        bool valid = asciiDigits(decimals) && groups.first().size() >= 1 && groups.first().size() <= 3;
        for (qsizetype k = 0; k < groups.size(); ++k)
            valid = valid && asciiDigits(groups.at(k)) && (k == 0 || groups.at(k).size() == 3);
        if (valid)
            readings << canonical(groups.join(QString()), decimals);
    }
    if (readings.isEmpty() || readings.count(readings.first()) != readings.size())
        return std::nullopt;
    QString number = readings.first();
    if (separators.size() == body.size())
        return std::nullopt;  // "," or "." alone is no number
    number.replace(u'.', decimal);
    return negative ? QStringLiteral("-") + number : number;
}

QString MoneyValidator::normalised(const QString& text)
{
    Parsed p;
    if (!parse(text.trimmed(), p))
        return {};
    return p.plain;
}

} // namespace widgets
