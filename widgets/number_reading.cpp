#include "widgets/number_reading.h"

#include <QStringList>

namespace widgets {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView s)
{
    for (QChar c : s)
        if (!isDigit(c))
            return false;
    return true;
}

// "1.234.567" with `separator` '.': one to three leading digits that are not
// a lone 0, then at least one group of exactly three.
bool groupsCorrectly(QStringView integer, QChar separator)
{
    const QList<QStringView> groups = integer.split(separator);
    if (groups.size() < 2)
        return false;
    const QStringView first = groups.first();
    if (first.isEmpty() || first.size() > 3 || first == u"0" || !allDigits(first))
        return false;
    for (qsizetype k = 1; k < groups.size(); ++k)
        if (groups.at(k).size() != 3 || !allDigits(groups.at(k)))
            return false;
    return true;
}

std::optional<ReadNumber> split(bool negative, QStringView body, qsizetype decimalAt, bool grouped, QChar group)
{
    ReadNumber n;
    n.negative = negative;
    QStringView integer = decimalAt < 0 ? body : body.first(decimalAt);
    const QStringView decimals = decimalAt < 0 ? QStringView() : body.sliced(decimalAt + 1);
    if (grouped) {
        if (!groupsCorrectly(integer, group))
            return std::nullopt;
        n.integer = integer.toString().remove(group);
    } else {
        if (!allDigits(integer))
            return std::nullopt;
        n.integer = integer.toString();
    }
    if (!allDigits(decimals))
        return std::nullopt;
    n.decimals = decimals.toString();
    n.hasDecimalSeparator = decimalAt >= 0;
    if (n.integer.isEmpty() && n.decimals.isEmpty())
        return std::nullopt; // "," or "." alone is no number
    return n;
}

std::optional<ReadNumber> readMoney(bool negative, QStringView body)
{
    const qsizetype dot = body.lastIndexOf(u'.');
    const qsizetype comma = body.lastIndexOf(u',');
    if (dot >= 0 && comma >= 0) {
        // A decimal comma makes every point before it a thousands mark,
        // wherever it stands: "1.60,00" is what is left of "1.600,00" after
        // a BackSpace, and reads as 160,00, not as a refusal.
        if (comma > dot) {
            if (body.count(u',') != 1)
                return std::nullopt;
            const QString semPontos = body.toString().remove(u'.');
            return split(negative, semPontos, semPontos.indexOf(u','), false, {});
        }
        // A decimal point after commas: they must group ("1,234,567.89").
        const qsizetype at = qMax(dot, comma);
        const QChar decimal = body.at(at);
        if (body.count(decimal) != 1)
            return std::nullopt;
        return split(negative, body, at, true, decimal == u'.' ? u',' : u'.');
    }
    if (dot >= 0) {
        if (groupsCorrectly(body, u'.'))
            return split(negative, body, -1, true, u'.');
        if (body.count(u'.') != 1)
            return std::nullopt;
        return split(negative, body, dot, false, {});
    }
    if (comma >= 0 && body.count(u',') != 1)
        return std::nullopt;
    return split(negative, body, comma, false, {});
}

std::optional<ReadNumber> readRate(bool negative, QStringView body)
{
    qsizetype at = -1;
    for (qsizetype k = 0; k < body.size(); ++k) {
        if (body.at(k) != u'.' && body.at(k) != u',')
            continue;
        if (at >= 0)
            return std::nullopt;
        at = k;
    }
    return split(negative, body, at, false, {});
}

} // namespace

int ReadNumber::significantIntegerDigits() const
{
    qsizetype a = 0;
    while (a < integer.size() && integer.at(a) == u'0')
        ++a;
    return int(integer.size() - a);
}

int ReadNumber::significantDecimals() const
{
    qsizetype b = decimals.size();
    while (b > 0 && decimals.at(b - 1) == u'0')
        --b;
    return int(b);
}

QString ReadNumber::plain(QChar decimal) const
{
    const int i = significantIntegerDigits();
    const int d = significantDecimals();
    QString out = i == 0 ? QStringLiteral("0") : integer.right(i);
    if (d > 0)
        out += decimal + decimals.first(d);
    if (negative && (i > 0 || d > 0))
        out.prepend(u'-');
    return out;
}

double ReadNumber::value() const
{
    return plain(u'.').toDouble(); // QString::toDouble reads the C format
}

std::optional<ReadNumber> readNumber(QStringView text, NumberKind kind)
{
    bool negative = false;
    if (kind != NumberKind::Whole && text.startsWith(u'-')) {
        negative = true;
        text = text.sliced(1);
    }
    for (QChar c : text)
        if (!isDigit(c) && c != u'.' && c != u',')
            return std::nullopt;
    switch (kind) {
    case NumberKind::Money:
        return readMoney(negative, text);
    case NumberKind::Rate:
        return readRate(negative, text);
    case NumberKind::Whole:
        if (text.isEmpty() || !allDigits(text))
            return std::nullopt;
        return ReadNumber{false, text.toString(), {}, false};
    }
    return std::nullopt;
}

bool canBecomeNumber(QStringView text, NumberKind kind, int maxIntegerDigits, int maxDecimals)
{
    const auto fits = [&](const QString& candidate) {
        const std::optional<ReadNumber> n = readNumber(candidate, kind);
        return n && n->integer.size() <= maxIntegerDigits && n->decimals.size() <= maxDecimals
            && (maxDecimals > 0 || !n->hasDecimalSeparator);
    };
    // A text that can still become a number gets there by at most four more
    // characters: three digits that make a group after a separator and the
    // decimal point after them ("1,234," + "000." reads as 1 234 000). Zeros
    // serve for any digit: the one rule that looks at a digit's value, the
    // lone leading 0, looks at digits already there.
    const QString start = text.toString();
    QStringList candidates{start.isEmpty() || start == QLatin1String("-") ? start + u'0' : start};
    constexpr int kMostCharacters = 4;
    for (int length = 0;; ++length) {
        for (const QString& c : std::as_const(candidates))
            if (fits(c))
                return true;
        if (length == kMostCharacters)
            return false;
        QStringList longer;
        for (const QString& c : std::as_const(candidates))
            for (QChar next : {u'0', u'.', u','})
                longer << c + next;
        candidates = longer;
    }
}

QString pastedText(QStringView text, NumberKind kind, const QString& currency)
{
    QString body = text.trimmed().toString();
    if (kind != NumberKind::Money)
        return body;
    const bool negative = body.startsWith(u'-');
    if (negative)
        body.remove(0, 1);
    for (const QString& symbol : {currency.trimmed(), QStringLiteral("R$")}) {
        if (!symbol.isEmpty() && body.startsWith(symbol)) {
            body = body.sliced(symbol.size()).trimmed();
            break;
        }
    }
    return negative ? u'-' + body : body;
}

} // namespace widgets
