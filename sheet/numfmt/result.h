#pragma once
// What a formatted value looks like, before it meets a cell: the text, its
// colour, the fill character and where it repeats, and the blanks that stand
// for the width of another character. The painter expands the fill to the
// cell's width, widens each blank to its reference character and decides on
// "###" when the text does not fit; anyone who only needs the characters
// reads `text`.
#include <QChar>
#include <QString>
#include <QVarLengthArray>
#include <cstdint>
#include <optional>

namespace sheet::numfmt {

// A blank in the text that takes the width of `reference` when drawn: "_)"
// leaves the width of ")", a "?" digit place the width of a digit.
struct Space {
    int position;  // index of the blank in Result::text
    QChar reference;
    friend bool operator==(const Space&, const Space&) = default;
};

struct Result {
    // The characters: fills left out, one blank for each Space.
    QString text;
    // The section's colour ([Red], [Color10]) as 0xRRGGBB; none keeps the cell's font colour.
    std::optional<uint32_t> color;
    // The "*x" character, repeated at `fillPosition` (an index into `text`: the
    // copies go before the character now there) until the text fills the cell.
    QChar fill;
    int fillPosition = -1;
    QVarLengthArray<Space, 4> spaces;
    // The whole text is a number in General: a cell too narrow for it shows
    // generalText() with fewer digits rather than "###".
    bool general = false;

    bool hasFill() const { return fillPosition >= 0; }
};

} // namespace sheet::numfmt
