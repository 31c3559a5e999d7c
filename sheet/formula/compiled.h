#pragma once
// A formula turned into compact bytecode for a small stack machine. It is made
// once per formula (kept in Cell::compiled) and evaluated on every
// recalculation without touching the formula text again.
//
// References are stored the way they were written: an absolute part holds the
// row or column itself, a relative part the distance from the cell the formula
// was compiled for. Evaluating the same bytecode at another cell therefore
// behaves like a copy of the formula there (what a conditional format over a
// range needs).
#include "sheet/model/cell_ref.h"
#include "sheet/model/value.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sheet {

class Workbook;

enum class OpCode : uint8_t {
    PushNumber,   // arg: index into numbers
    PushString,   // arg: index into strings
    PushBool,     // arg: 0 or 1
    PushError,    // arg: ErrorValue
    PushRef,      // arg: index into refs (a single cell)
    PushArea,     // arg: index into areas
    PushMissing,  // an empty function argument
    Negate,
    Percent,
    Add,
    Sub,
    Mul,
    Div,
    Pow,
    Concat,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    Call,  // arg: function id, argc: number of arguments on the stack
};

struct Instr {
    OpCode op;
    uint8_t argc = 0;
    int32_t arg = 0;
};

// One row or column coordinate: absolute, or relative to the formula's cell.
struct RefCoord {
    int value = 0;  // absolute index, or the offset from the formula's cell
    bool absolute = false;
    int resolve(int origin) const { return absolute ? value : origin + value; }
};

struct CellOperand {
    int sheet = -1;  // sheet index; -1 = the formula's own sheet
    RefCoord row, col;
};

// An area; whole rows leave the columns open and whole columns the rows.
struct AreaOperand {
    int sheet = -1;
    RefCoord row1, col1, row2, col2;
    bool wholeRows = false;
    bool wholeCols = false;
    // The rectangle for a formula at (row, col); false when it falls off the sheet.
    bool resolve(int row, int col, Range& out) const;
};

struct CompiledFormula {
    QString source;        // the text this was compiled from
    int originRow = 0;     // the cell it was compiled for
    int originCol = 0;
    std::optional<ErrorValue> failure;  // the formula could not be read: its value
    std::vector<Instr> code;
    std::vector<double> numbers;
    std::vector<QString> strings;
    std::vector<CellOperand> refs;
    std::vector<AreaOperand> areas;
    int maxStack = 0;
    // The sheet names the formula mentions and the index each had (-1: none
    // such), so a compiled formula moved to another workbook, or outliving a
    // renamed sheet, is noticed as stale.
    std::vector<std::pair<QString, int>> sheetNames;

    // Whether this was compiled from `text` for the cell (row, col) of a
    // workbook whose sheets are named as in `wb`.
    bool matches(const QString& text, int row, int col, const Workbook& wb) const;
};

// Compiles `formula` (with or without a leading "=") for the cell (row, col).
// Sheet names are looked up in `wb`; a missing sheet becomes #REF!. Never
// throws: an unreadable formula yields a CompiledFormula whose `failure` holds
// #NAME? (bad syntax) or #VALUE! (a known function with a wrong number of
// arguments).
std::shared_ptr<const CompiledFormula> compileFormula(const QString& formula, const Workbook& wb, int row, int col);

} // namespace sheet
