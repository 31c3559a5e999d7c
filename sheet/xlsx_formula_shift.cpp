/*
 * Moves the relative A1-style references in a formula text by a row and column offset. A single
 * left-to-right scan copies quoted texts, quoted sheet names and bracketed parts unchanged. At
 * each token start it tries a cell, a column range or a row range through columnPart and rowPart,
 * and writes the text colText and rowText build. Parts marked with "$" stay put, and a token whose
 * relative part leaves the sheet becomes "#REF!".
 */
#include "xlsx_formula_shift.h"
#include "cell_ref.h"

namespace sheet {

namespace {

// Sheet limits: a column or row outside 1 to these values is no valid reference.
constexpr int kMaxRow = 1048576;
constexpr int kMaxCol = 16384;

// Characters that can continue a name or number; a reference must not begin inside a run of them.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'\\' || c == u'?';
}

// One column or row half of a reference; `end` is the index just past it in the formula.
struct Part {
    bool absolute = false;
    int value = 0;  // one-based
    qsizetype end = 0;
};

// Column letters at `i` (with an optional "$"), or nothing.
std::optional<Part> columnPart(const QString& f, qsizetype i)
{
    Part p;
    if (i < f.size() && f[i] == u'$') {
        p.absolute = true;
        ++i;
    }
    const qsizetype start = i;
    long long col = 0;
    // Only ASCII letters count, read base 26 with A = 1: "XFD" gives 24*676 + 6*26 + 4 = 16384,
    // the last column, and "XFE" ends the parse.
    while (i < f.size() && f[i].isLetter() && f[i].unicode() < 128) {
        col = col * 26 + (f[i].toUpper().unicode() - 'A' + 1);
        if (col > kMaxCol)
            return std::nullopt;
        ++i;
    }
    // One to three letters; none fails, so a lone "$" is no column.
    if (i == start || i - start > 3)
        return std::nullopt;
    p.value = static_cast<int>(col);
    p.end = i;
    return p;
}

std::optional<Part> rowPart(const QString& f, qsizetype i)
{
    Part p;
    if (i < f.size() && f[i] == u'$') {
        p.absolute = true;
        ++i;
    }
    const qsizetype start = i;
    long long row = 0;
    while (i < f.size() && f[i].isDigit() && f[i].unicode() < 128) {
        row = row * 10 + (f[i].unicode() - '0');
        // Checked per digit, so a long digit run cannot overflow; "0" and values above 1048576 are
        // no row, while "01" reads as 1.
        if (row > kMaxRow)
            return std::nullopt;
        ++i;
    }
    if (i == start || row == 0)
        return std::nullopt;
    p.value = static_cast<int>(row);
    p.end = i;
    return p;
}

QString colText(const Part& p, int delta, bool& bad)
{
    // Absolute parts ignore the offset. An off-sheet result sets `bad`, e.g. column C (3) moved by
    // -3 gives 0; the text is still built from a clamped value, but the caller discards it.
    const int v = p.absolute ? p.value : p.value + delta;
    if (v < 1 || v > kMaxCol)
        bad = true;
    return (p.absolute ? QStringLiteral("$") : QString()) + columnName(std::clamp(v, 1, kMaxCol) - 1);
}

QString rowText(const Part& p, int delta, bool& bad)
{
    const int v = p.absolute ? p.value : p.value + delta;
    if (v < 1 || v > kMaxRow)
        bad = true;
    return (p.absolute ? QStringLiteral("$") : QString()) + QString::number(std::clamp(v, 1, kMaxRow));
}

bool endsToken(const QString& f, qsizetype i)
{
    // A candidate counts only when followed by the end, an operator or a space: "LOG10(" is a
    // function and "A1!" a sheet name, so neither shifts.
    return i >= f.size() || !(isNameChar(f[i]) || f[i] == u'(' || f[i] == u'!');
}

} // namespace

QString shiftFormulaReferences(const QString& f, int rows, int cols)
{
    if (rows == 0 && cols == 0)
        return f;
    QString out;
    out.reserve(f.size() + 8);
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar c = f[i];
        if (c == u'"' || c == u'\'') {
            // A text or a quoted sheet name: copied up to its closing quote
            // (a doubled quote stands for one quote inside).
            qsizetype j = i + 1;
            while (j < f.size()) {
                if (f[j] == c) {
                    if (j + 1 < f.size() && f[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unterminated quote copies the rest of the formula.
            j = std::min(j + 1, f.size());
            out += QStringView(f).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'[') {  // structured or external reference: left alone
            const qsizetype j = f.indexOf(u']', i);
            const qsizetype end = j < 0 ? f.size() : j + 1;
            out += QStringView(f).mid(i, end - i);
            i = end;
            continue;
        }
        // A reference begins only where the previous character does not continue a name, so the
        // "A1" in "_A1" stays.
        const bool startsToken = i == 0 || !isNameChar(f[i - 1]);
        if (startsToken && (c == u'$' || c.isLetterOrNumber())) {
            bool bad = false;
            QString replaced;
            qsizetype end = -1;
            // A1, $A$1 (cell), A:B (columns) or 1:2 (rows).
            if (const auto col = columnPart(f, i)) {
                // A single cell; "A1:B2" is handled as two cells with the ":" copied between them,
                // each shifted on its own.
                if (const auto row = rowPart(f, col->end); row && endsToken(f, row->end)) {
                    replaced = colText(*col, cols, bad) + rowText(*row, rows, bad);
                    end = row->end;
                } else if (col->end < f.size() && f[col->end] == u':') {
                    const auto col2 = columnPart(f, col->end + 1);
                    // The row check rejects "A:B$1", which would otherwise read as a column range.
                    if (col2 && endsToken(f, col2->end) && !rowPart(f, col2->end)) {
                        replaced = colText(*col, cols, bad) + u':' + colText(*col2, cols, bad);
                        end = col2->end;
                    }
                }
            } else if (const auto row = rowPart(f, i); row && row->end < f.size() && f[row->end] == u':') {
                const auto row2 = rowPart(f, row->end + 1);
                if (row2 && endsToken(f, row2->end)) {
                    replaced = rowText(*row, rows, bad) + u':' + rowText(*row2, rows, bad);
                    end = row2->end;
                }
            }
            if (end > i) {
                // A range with either end off the sheet becomes one "#REF!" for the whole token.
                out += bad ? QStringLiteral("#REF!") : replaced;
                i = end;
                continue;
            }
            // Any other name or number: copied whole.
            qsizetype j = i;
            // Copying the whole run keeps pieces of names such as "SHEET2" or numbers such as
            // "1.5" from being taken as references.
            while (j < f.size() && (isNameChar(f[j]) || f[j] == u'$'))
                ++j;
            out += QStringView(f).mid(i, j - i);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace sheet
