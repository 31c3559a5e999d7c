#include "section_renderer.h"
#include "decimal_digits.h"
#include "general_text.h"
#include <cmath>
#include <limits>
#include <string>

namespace sheet::numfmt {

namespace {

using E = Element::Kind;

class Writer {
public:
    explicit Writer(const Section& section) { r.color = section.color; }

    void text(const QString& s) { r.text += s; }
    void character(QChar c) { r.text += c; }
    void blank(QChar reference)
    {
        r.spaces.push_back({static_cast<int>(r.text.size()), reference});
        r.text += u' ';
    }
    void fill(QChar c)
    {
        if (r.fillPosition < 0 && !c.isNull()) {
            r.fill = c;
            r.fillPosition = static_cast<int>(r.text.size());
        }
    }
    // Literal text, blanks and the fill, which every kind of section shows
    // the same way; false for the other elements.
    bool common(const Element& el)
    {
        switch (el.kind) {
        case E::Literal: text(el.text); return true;
        case E::Space: blank(el.ch); return true;
        case E::Fill: fill(el.ch); return true;
        default: return false;
        }
    }
    void minus()
    {
        r.text.prepend(u'-');
        for (Space& s : r.spaces)
            ++s.position;
        if (r.fillPosition >= 0)
            ++r.fillPosition;
    }

