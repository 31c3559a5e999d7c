#pragma once
// One sheet: cells, sizes, merges, conditional formats, charts, page setup.
#include "cell_format.h"
#include "cell_ref.h"
#include "chart.h"
#include "page_setup.h"
#include "value.h"
#include <QString>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace sheet {

struct CompiledFormula;  // owned by the evaluator; opaque here

struct Cell {
    Value value;          // the constant, or the cached result of the formula
    QString formula;      // without the leading "="; empty when the cell has none
    int format = 0;       // index into Workbook::formats
    // The parsed formula, kept by the evaluator; reset whenever `formula` changes.
    mutable std::shared_ptr<const CompiledFormula> compiled;
    bool hasFormula() const { return !formula.isEmpty(); }
};

struct Row {
    std::vector<Cell> cells;  // index = column; may be shorter than the sheet
    double height = -1;       // points; -1 = the sheet's default height
    bool hidden = false;
};

struct ConditionalFormat {
    Range range;
    QString formula;  // without "=", relative to the range's top-left cell
    int format = 0;   // index into Workbook::formats (only fill/font are used)
    friend bool operator==(const ConditionalFormat&, const ConditionalFormat&) = default;
};

class Worksheet {
public:
    explicit Worksheet(QString name = QStringLiteral("Sheet1")) : name(std::move(name)) {}

    QString name;
    // Column widths in characters and row heights in points; units.h
    // converts them.
    double defaultColWidth = 8.43;   // characters of the maximum digit width
    double defaultRowHeight = 15.0;  // points
    std::map<int, double> colWidths; // column -> width in characters
    std::vector<Range> merges;
    std::vector<ConditionalFormat> conditionalFormats;
    std::vector<Chart> charts;
    PageSetup pageSetup;
    bool showGridLines = true;       // on screen
    bool hidden = false;             // the sheet is not shown (nor printed)
    std::set<int> hiddenCols;
    // Manual page breaks: the rows and columns that start a new page.
    std::vector<int> rowBreaks;
    std::vector<int> colBreaks;

    // Cell access. `cell` creates the cell (and its row) when missing.
    Cell& cell(int row, int col);
    const Cell* find(int row, int col) const;
    Value value(int row, int col) const;  // empty when the cell is missing

    void setNumber(int row, int col, double v);
    void setText(int row, int col, const QString& v);
    void setBool(int row, int col, bool v);
    void setError(int row, int col, ErrorValue v);
    void setFormula(int row, int col, const QString& formula, Value cached = {});
    void setFormat(int row, int col, int format);
    void clearValue(int row, int col);  // keeps the format

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int colCount() const;  // one past the last column holding a cell
    const Row* rowAt(int row) const { return row >= 0 && row < rowCount() ? &rows_[row] : nullptr; }
    Row& rowRef(int row);

    double rowHeight(int row) const;  // points
    void setRowHeight(int row, double points);
    double colWidth(int col) const;   // characters
    void setColWidth(int col, double width) { colWidths[col] = width; }
    bool isColumnHidden(int col) const { return hiddenCols.count(col) > 0; }

    void merge(const Range& r) { merges.push_back(r); }
    const Range* mergeAt(int row, int col) const;

    // Raw row storage, for code that moves many rows at once.
    std::vector<Row>& rows() { return rows_; }
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

} // namespace sheet
