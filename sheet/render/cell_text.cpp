#include "cell_text.h"
#include <QLocale>
#include <cmath>

namespace sheet::render {

namespace {

constexpr double kSlack = 1e-6;

// General: up to `digits` significant digits, no thousands separator, the
// decimal comma; scientific notation for very large or small magnitudes.
QString generalText(double v, int digits)
{
    if (v == 0)
        return QStringLiteral("0");
    const double a = std::fabs(v);
    QString s;
    if (a >= 1e11 || a < 1e-9) {
        s = QString::number(v, 'E', std::max(0, digits - 5));
        // 1.23457E+011 -> 1,23457E+11
        const qsizetype e = s.indexOf(u'E');
        QString mant = s.left(e), exp = s.mid(e + 1);
        if (mant.contains(u'.')) {
            while (mant.endsWith(u'0'))
                mant.chop(1);
            if (mant.endsWith(u'.'))
                mant.chop(1);
        }
        const QChar sign = exp[0];
        exp = exp.mid(1);
        while (exp.size() > 2 && exp.startsWith(u'0'))
            exp = exp.mid(1);
        s = mant + u'E' + sign + exp;
    } else {
        const int intDigits = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 1;
        const int decimals = std::clamp(digits - intDigits, 0, 15);
        s = QString::number(v, 'f', decimals);
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
        if (s == u"-0")
            s = QStringLiteral("0");
    }
    s.replace(u'.', u',');
    return s;
}

double piecesWidth(const CellText& t, const QString& text, const FontSpec& font, const Fonts& fonts)
{
    double w = fonts.width(font, text);
    for (const auto& sp : t.spaces)
        w += fonts.width(font, QString(sp.second));
    return w;
}

// The text laid out from x = 0 with its spaces, without any fill.
FittedText place(const CellText& t, const QString& text, const FontSpec& font, const Fonts& fonts, int from,
                 int to, double x0)
{
    FittedText out;
    double x = x0;
    int start = from;
    auto flush = [&](int end) {
        if (end > start) {
            const QString part = text.mid(start, end - start);
            out.pieces.push_back({part, x});
            x += fonts.width(font, part);
        }
        start = end;
    };
    for (const auto& [at, ch] : t.spaces) {
        if (at < from || at > to)
            continue;
        flush(at);
        x += fonts.width(font, QString(ch));
    }
    flush(to);
    out.width = x - x0;
    return out;
}

} // namespace

CellText formatCell(const Value& value, const QString& numberFormat)
{
    Q_UNUSED(numberFormat);
    CellText t;
    if (const double* d = std::get_if<double>(&value)) {
        t.kind = CellText::Kind::Number;
        t.number = *d;
        t.general = true;
        t.text = generalText(*d, 10);
    } else if (const QString* s = std::get_if<QString>(&value)) {
        t.text = *s;
    } else if (const bool* b = std::get_if<bool>(&value)) {
        t.kind = CellText::Kind::Logical;
        t.text = *b ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
    } else if (const ErrorValue* e = std::get_if<ErrorValue>(&value)) {
        t.kind = CellText::Kind::Error;
        t.text = errorText(*e);
    }
    return t;
}

FittedText fitText(const CellText& t, double room, const FontSpec& font, const Fonts& fonts)
{
    const bool number = t.kind == CellText::Kind::Number;
    if (t.fillAt >= 0 && t.fillAt <= t.text.size() && !t.fillChar.isNull()) {
        // Left part at the left edge, right part at the right edge, the fill
        // character repeated in between as often as it fits.
        FittedText left = place(t, t.text, font, fonts, 0, t.fillAt, 0);
        FittedText right = place(t, t.text, font, fonts, t.fillAt, t.text.size(), 0);
        const double fixed = left.width + right.width;
        if (number && fixed > room + kSlack) {
            CellText hashes;
            hashes.kind = CellText::Kind::Number;
            return fitText(hashes, room, font, fonts);
        }
        const double each = fonts.width(font, QString(t.fillChar));
        const int n = each > 0 ? static_cast<int>(std::floor((room - fixed) / each + kSlack)) : 0;
        FittedText out = std::move(left);
        if (n > 0)
            out.pieces.push_back({QString(n, t.fillChar), out.width});
        const double shift = std::max(room, fixed) - right.width;
        for (TextPiece& p : right.pieces) {
            p.x += shift;
            out.pieces.push_back(std::move(p));
        }
        out.width = std::max(room, fixed);
        out.fillsRoom = true;
        return out;
    }
    if (number) {
        if (!t.text.isEmpty() && piecesWidth(t, t.text, font, fonts) <= room + kSlack)
            return place(t, t.text, font, fonts, 0, t.text.size(), 0);
        if (t.general) {
            for (int digits = 9; digits >= 1; --digits) {
                const QString s = generalText(t.number, digits);
                if (fonts.width(font, s) <= room + kSlack)
                    return place(t, s, font, fonts, 0, s.size(), 0);
            }
        }
        // Does not fit: "#" across the room.
        const double each = fonts.width(font, QStringLiteral("#"));
        const int n = each > 0 ? std::max(0, static_cast<int>(std::floor(room / each + kSlack))) : 0;
        FittedText out;
        if (n > 0)
            out.pieces.push_back({QString(n, u'#'), 0});
        out.width = n * each;
        out.fillsRoom = true;
        return out;
    }
    return place(t, t.text, font, fonts, 0, t.text.size(), 0);
}

} // namespace sheet::render