    Result r;
};

// One place of an integer (`digits` without leading zeros) whose places are
// counted from the right: the leftmost place also takes every digit that has
// no place of its own. A place without a digit shows "0" for 0, a blank for
// "?" and nothing for "#". Thousands are grouped over the whole integer.
void integerPlace(Writer& w, const Element& el, int places, const std::string& digits, bool grouping,
                  const Separators& separators)
{
    const int n = static_cast<int>(digits.size());
    auto put = [&](int position, QChar c) {
        if (c.isNull())
            w.blank(u'0');
        else
            w.character(c);
        if (grouping && position > 0 && position % 3 == 0) {
            if (c.isNull())
                w.blank(separators.group);
            else
                w.character(separators.group);
        }
    };
    if (el.index == places - 1)
        for (int p = n - 1; p > el.index; --p)
            put(p, QLatin1Char(digits[static_cast<size_t>(n - 1 - p)]));
    const int p = el.index;
    if (p < n)
        put(p, QLatin1Char(digits[static_cast<size_t>(n - 1 - p)]));
    else if (el.ch == u'0')
        put(p, u'0');
    else if (el.ch == u'?')
        put(p, QChar());
}

// What each decimal place shows: 'd' its digit, 'b' a blank, 'n' nothing.
// Trailing zeros vanish under "#" and turn blank under "?"; once a place has
// turned blank, a "#" further left shows its zero.
std::string decimalPlaces(const Section& s, const std::string& fraction)
{
    std::string shows(static_cast<size_t>(s.fracPlaces), 'd');
    std::string placeholders(static_cast<size_t>(s.fracPlaces), '0');
    for (const Element& el : s.elements)
        if (el.kind == E::FracDigit)
            placeholders[static_cast<size_t>(el.index)] = static_cast<char>(el.ch.unicode());
    bool blanked = false;
    for (int j = s.fracPlaces - 1; j >= 0 && fraction[static_cast<size_t>(j)] == '0'; --j) {
        const char p = placeholders[static_cast<size_t>(j)];
        if (p == '#' && !blanked) {
            shows[static_cast<size_t>(j)] = 'n';
        } else if (p == '?') {
            shows[static_cast<size_t>(j)] = 'b';
            blanked = true;
        } else {
            break;
        }
    }
    return shows;
}

// The decimal places and the point: the point shows when a place shows something.
void decimals(Writer& w, const Element& el, const std::string& fraction, const std::string& shows,
              const Separators& separators)
{
    if (el.kind == E::Point) {
        if (shows.find_first_not_of('n') != std::string::npos)
            w.character(separators.decimal);
        return;
    }
    switch (shows[static_cast<size_t>(el.index)]) {
    case 'd': w.character(QLatin1Char(fraction[static_cast<size_t>(el.index)])); break;
    case 'b': w.blank(u'0'); break;
    default: break;
    }
}

Result number(const Section& s, double magnitude, bool minus, const Separators& separators)
{
    Writer w(s);
    std::string integer, fraction;
    fixedDigits(significantDigits(magnitude), s.shift, s.fracPlaces, integer, fraction);
    const std::string shows = decimalPlaces(s, fraction);
    for (const Element& el : s.elements) {
        if (w.common(el))
            continue;
        if (el.kind == E::IntDigit) {
            integerPlace(w, el, s.intPlaces, integer, s.grouping, separators);
        } else if (el.kind == E::Point || el.kind == E::FracDigit) {
            // Without integer places (".00") the integer digits go before the point.
            if (el.kind == E::Point && s.intPlaces == 0)
                w.text(QString::fromLatin1(integer.data(), static_cast<qsizetype>(integer.size())));
            decimals(w, el, fraction, shows, separators);
        }
    }
    const bool zero = integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (minus && !zero)
        w.minus();
    return std::move(w.r);
}

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

Result scientific(const Section& s, double magnitude, bool minus, const Separators& separators)
{
    Writer w(s);
    const int places = std::max(s.intPlaces, 1);
    std::string integer, fraction;
    int exponent = 0;
    const Significant sig = significantDigits(magnitude);
    if (magnitude != 0) {
        // The exponent is a multiple of the integer places (engineering
        // notation for "##0.0E+0"); rounding 9.99 up to 10.0 moves it on.
        exponent = floorDiv(sig.exponent, places) * places;
        fixedDigits(sig, s.shift - exponent, s.fracPlaces, integer, fraction);
        if (static_cast<int>(integer.size()) > places) {
            exponent += places;
            fixedDigits(sig, s.shift - exponent, s.fracPlaces, integer, fraction);
        }
    } else {
        fraction.assign(static_cast<size_t>(s.fracPlaces), '0');
    }
    if (integer.empty())
        integer.assign(1, '0');  // the mantissa always shows its units digit
    const std::string shows = decimalPlaces(s, fraction);
    for (const Element& el : s.elements) {
        if (w.common(el))
            continue;
        switch (el.kind) {
        case E::IntDigit: integerPlace(w, el, s.intPlaces, integer, false, separators); break;
        case E::Point:
        case E::FracDigit: decimals(w, el, fraction, shows, separators); break;
        case E::Exponent: {
            w.character(s.expLetter);
            if (exponent < 0)
                w.character(u'-');
            else if (s.expPlus)
                w.character(u'+');
            const QString e = QString::number(std::abs(exponent));
            w.text(QString(std::max<qsizetype>(0, s.expPlaces - e.size()), u'0') + e);
            break;
        }
        default: break;
        }
    }
    if (minus && magnitude != 0)
        w.minus();
    return std::move(w.r);
}

// The fraction p/q closest to x with q <= maxDenominator (continued fractions).
void closestFraction(double x, double maxDenominator, double& p, double& q)
{
    double p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    double rest = x;
    for (int i = 0; i < 64; ++i) {
        const double a = std::floor(rest);
        const double q2 = q0 + a * q1;
        if (q2 > maxDenominator)
            break;
        const double p2 = p0 + a * p1;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
        if (rest == a)
            break;
        rest = 1 / (rest - a);
    }
    if (q1 == 0) {  // not even a whole number fits; cannot happen for maxDenominator >= 1
        p = std::round(x);
        q = 1;
        return;
    }
    const double k = std::floor((maxDenominator - q0) / q1);
    const double pb = p0 + k * p1, qb = q0 + k * q1;
    if (std::fabs(p1 / q1 - x) <= std::fabs(pb / qb - x)) {
        p = p1;
        q = q1;
    } else {
        p = pb;
        q = qb;
    }
}

std::string wholeDigits(double v)
{
    std::string integer, fraction;
    fixedDigits(significantDigits(v), 0, 0, integer, fraction);
    return integer;
}

Result fractionSection(const Section& s, double magnitude, bool minus, const Separators& separators)
{
    Writer w(s);
    if (s.shift != 0)
        magnitude *= std::pow(10.0, s.shift);
    if (!std::isfinite(magnitude))  // "%" on the largest numbers
        magnitude = std::numeric_limits<double>::max();
    const bool whole = s.intPlaces > 0;
    double ip = whole ? std::floor(magnitude) : 0;
    const double part = magnitude - ip;
    double num = 0, den = 1;
    if (s.fixedDenominator > 0) {
        // The nearest numerator; halfway goes down (1.75 in halves is 1 1/2).
        den = s.fixedDenominator;
        num = std::ceil(part * den - 0.5);
    } else {
        closestFraction(part, std::pow(10.0, std::min(s.denPlaces, 9)) - 1, num, den);
    }
    if (whole && num >= den && num > 0) {
        ip += 1;
        num = 0;
    }
    const bool noFraction = num == 0;
    const std::string intDigits = (ip == 0 && noFraction) ? std::string("0") : (ip == 0 ? std::string() : wholeDigits(ip));
    const std::string numDigits = num == 0 ? std::string("0") : wholeDigits(num);
    const std::string denDigits = wholeDigits(den);

    // With a whole part, a fraction of 0 leaves blanks from after the whole
    // part to the end of the denominator.
    size_t blankFrom = s.elements.size(), blankTo = 0;
    if (whole && noFraction) {
        for (size_t i = 0; i < s.elements.size(); ++i) {
            const E k = s.elements[i].kind;
            if (k == E::IntDigit)
                blankFrom = i + 1;
            if (k == E::Numerator || k == E::FractionBar || k == E::Denominator)
                blankTo = i + 1;
        }
    }
    for (size_t i = 0; i < s.elements.size(); ++i) {
        const Element& el = s.elements[i];
        if (i >= blankFrom && i < blankTo) {
            switch (el.kind) {
            case E::Literal:
                for (QChar c : el.text)
                    w.blank(c);
                break;
            case E::Space: w.blank(el.ch); break;
            case E::Numerator: w.blank(u'0'); break;
            case E::FractionBar: w.blank(u'/'); break;
            case E::Denominator:
                if (el.index >= 0)
                    w.blank(u'0');
                break;
            default: w.common(el); break;
            }
            continue;
        }
        if (w.common(el))
            continue;
        switch (el.kind) {
        case E::IntDigit: integerPlace(w, el, s.intPlaces, intDigits, s.grouping, separators); break;
        case E::Numerator: integerPlace(w, el, s.numPlaces, numDigits, false, separators); break;
        case E::FractionBar: w.character(u'/'); break;
        case E::Denominator:
            if (el.index < 0) {
                w.text(QString::fromLatin1(denDigits.data(), static_cast<qsizetype>(denDigits.size())));
            } else if (el.index < static_cast<int>(denDigits.size())) {
                w.character(QLatin1Char(denDigits[static_cast<size_t>(el.index)]));
            } else if (el.ch == u'0') {
                w.character(u'0');
            } else if (el.ch == u'?') {
                w.blank(u'0');
            }
            break;
        default: break;
        }
    }
    if (minus && !(ip == 0 && noFraction))
        w.minus();
    return std::move(w.r);
}

Result general(const Section& s, double magnitude, bool minus, const Separators& separators)
{
    Writer w(s);
    for (const Element& el : s.elements) {
        if (w.common(el))
            continue;
        if (el.kind == E::General)
            w.text(generalText(minus ? -magnitude : magnitude, separators));
    }
    w.r.general = s.elements.size() == 1;
    return std::move(w.r);
}

// Only the literals, blanks and fill: no number is shown, nor its sign.
Result literals(const Section& s)
{
    Writer w(s);
    for (const Element& el : s.elements)
        w.common(el);
    return std::move(w.r);
}

} // namespace

Result renderNumber(const Section& section, double magnitude, bool minus, const Separators& separators)
{
    switch (section.kind) {
    case Section::Kind::Number: return number(section, magnitude, minus, separators);
    case Section::Kind::Scientific: return scientific(section, magnitude, minus, separators);
    case Section::Kind::Fraction: return fractionSection(section, magnitude, minus, separators);
    case Section::Kind::General: return general(section, magnitude, minus, separators);
    case Section::Kind::DateTime: {
        Result r;
        r.text = generalText(minus ? -magnitude : magnitude, separators);
        r.general = true;
        return r;
    }
    case Section::Kind::Literal:
    case Section::Kind::Text: return literals(section);
    }
    return {};
}

Result renderText(const Section& section, const QString& text)
{
    Writer w(section);
    for (const Element& el : section.elements) {
        if (w.common(el))
            continue;
        if (el.kind == E::Text)
            w.text(text);
    }
    return std::move(w.r);
}

} // namespace sheet::numfmt
