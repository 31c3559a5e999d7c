#include "refs.h"
#include "lexer.h"
#include <algorithm>

namespace sheet {

namespace {

// Rewrites the reference tokens of `formula` with `change`, which adjusts a
// token's corners and returns false when the reference no longer exists.
template <class Change>
QString rewrite(const QString& formula, Change change)
{
    const QStringView text(formula);
    const std::vector<Token> tokens = tokenizeFormula(text);
    if (std::none_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == TokenKind::Reference; }))
        return formula;
    QString out;
    out.reserve(formula.size() + 8);
    for (const Token& t : tokens) {
        if (t.kind != TokenKind::Reference) {
            out += text.mid(t.start, t.length);
            continue;
        }
        out += text.mid(t.start, t.sheetLength);
        RefCorner first = t.first;
        RefCorner last = t.last;
        if (!change(first, last)) {
            out += QLatin1String("#REF!");
            continue;
        }
        appendCorner(out, first);
        if (t.area) {
            out += QLatin1Char(':');
            appendCorner(out, last);
        }
    }
    return out;
}

// The top and bottom corner of a reference that names rows (an area may be
// written bottom first).
std::pair<RefCorner*, RefCorner*> topAndBottom(RefCorner& a, RefCorner& b)
{
    return a.row <= b.row ? std::pair{&a, &b} : std::pair{&b, &a};
}

} // namespace

QString shiftFormulaForInsertedRows(const QString& formula, int firstRow, int count)
{
    if (count <= 0)
        return formula;
    return rewrite(formula, [&](RefCorner& first, RefCorner& last) {
        if (first.row < 0)
            return true;  // whole columns
        auto [top, bottom] = topAndBottom(first, last);
        if (top->row >= firstRow) {
            top->row += count;
            bottom->row += count;
        } else if (bottom->row >= firstRow) {
            bottom->row += count;  // the rows are inserted inside the area
        }
        return first.row < kMaxRows && last.row < kMaxRows;
    });
}

QString shiftFormulaForDeletedRows(const QString& formula, int firstRow, int count)
{
    if (count <= 0)
        return formula;
    const int end = firstRow + count;  // first row after the deleted ones
    return rewrite(formula, [&](RefCorner& first, RefCorner& last) {
        if (first.row < 0)
            return true;
        auto [top, bottom] = topAndBottom(first, last);
        const int newTop = top->row < firstRow ? top->row : top->row >= end ? top->row - count : firstRow;
        const int newBottom = bottom->row < firstRow ? bottom->row : bottom->row >= end ? bottom->row - count : firstRow - 1;
        if (newBottom < newTop)
            return false;
        top->row = newTop;
        bottom->row = newBottom;
        return true;
    });
}

QString offsetFormula(const QString& formula, int rowOffset, int colOffset)
{
    if (rowOffset == 0 && colOffset == 0)
        return formula;
    return rewrite(formula, [&](RefCorner& first, RefCorner& last) {
        for (RefCorner* c : {&first, &last}) {
            if (c->row >= 0 && !c->rowAbs) {
                c->row += rowOffset;
                if (c->row < 0 || c->row >= kMaxRows)
                    return false;
            }
            if (c->col >= 0 && !c->colAbs) {
                c->col += colOffset;
                if (c->col < 0 || c->col >= kMaxCols)
                    return false;
            }
        }
        return true;
    });
}

} // namespace sheet
