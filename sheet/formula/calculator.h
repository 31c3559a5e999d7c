#pragma once
// Recalculation of a whole workbook in dependency order.
//
// The constructor (and rebuild()) compiles every formula once, keeping the
// result in Cell::compiled, and works out the order in which formulas must be
// evaluated. recalculate() then evaluates them in that order and stores each
// result as its cell's value, which is where callers read results. Writing
// constants into cells needs no rebuild; adding, removing or moving formulas
// (or sheets) does.
//
// Cells that depend on themselves, directly or through others, are iterated
// when the workbook's calculation settings allow it (up to iterateCount
// passes, until no value moves by iterateDelta or more) and are #REF!
// otherwise, as a circular reference has no value of its own.
#include "eval.h"
#include "sheet/model/workbook.h"
#include <memory>
#include <vector>

namespace sheet {

class Calculator {
public:
    // `separators`: how formulas write numbers as text ("&", TEXT).
    explicit Calculator(Workbook& wb, numfmt::Separators separators = numfmt::kBrazilianSeparators);

    // Compiles formulas that are new or changed and recomputes the order.
    void rebuild();
    // Evaluates every formula; never throws, failures become error values.
    void recalculate();

    int formulaCount() const { return static_cast<int>(steps_.size()); }
    // Whether the last rebuild found formulas that depend on themselves.
    bool hasCycles() const { return !cycles_.empty(); }

private:
    struct Step {
        int sheet;
        int row;
        int col;
        std::shared_ptr<const CompiledFormula> formula;
    };
    struct Cycle {
        int begin;  // steps_[begin, end) depend on each other
        int end;
    };

    Cell* cellOf(const Step& s);
    void evaluateCycle(const Cycle& cycle);

    Workbook& wb_;
    std::vector<Step> steps_;    // in evaluation order; the members of a cycle together
    std::vector<Cycle> cycles_;  // by position in steps_
    Evaluator evaluator_;
};

// Builds a Calculator and recalculates once. Compiled formulas are kept in the
// cells, so a repeated call only redoes the ordering.
void recalculate(Workbook& wb, numfmt::Separators separators = numfmt::kBrazilianSeparators);

} // namespace sheet
