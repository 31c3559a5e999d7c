#pragma once
// Moves the relative references of a formula by a number of rows and
// columns, as a shared formula is copied from its first cell to the others.
#include <QString>

namespace sheet {

// References that would leave the sheet become #REF!. Absolute parts ($A,
// $1), texts in quotes and quoted sheet names stay as they are.
QString shiftFormulaReferences(const QString& formula, int rows, int cols);

} // namespace sheet
