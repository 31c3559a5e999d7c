// Compiling formulas (compiled.h): a recursive-descent parser from formula
// tokens to bytecode, and the compiled form's own checks. Precedence, from
// loosest to tightest, as spreadsheet programs have it:
//   comparisons (= <> < <= > >=), "&", "+ -", "* /", "^", "%", unary "- +".
// All binary operators are left-associative, and unary minus binds tighter
// than "^": -2^2 is 4, 2^3^2 is 64.
#include "compiled.h"
#include "lexer.h"
#include "functions.h"
#include "sheet/model/workbook.h"
#include <algorithm>

namespace sheet {

bool AreaOperand::resolve(int row, int col, Range& out) const
{
    // Whole columns span every row and whole rows every column, so only the open coordinates come
    // from the formula's position.
    int r1 = wholeCols ? 0 : row1.resolve(row);
    int r2 = wholeCols ? kMaxRows - 1 : row2.resolve(row);
    int c1 = wholeRows ? 0 : col1.resolve(col);
    int c2 = wholeRows ? kMaxCols - 1 : col2.resolve(col);
    // Reversed corners are put in order, so B5:A1 resolves like A1:B5.
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    // A relative area moved past the sheet's edge, such as three rows up from row 1, resolves to a
    // negative row and counts as off the sheet.
    if (r1 < 0 || c1 < 0 || r2 >= kMaxRows || c2 >= kMaxCols)
        return false;
    out = Range{r1, c1, r2, c2};
    return true;
}

bool CompiledFormula::matches(const QString& text, int row, int col, const Workbook& wb) const
{
    // A formula copied to another cell keeps its text but not its origin, so relative offsets
    // would be wrong and it must be recompiled.
    if (row != originRow || col != originCol || text != source)
        return false;
    // Each sheet the formula names must still have the index recorded at compile time. This also
    // covers a name that was missing then (-1) and exists now.
    for (const auto& [name, index] : sheetNames)
        if (wb.sheetIndex(name) != index)
            return false;
    return true;
}

namespace {

class Parser {
public:
    Parser(QStringView text, const Workbook& wb, CompiledFormula& out)
        : text_(text), wb_(wb), out_(out)
    {
        // Spaces carry no meaning to the parser, so they are dropped and every later peek sees
        // only meaningful tokens.
        for (const Token& t : tokenizeFormula(text))
            if (t.kind != TokenKind::Space)
                tokens_.push_back(t);
    }

    void run()
    {
        if (tokens_.empty()) {
            fail(ErrorValue::Name);
            return;
        }
        parseComparison();
        // Tokens left after a whole expression, as in "1 2", make the formula unreadable.
        if (!out_.failure && pos_ != tokens_.size())
            fail(ErrorValue::Name);
    }

private:
    const Token* peek() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }
    bool peekOperator(OperatorKind op) const
    {
        const Token* t = peek();
        return t && t->kind == TokenKind::Operator && t->op == op;
    }
    bool peekKind(TokenKind kind) const
    {
        const Token* t = peek();
        return t && t->kind == kind;
    }

    void fail(ErrorValue e)
    {
        if (!out_.failure)
            out_.failure = e;
    }

    // Tracks the stack depth the code reaches. "1+2" pushes to 1, then 2, and Add brings it back
    // to 1, so maxStack is 2.
    void put(OpCode op, int arg, int stackChange, int argc = 0)
    {
        out_.code.push_back(Instr{op, static_cast<uint8_t>(argc), arg});
        depth_ += stackChange;
        out_.maxStack = std::max(out_.maxStack, depth_);
    }

    template <class Next>
    void parseBinary(Next next, std::initializer_list<std::pair<OperatorKind, OpCode>> ops)
    {
        (this->*next)();
        // Repeats the operator and next operand, emitting each operator after its operands, which
        // makes "1-2-3" read as (1-2)-3.
        while (!out_.failure) {
            const Token* t = peek();
            if (!t || t->kind != TokenKind::Operator)
                return;
            // An operator this level does not own ends the level and is left for a looser one to
            // take.
            const auto it = std::find_if(ops.begin(), ops.end(), [&](const auto& p) { return p.first == t->op; });
            if (it == ops.end())
                return;
            ++pos_;
            (this->*next)();
            put(it->second, 0, -1);
        }
    }

