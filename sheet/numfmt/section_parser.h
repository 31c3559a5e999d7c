#pragma once
// Second stage of a number format: the tokens of each section (the parts of a
// code between ";") read into what the renderer walks through. A section
// holds its condition ([<100]), its colour ([Red], [Color10]), the elements
// it shows in order (literal text, spaces, a fill, digit places, the decimal
// point, the exponent, the fraction parts, the text "@" or "General") and the
// figures of its number: places, grouping, the power of ten from "%" and
// scaling commas.
#include "tokenizer.h"
#include <cstdint>
#include <optional>
#include <vector>

namespace sheet::numfmt {

struct Condition {
    enum class Op : uint8_t { None, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
    Op op = Op::None;
    double limit = 0;
    bool holds(double value) const;
    friend bool operator==(const Condition&, const Condition&) = default;
};

struct Element {
    enum class Kind : uint8_t {
        Literal,      // `text`
        Space,        // a blank as wide as `ch`
        Fill,         // `ch` repeated to the cell's width
        IntDigit,     // a place of the integer part: `ch` is 0, # or ?; `index` places stand to its right
        Point,        // the decimal separator
        FracDigit,    // a place of the decimals: `ch` is 0, # or ?; `index` places stand to its left
        Exponent,     // E+00 and the like: the letter, the sign and the exponent's digits
        Numerator,    // a place of a fraction's numerator (`index` from the right)
        FractionBar,  // the "/" between numerator and denominator
        Denominator,  // a place of a fraction's denominator (`index` from the left), or the
                      // whole of a fixed denominator (`index` -1)
        Text,         // @: the text value
        General,      // the number as General shows it
    };
    Kind kind;
    QChar ch;
    int index = 0;
    QString text;
    friend bool operator==(const Element&, const Element&) = default;
};

struct Section {
    enum class Kind : uint8_t {
        Literal,     // text only, no number shown
        Number,      // digit places, maybe decimals, grouping, percent
        Scientific,  // a mantissa and an exponent
        Fraction,    // an optional whole part, a numerator and a denominator
        General,     // contains "General"
        Text,        // contains "@" and no number
        DateTime,    // date or time codes, which this engine does not draw
    };
    Kind kind = Kind::Literal;
    Condition condition;
    std::optional<uint32_t> color;  // 0xRRGGBB
    std::vector<Element> elements;
    int intPlaces = 0;
    int fracPlaces = 0;
    bool grouping = false;
    int shift = 0;           // the value is shown times 10^shift: +2 for "%", -3 per scaling comma
    int expPlaces = 0;       // least digits of the exponent
    bool expPlus = false;    // E+ shows the exponent's sign always, E- only when negative
    QChar expLetter;         // E or e, as written
    int numPlaces = 0;       // places of a fraction's numerator
    int denPlaces = 0;       // places of a fraction's denominator
    int fixedDenominator = 0;  // a denominator written as a number (?/8), else 0
    bool hasText = false;    // contains "@"
};

// The sections of a code, one per ";"-separated part (an empty code gives one
// empty section).
std::vector<Section> parseSections(const std::vector<Token>& tokens);

// The colour of a colour bracket's content ("Red", "color10"), if it is one.
std::optional<uint32_t> bracketColor(QStringView content);

} // namespace sheet::numfmt
