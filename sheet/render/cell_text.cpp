#include "cell_text.h"
#include "sheet/numfmt/general_text.h"
#include "sheet/numfmt/numfmt.h"
#include <cmath>

namespace sheet::render {

namespace {

constexpr double kSlack = 1e-6;

// The characters from..to of a result laid out from x = 0: each blank takes
// the width of its reference character.
FittedText place(const numfmt::Result& r, int from, int to, const FontSpec& font, const Fonts& fonts)
{
    FittedText out;
    double x = 0;
    int start = from;
    auto flush = [&](int end) {
        if (end > start) {
            const QString part = r.text.mid(start, end - start);
            out.pieces.push_back({part, x});
            x += fonts.width(font, part);
        }
    };
    for (const numfmt::Space& sp : r.spaces) {
        if (sp.position < from || sp.position >= to)
            continue;
        flush(sp.position);
        x += fonts.width(font, QString(sp.reference));
        start = sp.position + 1;
    }
    flush(to);
    out.width = x;
    return out;
}

// A number that does not fit its cell shows "###", aligned as the number
// would be and cut at the cell's edges, as LibreOffice prints it.
FittedText hashes(const FontSpec& font, const Fonts& fonts)
{
    FittedText out;
    out.pieces.push_back({QStringLiteral("###"), 0});
    out.width = fonts.width(font, out.pieces.front().text);
    return out;
}

} // namespace

CellText formatCell(const Value& value, const QString& numberFormat, const numfmt::Separators& separators)
{
    CellText t;
    t.separators = separators;
    if (const double* d = std::get_if<double>(&value)) {
        t.kind = CellText::Kind::Number;
        t.number = *d;
        t.shown = numfmt::format(numberFormat, *d, separators);
    } else if (const QString* s = std::get_if<QString>(&value)) {
        t.shown = numfmt::format(numberFormat, *s);
    } else if (const bool* b = std::get_if<bool>(&value)) {
        t.kind = CellText::Kind::Logical;
        t.shown.text = *b ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
    } else if (const ErrorValue* e = std::get_if<ErrorValue>(&value)) {
        t.kind = CellText::Kind::Error;
        t.shown.text = errorText(*e);
    }
    return t;
}

QString plainText(const CellText& text)
{
    return text.shown.text.trimmed();
}

FittedText fitText(const CellText& t, double room, const FontSpec& font, const Fonts& fonts)
{
    const numfmt::Result& r = t.shown;
    const bool number = t.kind == CellText::Kind::Number;
    const int size = static_cast<int>(r.text.size());
    if (r.hasFill() && r.fillPosition <= size && !r.fill.isNull()) {
        // Left part at the left edge, right part at the right edge, the fill
        // character repeated in between as often as it fits.
        FittedText left = place(r, 0, r.fillPosition, font, fonts);
        FittedText right = place(r, r.fillPosition, size, font, fonts);
        const double fixed = left.width + right.width;
        if (number && fixed > room + kSlack)
            return hashes(font, fonts);
        const double each = fonts.width(font, QString(r.fill));
        const int n = each > 0 ? std::max(0, static_cast<int>(std::floor((room - fixed) / each + kSlack))) : 0;
        FittedText out = std::move(left);
        if (n > 0)
            out.pieces.push_back({QString(n, r.fill), out.width});
        const double shift = std::max(room, fixed) - right.width;
        for (TextPiece& p : right.pieces) {
            p.x += shift;
            out.pieces.push_back(std::move(p));
        }
        out.width = std::max(room, fixed);
        out.fillsRoom = true;
        return out;
    }
    FittedText whole = place(r, 0, size, font, fonts);
    if (!number || whole.width <= room + kSlack)
        return whole;
    if (r.general) {
        // Fewer decimals first, then scientific notation with fewer digits.
        for (const bool scientific : {false, true}) {
            for (int digits = 14; digits >= 1; --digits) {
                numfmt::Result shorter = r;
                shorter.text = scientific ? numfmt::shortGeneralText(t.number, t.separators, digits)
                                          : numfmt::generalText(t.number, t.separators, digits);
                shorter.spaces.clear();
                FittedText f = place(shorter, 0, static_cast<int>(shorter.text.size()), font, fonts);
                if (f.width <= room + kSlack)
                    return f;
            }
        }
    }
    return hashes(font, fonts);
}

} // namespace sheet::render