    void parseComparison()
    {
        parseBinary(&Parser::parseConcat, {{OperatorKind::Eq, OpCode::Eq},
                                           {OperatorKind::Ne, OpCode::Ne},
                                           {OperatorKind::Lt, OpCode::Lt},
                                           {OperatorKind::Le, OpCode::Le},
                                           {OperatorKind::Gt, OpCode::Gt},
                                           {OperatorKind::Ge, OpCode::Ge}});
    }
    void parseConcat() { parseBinary(&Parser::parseAdditive, {{OperatorKind::Concat, OpCode::Concat}}); }
    void parseAdditive()
    {
        parseBinary(&Parser::parseMultiplicative, {{OperatorKind::Add, OpCode::Add}, {OperatorKind::Sub, OpCode::Sub}});
    }
    void parseMultiplicative()
    {
        parseBinary(&Parser::parsePower, {{OperatorKind::Mul, OpCode::Mul}, {OperatorKind::Div, OpCode::Div}});
    }
    void parsePower() { parseBinary(&Parser::parsePercent, {{OperatorKind::Pow, OpCode::Pow}}); }

    // Percent is a postfix operator that rewrites the top of the stack, so its stack change is
    // zero. "50%%" applies it twice.
    void parsePercent()
    {
        parseUnary();
        while (!out_.failure && peekOperator(OperatorKind::Percent)) {
            ++pos_;
            put(OpCode::Percent, 0, 0);
        }
    }

    // The counter rises with every unary operator and every parenthesis or argument nested below
    // it, because each of those reaches parseUnary again before the outer call returns.
    void parseUnary()
    {
        // Nesting is bounded so that a hostile formula cannot exhaust the stack.
        if (++nesting_ > kMaxNesting) {
            fail(ErrorValue::Name);
        } else if (peekOperator(OperatorKind::Sub)) {
            ++pos_;
            parseUnary();
            put(OpCode::Negate, 0, 0);
        } else if (peekOperator(OperatorKind::Add)) {
            ++pos_;
            parseUnary();  // unary plus changes nothing, not even a text
        } else {
            parsePrimary();
        }
        --nesting_;
    }

    void parsePrimary()
    {
        const Token* t = peek();
        if (!t) {
            fail(ErrorValue::Name);
            return;
        }
        ++pos_;
        switch (t->kind) {
        case TokenKind::Number:
            out_.numbers.push_back(t->number);
            put(OpCode::PushNumber, static_cast<int>(out_.numbers.size() - 1), 1);
            break;
        case TokenKind::String:
            out_.strings.push_back(tokenStringValue(text_, *t));
            put(OpCode::PushString, static_cast<int>(out_.strings.size() - 1), 1);
            break;
        case TokenKind::Bool: put(OpCode::PushBool, t->boolValue ? 1 : 0, 1); break;
        case TokenKind::Error: put(OpCode::PushError, static_cast<int>(t->error), 1); break;
        // An undefined name does not make the formula unreadable. It compiles to the value #NAME?,
        // so the rest of the formula still evaluates.
        case TokenKind::Name: put(OpCode::PushError, static_cast<int>(ErrorValue::Name), 1); break;
        case TokenKind::Reference: reference(*t); break;
        case TokenKind::Function: call(*t); break;
        // A parenthesised expression restarts at the loosest level, and it must be followed by
        // ")".
        case TokenKind::LParen:
            parseComparison();
            if (!out_.failure && !peekKind(TokenKind::RParen))
                fail(ErrorValue::Name);
            ++pos_;
            break;
        default: fail(ErrorValue::Name); break;
        }
    }

