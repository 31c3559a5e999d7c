#include "worksheet.h"
#include <algorithm>

namespace sheet {

Row& Worksheet::rowRef(int row)
{
    if (row >= rowCount())
        rows_.resize(static_cast<size_t>(row) + 1);
    return rows_[static_cast<size_t>(row)];
}

Cell& Worksheet::cell(int row, int col)
{
    Row& r = rowRef(row);
    if (col >= static_cast<int>(r.cells.size()))
        r.cells.resize(static_cast<size_t>(col) + 1);
    return r.cells[static_cast<size_t>(col)];
}

const Cell* Worksheet::find(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0)
        return nullptr;
    const Row& r = rows_[static_cast<size_t>(row)];
    if (col >= static_cast<int>(r.cells.size()))
        return nullptr;
    return &r.cells[static_cast<size_t>(col)];
}

Value Worksheet::value(int row, int col) const
{
    const Cell* c = find(row, col);
    return c ? c->value : Value{};
}

void Worksheet::setNumber(int row, int col, double v)
{
    Cell& c = cell(row, col);
    c.value = v;
    c.formula.clear();
    c.compiled.reset();
}

void Worksheet::setText(int row, int col, const QString& v)
{
    Cell& c = cell(row, col);
    c.value = v;
    c.formula.clear();
    c.compiled.reset();
}

void Worksheet::setBool(int row, int col, bool v)
{
    Cell& c = cell(row, col);
    c.value = v;
    c.formula.clear();
    c.compiled.reset();
}

void Worksheet::setError(int row, int col, ErrorValue v)
{
    Cell& c = cell(row, col);
    c.value = v;
    c.formula.clear();
    c.compiled.reset();
}

void Worksheet::setFormula(int row, int col, const QString& formula, Value cached)
{
    Cell& c = cell(row, col);
    c.formula = formula.startsWith(QLatin1Char('=')) ? formula.mid(1) : formula;
    c.value = std::move(cached);
    c.compiled.reset();
}

void Worksheet::setFormat(int row, int col, int format)
{
    cell(row, col).format = format;
}

void Worksheet::clearValue(int row, int col)
{
    if (find(row, col) == nullptr)
        return;
    Cell& c = cell(row, col);
    c.value = Value{};
    c.formula.clear();
    c.compiled.reset();
}

int Worksheet::colCount() const
{
    int n = 0;
    for (const Row& r : rows_)
        n = std::max(n, static_cast<int>(r.cells.size()));
    return n;
}

double Worksheet::rowHeight(int row) const
{
    const Row* r = rowAt(row);
    return r && r->height >= 0 ? r->height : defaultRowHeight;
}

void Worksheet::setRowHeight(int row, double points)
{
    rowRef(row).height = points;
}

double Worksheet::colWidth(int col) const
{
    const auto it = colWidths.find(col);
    return it == colWidths.end() ? defaultColWidth : it->second;
}

const Range* Worksheet::mergeAt(int row, int col) const
{
    for (const Range& m : merges)
        if (m.contains(row, col))
            return &m;
    return nullptr;
}

} // namespace sheet
