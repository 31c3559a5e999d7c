#pragma once
// Splits formula text into tokens. The parser builds on the tokens, and so
// does the reference rewriting, which must copy everything that is not a
// reference (strings, sheet names, spacing) exactly as written.
#include "sheet/model/value.h"
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace sheet {

enum class TokenKind : uint8_t {
    Number,
    String,      // text between double quotes, "" inside stands for one quote
    Bool,        // TRUE or FALSE not followed by "("
    Error,       // #REF!, #DIV/0! ... (also Sheet!#REF!)
    Reference,   // a cell, an area, whole rows or whole columns, maybe with a sheet
    Function,    // a name directly followed by "("
    Name,        // any other name (a defined name; unknown to the evaluator)
    Operator,
    LParen,
    RParen,
    Separator,   // "," or ";" between function arguments
    Space,
    Invalid,     // anything the formula language does not know
};

enum class OperatorKind : uint8_t { Add, Sub, Mul, Div, Pow, Concat, Eq, Ne, Lt, Le, Gt, Ge, Percent };

// One corner of a reference. A whole-row reference ($11:$11) has no column,
// a whole-column reference (A:A) has no row.
struct RefCorner {
    int row = -1;  // zero-based; -1 when the reference names whole columns
    int col = -1;  // zero-based; -1 when the reference names whole rows
    bool rowAbs = false;
    bool colAbs = false;
    friend bool operator==(const RefCorner&, const RefCorner&) = default;
};

struct Token {
    TokenKind kind = TokenKind::Invalid;
    OperatorKind op = OperatorKind::Add;  // for Operator tokens
    bool area = false;                    // for Reference tokens: two corners
    bool boolValue = false;
    ErrorValue error = ErrorValue::Value;
    qsizetype start = 0;   // position in the formula text
    qsizetype length = 0;
    qsizetype sheetLength = 0;  // leading "Sheet!" or "'My sheet'!" part of a reference, with the "!"
    double number = 0;
    RefCorner first;
    RefCorner last;  // same as first for a single cell
};

// Tokenises `formula` (a leading "=" is skipped as space). Never fails: text it
// cannot read becomes an Invalid token running to the end.
std::vector<Token> tokenizeFormula(QStringView formula);

// The sheet name of a reference token, unquoted; empty when it has none.
QString tokenSheetName(QStringView formula, const Token& token);
// The text of a String token with its quotes removed and "" unescaped.
QString tokenStringValue(QStringView formula, const Token& token);

// Writes a corner back as A1 text ("$B12", "C$3", "$11", "AB") into `out`.
void appendCorner(QString& out, const RefCorner& corner);

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxCols = 16384;

} // namespace sheet
