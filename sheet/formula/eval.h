#pragma once
// Evaluation of compiled formulas, and the argument access that the
// spreadsheet functions use.
#include "compiled.h"
#include "sheet/model/value.h"
#include "sheet/model/workbook.h"
#include "sheet/numfmt/separators.h"
#include <optional>
#include <vector>

namespace sheet {

// A stack slot: a value, a value read from a cell, an area, or an empty argument.
struct Operand {
    enum class Kind : uint8_t { Value, CellValue, Area, Missing };
    Kind kind = Kind::Value;
    int area = -1;  // index into CompiledFormula::areas for Kind::Area
    Value value;
};

// Where a formula is being evaluated.
struct EvalContext {
    const Workbook* wb = nullptr;
    const CompiledFormula* formula = nullptr;
    int sheet = 0;
    int row = 0;
    int col = 0;
    // How numbers become text ("&", TEXT).
    numfmt::Separators separators = numfmt::kBrazilianSeparators;
};

// Conversions as spreadsheet arithmetic does them: empty is 0, TRUE is 1, a
// text is read as a number ("2", " 1.5e3 ", "50%") or is #VALUE!.
std::optional<ErrorValue> toNumber(const Value& v, double& out);
// Conversion to text for "&": numbers as General writes them (up to 15
// significant digits) with the given separators.
QString toText(const Value& v, const numfmt::Separators& separators);
// A condition: a number is true when not 0; "TRUE"/"FALSE" texts; else #VALUE!.
std::optional<ErrorValue> toBool(const Value& v, bool& out);
// base^exponent as "^" and POWER give it: 0^0 is #NUM!, 0 to a negative power #DIV/0!.
Value powerOf(double base, double exponent);
// A numeric result: a number that is not finite becomes #NUM!, and -0 is 0.
inline Value numberResult(double v)
{
    return (v - v == 0) ? Value(v + 0.0) : Value(ErrorValue::Num);
}

// Assignments that skip the variant's generic machinery in the common case of
// a number replacing a number (the hot path of a recalculation).
inline void assignNumber(Value& v, double x)
{
    if (double* p = std::get_if<double>(&v))
        *p = x;
    else
        v = x;
}
inline void assignValue(Value& dst, const Value& src)
{
    if (const double* s = std::get_if<double>(&src))
        assignNumber(dst, *s);
    else
        dst = src;
}
inline void assignValue(Value& dst, Value&& src)
{
    if (const double* s = std::get_if<double>(&src))
        assignNumber(dst, *s);
    else
        dst = std::move(src);
}

// The arguments of one function call.
class FunctionArgs {
public:
    FunctionArgs(const EvalContext& ctx, Operand* args, int count) : ctx_(ctx), args_(args), count_(count) {}

    int count() const { return count_; }
    // The separators numbers are written with when they become text.
    const numfmt::Separators& separators() const { return ctx_.separators; }
    bool isMissing(int i) const { return i >= count_ || args_[i].kind == Operand::Kind::Missing; }
    // The argument as one value (an area is reduced by implicit intersection).
    Value scalar(int i) const;
    // The first `n` arguments as numbers; missing ones keep what `out` holds.
    // Returns the first error met.
    std::optional<ErrorValue> numbers(double* out, int n) const;

    // Visits every value of every argument, cells of areas included (empty
    // cells are skipped, an empty argument counts as the number 0). `fromCell`
    // tells values read from cells, which aggregates treat differently from
    // values written in the formula. `f` returns an error to stop.
    template <class F>
    std::optional<ErrorValue> forEachValue(F&& f) const;

private:
    template <class F>
    std::optional<ErrorValue> forEachInArea(int area, F& f) const;
    const Worksheet* sheetOf(int sheetIndex) const;

    const EvalContext& ctx_;
    Operand* args_;
    int count_;
};

// Evaluates compiled formulas; keeps its stack between calls so a
// recalculation allocates nothing.
class Evaluator {
public:
    explicit Evaluator(numfmt::Separators separators = numfmt::kBrazilianSeparators) : separators_(separators) {}
    Value evaluate(const CompiledFormula& f, const Workbook& wb, int sheet, int row, int col);

private:
    std::vector<Operand> stack_;
    numfmt::Separators separators_;
};

// Reads one cell's value; #REF! when the sheet index is out of range.
Value readCell(const Workbook& wb, int sheet, int row, int col);

// One-off evaluation of a formula text as if it were in cell (row, col) of sheet `sheet`.
Value evaluateFormula(const Workbook& wb, int sheet, int row, int col, const QString& formula,
                      numfmt::Separators separators = numfmt::kBrazilianSeparators);

template <class F>
std::optional<ErrorValue> FunctionArgs::forEachInArea(int area, F& f) const
{
    const AreaOperand& a = ctx_.formula->areas[static_cast<size_t>(area)];
    Range r;
    const Worksheet* ws = sheetOf(a.sheet);
    if (!ws || !a.resolve(ctx_.row, ctx_.col, r))
        return ErrorValue::Ref;
    const auto& rows = ws->rows();
    const int lastRow = std::min(r.row2, static_cast<int>(rows.size()) - 1);
    for (int row = r.row1; row <= lastRow; ++row) {
        const auto& cells = rows[static_cast<size_t>(row)].cells;
        const int lastCol = std::min(r.col2, static_cast<int>(cells.size()) - 1);
        for (int col = r.col1; col <= lastCol; ++col) {
            const Value& v = cells[static_cast<size_t>(col)].value;
            if (isEmpty(v))
                continue;
            if (auto e = f(v, true))
                return e;
        }
    }
    return std::nullopt;
}

template <class F>
std::optional<ErrorValue> FunctionArgs::forEachValue(F&& f) const
{
    for (int i = 0; i < count_; ++i) {
        const Operand& op = args_[i];
        std::optional<ErrorValue> e;
        switch (op.kind) {
        case Operand::Kind::Area: e = forEachInArea(op.area, f); break;
        case Operand::Kind::Missing: e = f(Value(0.0), false); break;
        case Operand::Kind::CellValue:
            if (!isEmpty(op.value))
                e = f(op.value, true);
            break;
        case Operand::Kind::Value: e = f(op.value, false); break;
        }
        if (e)
            return e;
    }
    return std::nullopt;
}

} // namespace sheet
