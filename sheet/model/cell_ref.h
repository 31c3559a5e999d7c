#pragma once
// Cell coordinates and A1 notation. Rows and columns are zero-based here;
// A1 text is one-based as users see it.
#include <QString>
#include <QStringView>
#include <optional>

namespace sheet {

struct CellRef {
    int row = 0;
    int col = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

// An inclusive rectangle of cells.
struct Range {
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;
    bool contains(int r, int c) const { return r >= row1 && r <= row2 && c >= col1 && c <= col2; }
    int rows() const { return row2 - row1 + 1; }
    int cols() const { return col2 - col1 + 1; }
    friend bool operator==(const Range&, const Range&) = default;
};

// "A", "Z", "AA" ... for a zero-based column.
QString columnName(int col);
// "B12" for row 11, column 1.
QString cellName(int row, int col);
// "A1:C3", or a single cell name when the range is one cell.
QString rangeName(const Range& range);
// Parses "B12" or "$B$12" (no sheet name). Empty on anything else.
std::optional<CellRef> parseCellName(QStringView text);
// Parses "A1:C3", "$A$1:$C$3" or a single cell.
std::optional<Range> parseRangeName(QStringView text);

} // namespace sheet
