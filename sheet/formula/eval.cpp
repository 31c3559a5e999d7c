/*
 * Runs a compiled formula's instruction list on a stack of operands and returns the single value
 * left at the end. It also supplies the conversions, cell reads and argument access that the
 * function implementations use through FunctionArgs. Areas stay on the stack as indices until an
 * operator needs one value; they are then reduced to the cell in the formula's own row or column.
 * Arithmetic, concatenation and comparison go through binary(), apart from a fast path for two
 * plain numbers. The Evaluator keeps its stack between calls and only grows it.
 */
#include "eval.h"
#include "lexer.h"
#include "functions.h"
#include "sheet/numfmt/value_text.h"
#include <algorithm>
#include <charconv>
#include <cmath>

namespace sheet {

namespace {

// Two numbers that differ only in their last few bits compare equal, so that
// 0.1 + 0.2 = 0.3 is TRUE as users expect.
bool nearlyEqual(double a, double b)
{
    // Catches equal infinities, whose difference is NaN and would fail the relative test below.
    if (a == b)
        return true;
    const double scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance is relative to the larger magnitude, 2^-48 ≈ 3.55e-15 of it: 0.1+0.2 gives
    // 0.30000000000000004, which is about 5.6e-17 from 0.3, well under 0.3 × 3.55e-15 ≈ 1.07e-15.
    return std::fabs(a - b) <= scale * 0x1p-48;
}

// A single value for an area used where one value is expected: the cell of
// the area in the formula's row (a one-column area) or column (a one-row area).
Value intersect(const EvalContext& ctx, int areaIndex)
{
    // resolve turns the relative bounds into absolute ones from the formula's cell; bounds that
    // cannot be resolved give #REF!.
    const AreaOperand& a = ctx.formula->areas[static_cast<size_t>(areaIndex)];
    Range r;
    if (!a.resolve(ctx.row, ctx.col, r))
        return ErrorValue::Ref;
    // A negative sheet index means the formula's own sheet.
    const int sheet = a.sheet < 0 ? ctx.sheet : a.sheet;
    if (r.row1 == r.row2 && r.col1 == r.col2)
        return readCell(*ctx.wb, sheet, r.row1, r.col1);
    // For B1:B10 used in row 4 this reads B4; in row 12 the row test fails and the result is
    // #VALUE!.
    if (r.col1 == r.col2 && ctx.row >= r.row1 && ctx.row <= r.row2)
        return readCell(*ctx.wb, sheet, ctx.row, r.col1);
    if (r.row1 == r.row2 && ctx.col >= r.col1 && ctx.col <= r.col2)
        return readCell(*ctx.wb, sheet, r.row1, ctx.col);
    // Reached for two-dimensional areas and for areas that miss the formula's row and column.
    return ErrorValue::Value;
}

// The operand's value, without copying unless an area must be reduced.
const Value& scalarOf(const EvalContext& ctx, const Operand& op, Value& scratch)
{
    // The returned reference points into the operand or into scratch, so it lives only as long as
    // whichever of the two it refers to.
    if (op.kind != Operand::Kind::Area)
        return op.value;
    scratch = intersect(ctx, op.area);
    return scratch;
}

// Trims the text and strips trailing percent signs, each one dividing by 100. It then takes one
// optional sign and requires that std::from_chars consume everything left. " -1.5e3 " gives -1500
// and "50%%" gives 0.005. On error, out is left unchanged.
std::optional<ErrorValue> parseNumber(QStringView text, double& out)
{
    text = text.trimmed();
    double scale = 1;
    while (text.endsWith(u'%')) {
        scale /= 100;
        text = text.chopped(1).trimmed();
    }
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.startsWith(u'-');
        text = text.mid(1);
    }
    char buf[64];
    // A second sign is rejected: from_chars would accept the '-' of "--5" and negate twice. Texts
    // of 64 or more characters do not fit the buffer and give #VALUE!.
    if (text.isEmpty() || text.size() >= static_cast<qsizetype>(sizeof buf) || text.startsWith(u'+') ||
        text.startsWith(u'-'))
        return ErrorValue::Value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Only ASCII reaches the buffer, so narrowing each code unit to char loses nothing.
        if (c > 127)
            return ErrorValue::Value;
        buf[i] = static_cast<char>(c);
    }
    const char* end = buf + text.size();
    double v = 0;
    const auto res = std::from_chars(buf, end, v);
    // Trailing characters ("12abc") and out-of-range magnitudes ("1e999", which std::from_chars
    // reports as an error) both give #VALUE!.
    if (res.ec != std::errc() || res.ptr != end)
        return ErrorValue::Value;
    // The sign is applied before the percent scale, so "-50%" gives -0.5.
    out = (negative ? -v : v) * scale;
    return std::nullopt;
}