    RefCoord coord(int value, bool absolute, int origin) const
    {
        // A relative part keeps only the distance. Row 7 written in a formula at row 5 is stored
        // as 2, which resolves to row 8 when the code is evaluated at row 6.
        return RefCoord{absolute ? value : value - origin, absolute};
    }

    void reference(const Token& t)
    {
        int sheet = -1;
        if (t.sheetLength > 0) {
            const QString name = tokenSheetName(text_, t);
            // The name is recorded even when no sheet has it, so matches() sees a stale formula
            // once such a sheet is added.
            sheet = wb_.sheetIndex(name);
            out_.sheetNames.emplace_back(name, sheet);
            if (sheet < 0) {
                put(OpCode::PushError, static_cast<int>(ErrorValue::Ref), 1);
                return;
            }
        }
        if (!t.area) {
            out_.refs.push_back(CellOperand{sheet, coord(t.first.row, t.first.rowAbs, out_.originRow),
                                            coord(t.first.col, t.first.colAbs, out_.originCol)});
            put(OpCode::PushRef, static_cast<int>(out_.refs.size() - 1), 1);
            return;
        }
        AreaOperand a;
        a.sheet = sheet;
        // A column part of -1 means the area names whole rows, as in 3:5, and a row part of -1
        // means whole columns.
        a.wholeRows = t.first.col < 0;
        a.wholeCols = t.first.row < 0;
        a.row1 = coord(t.first.row, t.first.rowAbs, out_.originRow);
        a.row2 = coord(t.last.row, t.last.rowAbs, out_.originRow);
        a.col1 = coord(t.first.col, t.first.colAbs, out_.originCol);
        a.col2 = coord(t.last.col, t.last.colAbs, out_.originCol);
        out_.areas.push_back(a);
        put(OpCode::PushArea, static_cast<int>(out_.areas.size() - 1), 1);
    }

    void call(const Token& t)
    {
        const int id = findFunction(text_.mid(t.start, t.length));
        // The function token was followed by "(", which is skipped so the first argument comes
        // next.
        ++pos_;  // the "(" that made this a function token
        int argc = 0;
        if (peekKind(TokenKind::RParen)) {
            ++pos_;
        } else {
            for (;;) {
                // An empty argument, as in IF(A1,,2), pushes a missing value and still counts, so
                // that call has three arguments.
                if (peekKind(TokenKind::Separator) || peekKind(TokenKind::RParen))
                    put(OpCode::PushMissing, 0, 1);
                else
                    parseComparison();
                if (out_.failure)
                    return;
                ++argc;
                if (peekKind(TokenKind::Separator)) {
                    ++pos_;
                    continue;
                }
                if (peekKind(TokenKind::RParen)) {
                    ++pos_;
                    break;
                }
                fail(ErrorValue::Name);
                return;
            }
        }
        // The argument count must fit the instruction's 8-bit argc field.
        if (argc > 255) {
            fail(ErrorValue::Value);
            return;
        }
        // Only known functions are checked against their argument range. Unknown ones (id below 0)
        // compile and are left to evaluation.
        if (id >= 0 && (argc < functionAt(id).minArgs || argc > functionAt(id).maxArgs)) {
            fail(ErrorValue::Value);
            return;
        }
        // An unknown function is #NAME? when evaluated, like a name nobody defined.
        put(OpCode::Call, id, 1 - argc, argc);
    }

    static constexpr int kMaxNesting = 200;
    QStringView text_;
    const Workbook& wb_;
    CompiledFormula& out_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    int depth_ = 0;
    int nesting_ = 0;
};

} // namespace

std::shared_ptr<const CompiledFormula> compileFormula(const QString& formula, const Workbook& wb, int row, int col)
{
    auto out = std::make_shared<CompiledFormula>();
    out->source = formula;
    out->originRow = row;
    out->originCol = col;
    Parser(formula, wb, *out).run();
    // A failed parse may have left partial code, so the code is dropped and the compiled formula
    // carries only its failure value.
    if (out->failure) {
        out->code.clear();
        out->maxStack = 0;
    }
    return out;
}

} // namespace sheet
