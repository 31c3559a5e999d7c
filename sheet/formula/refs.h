#pragma once
// Rewriting the references of formula text when rows are inserted or deleted
// or a formula is copied elsewhere. Only reference tokens change: strings,
// sheet names, function names and spacing are copied as written. A reference
// pushed off the sheet (or into deleted rows) becomes #REF!. Rows are
// zero-based. Every reference is treated alike, whatever sheet it names.
#include <QString>

namespace sheet {

// Rows from `firstRow` on move down by `count`: references at or below it
// move, and an area that starts above it and ends at or below it grows
// (SUM(E11:H12) with 3 rows inserted at row index 11 becomes SUM(E11:H15)).
QString shiftFormulaForInsertedRows(const QString& formula, int firstRow, int count);

// Rows firstRow .. firstRow + count − 1 are removed: references below move up,
// an area loses the rows it had inside them, and a single cell (or a whole
// area) inside them becomes #REF!.
QString shiftFormulaForDeletedRows(const QString& formula, int firstRow, int count);

// The formula as copied `rowOffset` rows down and `colOffset` columns right:
// relative references move, absolute ones ($A$1, the $ parts of A$1) stay.
QString offsetFormula(const QString& formula, int rowOffset, int colOffset);

} // namespace sheet
