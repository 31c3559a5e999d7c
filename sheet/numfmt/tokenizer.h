#pragma once
// First stage of a number format: the code cut into tokens. Every character
// of the code ends up in exactly one token, so any text is accepted; what a
// token means inside its section is the parser's business.
#include <QString>
#include <QStringView>
#include <vector>

namespace sheet::numfmt {

struct Token {
    enum class Kind : uint8_t {
        Literal,      // text shown as written: "quoted", \x, or a plain character; `text`
        Space,        // _x: a blank as wide as `ch`
        Fill,         // *x: `ch` repeated to fill the cell (null `ch` when the code ends after "*")
        Digit,        // 0, # or ? in `ch`
        Point,        // .
        Comma,        // , (grouping or scaling, by position)
        Percent,      // %
        Exponent,     // E+ E- e+ e-: `text` holds the two characters
        Slash,        // / (a fraction bar after digits, else shown as is)
        At,           // @, the text of a text value
        General,      // General, in any case
        Bracket,      // [...]: `text` holds what is inside the brackets
        DateTime,     // y m d h s and AM/PM, A/P: date and time codes
        Semicolon,    // ; between sections
    };
    Kind kind;
    QChar ch;
    QString text;
    friend bool operator==(const Token&, const Token&) = default;
};

std::vector<Token> tokenize(QStringView code);

} // namespace sheet::numfmt