// -1, 0 or 1 as spreadsheets order mixed values: numbers < texts < booleans;
// an empty value stands for 0, "" or FALSE against the other side.
int compareValues(const Value& a, const Value& b)
{
    // Empty values and errors both rank -1. binary() filters errors out first, so here -1 means
    // empty.
    auto rank = [](const Value& v) { return isNumber(v) ? 0 : isText(v) ? 1 : isBool(v) ? 2 : -1; };
    int ra = rank(a);
    int rb = rank(b);
    if (ra < 0 && rb < 0)
        return 0;
    // An empty side takes the other side's kind of zero: empty against 5 compares 0 with 5, empty
    // against "" is equal, and empty against TRUE compares FALSE with TRUE and gives -1.
    const Value zeroA = ra >= 0 ? Value{} : rb == 0 ? Value(0.0) : rb == 1 ? Value(QString()) : Value(false);
    const Value zeroB = rb >= 0 ? Value{} : ra == 0 ? Value(0.0) : ra == 1 ? Value(QString()) : Value(false);
    const Value& x = ra >= 0 ? a : zeroA;
    const Value& y = rb >= 0 ? b : zeroB;
    ra = rank(x);
    rb = rank(y);
    // Different kinds order by rank alone, so 5 < "a" and "a" < TRUE whatever their contents.
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ra) {
    case 0: {
        const double p = std::get<double>(x);
        const double q = std::get<double>(y);
        return nearlyEqual(p, q) ? 0 : (p < q ? -1 : 1);
    }
    case 1: {
        // Case is ignored, so "abc" = "ABC" is TRUE.
        const int c = std::get<QString>(x).compare(std::get<QString>(y), Qt::CaseInsensitive);
        return c == 0 ? 0 : (c < 0 ? -1 : 1);
    }
    // FALSE against TRUE gives 0 − 1 = -1.
    default: return static_cast<int>(std::get<bool>(x)) - static_cast<int>(std::get<bool>(y));
    }
}

// Only reached for Add through Pow, so the default branch is Pow.
Value arithmetic(OpCode op, double x, double y)
{
    switch (op) {
    case OpCode::Add: return numberResult(x + y);
    case OpCode::Sub: return numberResult(x - y);
    case OpCode::Mul: return numberResult(x * y);
    // -0.0 also equals 0 and gives #DIV/0!.
    case OpCode::Div: return y == 0 ? Value(ErrorValue::Div0) : numberResult(x / y);
    default: return powerOf(x, y);
    }
}

Value binary(OpCode op, const Value& a, const Value& b, const numfmt::Separators& separators)
{
    // Relies on Add..Pow being a contiguous run of opcodes.
    if (op >= OpCode::Add && op <= OpCode::Pow) {
        if (isNumber(a) && isNumber(b))
            return arithmetic(op, std::get<double>(a), std::get<double>(b));
        double x = 0;
        double y = 0;
        // An error value converts to itself, so a's error wins over b's; a text that does not
        // parse gives #VALUE!.
        if (auto e = toNumber(a, x))
            return *e;
        if (auto e = toNumber(b, y))
            return *e;
        return arithmetic(op, x, y);
    }
    // For "&" and the comparisons, the left side's error takes precedence.
    if (isError(a))
        return a;
    if (isError(b))
        return b;
    if (op == OpCode::Concat)
        return toText(a, separators) + toText(b, separators);
    const int c = compareValues(a, b);
    switch (op) {
    case OpCode::Eq: return c == 0;
    case OpCode::Ne: return c != 0;
    case OpCode::Lt: return c < 0;
    case OpCode::Le: return c <= 0;
    case OpCode::Gt: return c > 0;
    default: return c >= 0;
    }
}

} // namespace

// Other results pass through numberResult, so (-8)^(1/3), which std::pow makes NaN, becomes #NUM!.
Value powerOf(double base, double exponent)
{
    if (base == 0 && exponent == 0)
        return ErrorValue::Num;
    if (base == 0 && exponent < 0)
        return ErrorValue::Div0;
    return numberResult(std::pow(base, exponent));
}

