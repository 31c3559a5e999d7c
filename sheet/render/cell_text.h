#pragma once
// What a cell shows, fitted to the room it has: the text of its value in its
// number format, placed as pieces on one line. A fill character of the format
// repeats to fill the room (the accounting format's currency symbol stays at
// the left edge), a blank the width of a character keeps that width, a General
// number loses digits (then turns scientific) before it gives up, and a number
// that does not fit shows "###".
#include "fonts.h"
#include "sheet/model/value.h"
#include "sheet/numfmt/result.h"
#include "sheet/numfmt/separators.h"
#include <QString>
#include <vector>

namespace sheet::render {

// A value formatted, before it is fitted to a width.
struct CellText {
    enum class Kind : uint8_t { Text, Number, Logical, Error };
    Kind kind = Kind::Text;
    numfmt::Result shown;  // text, colour, fill and blanks
    double number = 0;     // for a Number
    numfmt::Separators separators{u',', u'.'};
};

// One piece of a fitted text: drawn at `x` (points from the left of the
// room), on the common baseline.
struct TextPiece {
    QString text;
    double x = 0;
    bool operator==(const TextPiece&) const = default;
};

struct FittedText {
    std::vector<TextPiece> pieces;
    double width = 0;        // from the left of the first piece to the end of the last
    bool fillsRoom = false;  // fitted to exactly the room (a fill)
};

// The text of `value` in `numberFormat`, written with `separators`. Logical
// values and errors show as spreadsheet programs in Portuguese show them.
CellText formatCell(const Value& value, const QString& numberFormat, const numfmt::Separators& separators);

// The text a chart label or anything without room to fill shows: fills left
// out, each blank a space, no blanks at the ends.
QString plainText(const CellText& text);

// Fits `text` into `room` points in `font`: expands the fill, widens the
// blanks, shortens a General number, turns a number that still does not fit
// into "###" (as wide as it is: the painter aligns it and cuts it). A text (not a number) is never shortened: the
// painter lets it run on or cuts it.
FittedText fitText(const CellText& text, double room, const FontSpec& font, const Fonts& fonts);

} // namespace sheet::render
