#pragma once
// Bands of the report filler: a defined name "__TABLE__" or "__TABLE__X"
// over whole rows, and where every row, range and reference of the sheet
// goes when the band is written once per record.
#include "sheet/model/cell_ref.h"
#include "sheet/model/workbook.h"
#include <QString>
#include <optional>

namespace sheet::fill {

// Where the rows of a sheet go when a band of `copies` records is written.
// Rows are zero-based; `first`..`last` are the band's rows.
struct BandLayout {
    int first = 0, last = 0;
    int copies = 0;
    bool removeNext = false;  // the "X" band: the row after the band goes

    int height() const { return last - first + 1; }
    // Rows added after the band's first copy (n - 1 copies).
    int added() const { return copies > 0 ? (copies - 1) * height() : 0; }
    // With no record the band's rows go and the row after it stays, so the
    // ranges that reach into it still have a row to sum.
    bool empty() const { return copies == 0; }
    int removedNext() const { return !empty() && removeNext ? 1 : 0; }
    // How far rows below the band (and below the removed row) move.
    int delta() const { return empty() ? -height() : added() - removedNext(); }

    // New row of the first row of a range that starts at r (may pass its end
    // when the range lies wholly in removed rows).
    int mapStart(int r) const;
    // New row of the last row of a range that ends at r. A range that ends in
    // the band reaches its last copy.
    int mapEnd(int r) const;
    // New position of the top edge of row p (drawing anchors).
    int mapEdge(int p) const;
    // The range moved; nothing when all its rows are removed.
    std::optional<Range> mapRange(const Range& r) const;

    // The same move applied to the references of a formula: rows inserted
    // after the band's first copy (so a range from the band's first row to
    // the row after it grows over every copy), then the row after the band
    // removed. Only references to the band's sheet `sheet` move: those that
    // name it, and those that name no sheet when the formula lives on it
    // (`host`, empty for workbook names).
    QString moveFormula(const QString& formula, const QString& sheet, const QString& host) const;

private:
    QString moveReferences(const QString& formula) const;
};

struct Band {
    int nameIndex = -1;
    QString table;  // upper case
    int first = 0, last = 0;
    bool removeNext = false;
};

// The band a defined name makes on sheet `sheetName` (index `sheetIndex`):
// "__TABLE__" or "__TABLE__X" over whole rows of that sheet; nothing for
// any other name.
std::optional<Band> parseBand(const DefinedName& name, const QString& sheetName, int sheetIndex);

} // namespace sheet::fill