std::optional<ErrorValue> toNumber(const Value& v, double& out)
{
    // Switches on the variant's alternatives in order: empty, number, text, boolean, then error.
    switch (v.index()) {
    case 0: out = 0; return std::nullopt;
    case 1: out = std::get<double>(v); return std::nullopt;
    // On a parse error, out keeps its previous value.
    case 2: return parseNumber(std::get<QString>(v), out);
    case 3: out = std::get<bool>(v) ? 1 : 0; return std::nullopt;
    default: return std::get<ErrorValue>(v);
    }
}

QString toText(const Value& v, const numfmt::Separators& separators)
{
    return numfmt::valueText(v, separators);
}

std::optional<ErrorValue> toBool(const Value& v, bool& out)
{
    switch (v.index()) {
    case 0: out = false; return std::nullopt;
    case 1: out = std::get<double>(v) != 0; return std::nullopt;
    case 2: {
        const QString& s = std::get<QString>(v);
        // Only "TRUE" and "FALSE" in any case are accepted; a text such as "1" gives #VALUE!.
        if (s.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
            out = true;
        else if (s.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
            out = false;
        else
            return ErrorValue::Value;
        return std::nullopt;
    }
    case 3: out = std::get<bool>(v); return std::nullopt;
    default: return std::get<ErrorValue>(v);
    }
}

namespace {

// Static values so that cellValue can return references instead of copies.
const Value kEmpty;
const Value kRefError = ErrorValue::Ref;

// The value of a cell without copying it; an empty value for a missing cell.
const Value& cellValue(const Workbook& wb, int sheet, int row, int col)
{
    // Coordinates that resolve off the grid, including negative ones from relative references,
    // read as #REF!, as do out-of-range sheet indices.
    if (sheet < 0 || sheet >= static_cast<int>(wb.sheets.size()) || row < 0 || col < 0 || row >= kMaxRows ||
        col >= kMaxCols)
        return kRefError;
    const Cell* c = wb.sheets[static_cast<size_t>(sheet)].find(row, col);
    return c ? c->value : kEmpty;
}

} // namespace

// Copies the value; cellValue's reference form is kept internal.
Value readCell(const Workbook& wb, int sheet, int row, int col)
{
    return cellValue(wb, sheet, row, col);
}

const Worksheet* FunctionArgs::sheetOf(int sheetIndex) const
{
    // A negative index means the formula's sheet; nullptr for an index out of range, which
    // forEachInArea turns into #REF!.
    const int s = sheetIndex < 0 ? ctx_.sheet : sheetIndex;
    if (s < 0 || s >= static_cast<int>(ctx_.wb->sheets.size()))
        return nullptr;
    return &ctx_.wb->sheets[static_cast<size_t>(s)];
}

Value FunctionArgs::scalar(int i) const
{
    // An index past count also reads as an empty value.
    if (isMissing(i))
        return {};
    Value scratch;
    return scalarOf(ctx_, args_[i], scratch);
}

std::optional<ErrorValue> FunctionArgs::numbers(double* out, int n) const
{
    // Only the first min(n, count) slots are written, so callers preset defaults, e.g. RATE's
    // guess of 0.1.
    const int last = std::min(n, count_);
    for (int i = 0; i < last; ++i) {
        const Operand& op = args_[i];
        if (op.kind == Operand::Kind::Missing)
            continue;
        // Area slots are excluded because their value field is not their content.
        if (const double* d = std::get_if<double>(&op.value); d && op.kind != Operand::Kind::Area) {
            out[i] = *d;
            continue;
        }
        Value scratch;
        // Stops at the first error; later slots stay as the caller set them.
        if (auto e = toNumber(scalarOf(ctx_, args_[i], scratch), out[i]))
            return e;
    }
    return std::nullopt;
}

Value Evaluator::evaluate(const CompiledFormula& f, const Workbook& wb, int sheet, int row, int col)
{
    if (f.failure)
        return *f.failure;
    // The stack only grows. maxStack bounds the depth the code reaches, so st stays valid through
    // the loop.
    if (stack_.size() < static_cast<size_t>(f.maxStack))
        stack_.resize(static_cast<size_t>(f.maxStack));
    // FunctionArgs keeps a reference to this context, so it must not outlive this call.
    const EvalContext ctx{&wb, &f, sheet, row, col, separators_};
    Operand* st = stack_.data();
    int sp = 0;
    Value scratchA;
    Value scratchB;
    for (const Instr& in : f.code) {
        switch (in.op) {
        case OpCode::PushNumber:
            st[sp].kind = Operand::Kind::Value;
            // Slots are reused from earlier evaluations, so every push sets kind; assignNumber
            // reuses a double already in the slot.
            assignNumber(st[sp++].value, f.numbers[static_cast<size_t>(in.arg)]);
            break;
        case OpCode::PushString:
            st[sp].kind = Operand::Kind::Value;
            st[sp++].value = f.strings[static_cast<size_t>(in.arg)];
            break;
        case OpCode::PushBool:
            st[sp].kind = Operand::Kind::Value;
            st[sp++].value = in.arg != 0;
            break;
        case OpCode::PushError:
            st[sp].kind = Operand::Kind::Value;
            st[sp++].value = static_cast<ErrorValue>(in.arg);
            break;
        case OpCode::PushRef: {
            const CellOperand& r = f.refs[static_cast<size_t>(in.arg)];
            // Relative row and column offsets resolve against the formula's cell.
            const int rr = r.row.resolve(row);
            const int cc = r.col.resolve(col);
            st[sp].kind = Operand::Kind::CellValue;
            // CellValue marks values read from cells, which aggregates skip when they are texts or
            // booleans.
            assignValue(st[sp++].value, cellValue(wb, r.sheet < 0 ? sheet : r.sheet, rr, cc));
            break;
        }
        case OpCode::PushArea:
            st[sp].kind = Operand::Kind::Area;
            // Only the area's index is stored; its cells are read when a function or an operator
            // needs them.
            st[sp++].area = in.arg;
            break;
        case OpCode::PushMissing:
            st[sp].kind = Operand::Kind::Missing;
            // Cleared so that a stale value from an earlier evaluation is not seen.
            st[sp++].value = Value{};
            break;
        case OpCode::Negate:
        case OpCode::Percent: {
            Operand& top = st[sp - 1];
            double x = 0;
            // An area is reduced first; the text "50" under Percent gives 0.5, and a conversion
            // error replaces the operand.
            const auto e = toNumber(scalarOf(ctx, top, scratchA), x);
            top.kind = Operand::Kind::Value;
            if (e)
                top.value = *e;
            else
                assignValue(top.value, numberResult(in.op == OpCode::Negate ? -x : x / 100));
            break;
        }
        case OpCode::Call: {
            // The arguments are the top argc slots, read in place. A negative function index gives
            // #NAME!.
            Operand* args = st + sp - in.argc;
            Value result = in.arg < 0 ? Value(ErrorValue::Name)
                                      : functionAt(in.arg).impl(FunctionArgs(ctx, args, in.argc));
            sp -= in.argc;
            // The result takes the first argument's slot, or the next free slot when argc is 0.
            st[sp].kind = Operand::Kind::Value;
            assignValue(st[sp++].value, std::move(result));
            break;
        }
        default: {
            Operand& a = st[sp - 2];
            const Operand& b = st[sp - 1];
            const double* x = std::get_if<double>(&a.value);
            const double* y = std::get_if<double>(&b.value);
            // An area slot may hold a stale double from earlier use, hence the kind checks.
            if (x && y && a.kind != Operand::Kind::Area && b.kind != Operand::Kind::Area && in.op >= OpCode::Add &&
                in.op <= OpCode::Mul) {
                // Two numbers added, subtracted or multiplied: no detour through Value.
                const double r = in.op == OpCode::Add ? *x + *y : in.op == OpCode::Sub ? *x - *y : *x * *y;
                // r − r is NaN for infinities and NaN, giving #NUM!; adding 0.0 turns -0 into 0,
                // as numberResult does.
                if (r - r == 0)
                    assignNumber(a.value, r + 0.0);
                else
                    a.value = ErrorValue::Num;
            } else {
                // Separate scratch values let both operands be reduced areas at once.
                assignValue(a.value, binary(in.op, scalarOf(ctx, a, scratchA), scalarOf(ctx, b, scratchB), separators_));
            }
            a.kind = Operand::Kind::Value;
            --sp;
            break;
        }
        }
    }
    // Exactly one operand must remain; any other count gives #VALUE!.
    if (sp != 1)
        return ErrorValue::Value;
    // A formula that is just an area yields the cell intersected with its own row or column.
    Value result = scalarOf(ctx, st[0], scratchA);
    if (isEmpty(result))
        return 0.0;  // a formula showing an empty cell shows 0
    return result;
}

Value evaluateFormula(const Workbook& wb, int sheet, int row, int col, const QString& formula,
                      numfmt::Separators separators)
{
    // Compiles on every call, and the new Evaluator allocates its own stack.
    const auto compiled = compileFormula(formula, wb, row, col);
    Evaluator evaluator(separators);
    return evaluator.evaluate(*compiled, wb, sheet, row, col);
}

} // namespace sheet
