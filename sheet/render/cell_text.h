#pragma once
// What a cell shows, fitted to the room it has: the text of its value in its
// number format, placed as pieces on one line. A fill character of the format
// repeats to fill the room (the accounting format's currency symbol stays at
// the left edge), a space the width of a character keeps its place, a number
// that does not fit shows "#" across the cell, and a General number loses
// decimals (then goes to scientific notation) before it gives up.
#include "fonts.h"
#include "sheet/model/cell_format.h"
#include "sheet/model/value.h"
#include <QString>
#include <optional>
#include <vector>

namespace sheet::render {

// A value formatted, before it is fitted to a width.
struct CellText {
    enum class Kind : uint8_t { Text, Number, Logical, Error };
    Kind kind = Kind::Text;
    QString text;
    std::optional<uint32_t> color;  // a colour of the format ([Red] ...), 0xRRGGBB
    // Where the format's fill character repeats (an index into text), -1: none.
    int fillAt = -1;
    QChar fillChar;
    // Spaces the width of a character (the format's "_x"), as index into text
    // and the character whose width they take; inserted at that index.
    std::vector<std::pair<int, QChar>> spaces;
    bool general = false;  // a number in General: may be shortened
    double number = 0;
};

// One piece of a fitted text: drawn at `x` (points from the left of the
// room), on the common baseline.
struct TextPiece {
    QString text;
    double x = 0;
};

struct FittedText {
    std::vector<TextPiece> pieces;
    double width = 0;       // from the left of the first piece to the end of the last
    bool fillsRoom = false; // the text was fitted to exactly the room (fill or "#")
};

// The text of `value` in `numberFormat`, with the program's separators.
CellText formatCell(const Value& value, const QString& numberFormat);

// Fits `text` into `room` points in `font`: expands the fill, inserts the
// spaces, shortens a General number, turns a number that still does not fit
// into "#" across the room. A text (not a number) is never shortened: the
// painter lets it overflow or clips it.
FittedText fitText(const CellText& text, double room, const FontSpec& font, const Fonts& fonts);

} // namespace sheet::render
