#pragma once
// The conditional formats of one sheet, applied cell by cell as the painter
// asks. Each rule's formula is compiled once, for the top-left cell of its
// range, and evaluated at a cell as its copy there would be (relative
// references move, absolute ones stay). A rule holds when its formula gives a
// number other than zero or TRUE; errors and texts do not hold. Of the rules
// that hold, the first one listed wins where they set the same thing.
#include "sheet/model/cell_format.h"
#include "sheet/formula/compiled.h"
#include "sheet/formula/eval.h"
#include "sheet/model/workbook.h"
#include <memory>
#include <vector>

namespace sheet::render {

class ConditionalFormats {
public:
    ConditionalFormats(const Workbook& wb, int sheet);

    bool isEmpty() const { return rules_.empty(); }
    // `base` with the fill and the font changes of the rules that hold at
    // (row, col): a fill that is set, a font colour that is set, and bold,
    // italic and underline switched on.
    CellFormat apply(const CellFormat& base, int row, int col) const;

private:
    struct Rule {
        Range range;
        std::shared_ptr<const CompiledFormula> formula;
        int format = 0;
    };
    const Workbook& wb_;
    int sheet_;
    std::vector<Rule> rules_;
    mutable Evaluator evaluator_;
};

} // namespace sheet::render
