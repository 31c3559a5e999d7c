#pragma once
// The printed pages of a workbook, worked out without painting anything: for
// every visible sheet, which rows and columns each page shows and where, at
// what scale, on which paper, with which header and footer. A pure function of
// the workbook, so it is tested on its own and painting only follows it.
//
// Guarantees:
// - Pages come sheet by sheet, in the order the sheet asks for (down, then
//   over by default); page numbers restart on each sheet.
// - What is printed is the print area, or else from A1 to the last row and
//   column that show something (a value, a fill, a border, a merge) or hold
//   a chart.
// - Scaling is the sheet's percentage, or the largest whole percentage (10 to
//   100) at which the printed cells fit the asked number of pages wide and
//   tall (0: as many as needed), as spreadsheet programs scale.
// - Rows and columns break where the next one would not fit and at manual
//   breaks; a row or column larger than a page gets a page of its own.
// - Rows repeated at the top are placed at the top of every page whose own
//   rows come after them and, when the sheet says which rows they head
//   (PageSetup::repeatRowUntil), start no later than the last of those.
// - Any workbook gives a finite layout: bad sizes count as zero, merges and
//   charts that run off the sheet do not widen what is printed, a sheet with
//   nothing to print gives no page, and a sheet gives at most 10 000 pages.
#include "sheet/model/workbook.h"
#include <QPageSize>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace sheet::render {

// Positions along one axis of a sheet (rows or columns) in points at 100 %:
// offset(i) is where index i starts, counted from index 0.
class Axis {
public:
    Axis() = default;
    // `sizes[i]` is the size of index i in points (hidden: 0).
    explicit Axis(std::vector<double> sizes);

    int count() const { return static_cast<int>(starts_.size()) - 1; }
    double offset(int i) const;
    double size(int i) const { return offset(i + 1) - offset(i); }
    // The extent of indices first .. last.
    double span(int first, int last) const { return last < first ? 0 : offset(last + 1) - offset(first); }

private:
    std::vector<double> starts_{0.0};
};

// Indices first .. last placed on a page, `first` at `at` (points at 100 %,
// from the top-left corner of the page's cells).
struct Strip {
    int first = 0;
    int last = -1;
    double at = 0;
    bool operator==(const Strip&) const = default;
};

// One sheet's print geometry, shared by its pages.
struct SheetGeometry {
    int sheet = 0;
    Range area;  // what is printed
    Axis rows;   // over rows 0 .. area.row2 (and the repeated rows)
    Axis cols;   // over columns 0 .. area.col2
};

struct Page {
    int sheet = 0;      // index into Workbook::sheets
    int geometry = 0;   // index into Layout::sheets
    int number = 1;     // one-based, within its sheet
    int count = 1;      // pages of its sheet

    QPageSize paper;          // as the sheet asks (A4 when unknown)
    bool landscape = false;
    QSizeF paperPoints;       // oriented
    // Margins in points: left, top, right, bottom, and the header's distance
    // from the top edge and the footer's from the bottom edge.
    double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    double marginHeader = 0, marginFooter = 0;

    double scale = 1.0;   // of the cells (not of header and footer)
    QPointF origin;       // where the cells' top-left corner lies on the paper, points
    std::vector<Strip> rows;  // repeated rows first, then the page's own
    std::vector<Strip> cols;
    QSizeF cellsSize;     // extent of the strips at 100 %

    // The header and footer codes that apply to this page (first, even or odd).
    QString header;
    QString footer;
};

struct Layout {
    std::vector<SheetGeometry> sheets;
    std::vector<Page> pages;
};

// The paper of an OOXML paper size code; A4 for codes it does not know.
QPageSize paperOfCode(int code);
// Its size in points, portrait, unrounded.
QSizeF paperPointsOf(const QPageSize& paper);

// A column's width and a row's height in points (hidden or unusable: 0).
double columnPoints(const Worksheet& ws, int col);
double rowPoints(const Worksheet& ws, int row);

// What a sheet prints when it has no print area: the smallest range holding
// every cell that shows something and every chart; empty when nothing does.
std::optional<Range> usedRange(const Workbook& wb, const Worksheet& ws);

// The pages of one sheet, numbered from 1 (appended to `layout`).
void layoutSheet(const Workbook& wb, int sheet, Layout& layout);

// The pages of every visible sheet.
Layout layoutWorkbook(const Workbook& wb);

} // namespace sheet::render
