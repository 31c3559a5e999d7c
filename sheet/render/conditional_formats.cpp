#include "conditional_formats.h"

namespace sheet::render {

ConditionalFormats::ConditionalFormats(const Workbook& wb, int sheet) : wb_(wb), sheet_(sheet)
{
    for (const ConditionalFormat& cf : wb.sheet(sheet).conditionalFormats) {
        if (cf.range.row2 < cf.range.row1 || cf.range.col2 < cf.range.col1 || cf.formula.isEmpty())
            continue;
        rules_.push_back({cf.range, compileFormula(cf.formula, wb, cf.range.row1, cf.range.col1), cf.format});
    }
}

CellFormat ConditionalFormats::apply(const CellFormat& base, int row, int col) const
{
    CellFormat out = base;
    // The last rule first, so that the first one listed has the last word.
    for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
        const Rule& rule = *it;
        if (!rule.range.contains(row, col))
            continue;
        const Value v = evaluator_.evaluate(*rule.formula, wb_, sheet_, row, col);
        bool holds = false;
        if (const double* d = std::get_if<double>(&v))
            holds = *d != 0;
        else if (const bool* b = std::get_if<bool>(&v))
            holds = *b;
        if (!holds)
            continue;
        const CellFormat& f = wb_.format(rule.format);
        if (!f.fill.isAuto()) {
            out.fill = f.fill;
            out.fillPattern = f.fillPattern;
            out.fillBackground = f.fillBackground;
        }
        if (!f.font.color.isAuto())
            out.font.color = f.font.color;
        out.font.bold = out.font.bold || f.font.bold;
        out.font.italic = out.font.italic || f.font.italic;
        out.font.underline = out.font.underline || f.font.underline;
    }
    return out;
}

} // namespace sheet::render
