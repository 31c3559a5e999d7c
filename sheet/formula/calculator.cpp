/*
 * Recalculates a workbook by compiling each formula cell and linking it to the formula cells it
 * reads, through single references and every formula cell inside its areas. It groups those links
 * into strongly connected components to get a flat list of steps, with each dependency before its
 * reader. recalculate() walks that list in one pass. Runs of steps that read each other are marked
 * as cycles and handed to evaluateCycle(), which iterates them or sets them to #REF! according to
 * the workbook's calculation settings.
 */
#include "calculator.h"
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace sheet {

namespace {

quint64 cellKey(int sheet, int row, int col)
{
    // Packs sheet, row and column into one map key. Keys stay distinct while the column fits in 20
    // bits and the row in 28.
    return (static_cast<quint64>(sheet) << 48) | (static_cast<quint64>(row) << 20) | static_cast<quint64>(col);
}

// Strongly connected components of a graph whose edges run from a formula to
// the formulas it reads, found with Tarjan's algorithm (without recursion, so
// a long chain of formulas cannot exhaust the stack). Components come out
// with everything a component reads before it: the evaluation order.
class Components {
public:
    // Every unvisited node starts its own search, so components unreachable from node 0 are found
    // too.
    explicit Components(const std::vector<std::vector<int>>& edges) : edges_(edges)
    {
        const size_t n = edges.size();
        index_.assign(n, -1);
        low_.assign(n, 0);
        onStack_.assign(n, false);
        for (int v = 0; v < static_cast<int>(n); ++v)
            if (index_[static_cast<size_t>(v)] < 0)
                visit(v);
    }

    std::vector<std::vector<int>> result;

private:
    void visit(int root)
    {
        // Each frame holds a node and the position of the next edge to follow, which stands in for
        // the call stack of the recursive algorithm.
        std::vector<std::pair<int, size_t>> calls{{root, 0}};
        open(root);
        while (!calls.empty()) {
            // This reference is used only before a push. The emplace_back below may reallocate
            // `calls`, and the loop then continues, so the stale reference is not read.
            auto& [v, next] = calls.back();
            const auto& out = edges_[static_cast<size_t>(v)];
            if (next < out.size()) {
                const int w = out[next++];
                if (index_[static_cast<size_t>(w)] < 0) {
                    open(w);
                    calls.emplace_back(w, 0);
                } else if (onStack_[static_cast<size_t>(w)]) {
                    low_[static_cast<size_t>(v)] = std::min(low_[static_cast<size_t>(v)], index_[static_cast<size_t>(w)]);
                }
                continue;
            }
            const int done = v;
            calls.pop_back();
            // A finished child passes its low link up to its parent, as the return of a recursive
            // call would.
            if (!calls.empty()) {
                const int parent = calls.back().first;
                low_[static_cast<size_t>(parent)] = std::min(low_[static_cast<size_t>(parent)], low_[static_cast<size_t>(done)]);
            }
            // The node is the root of its component, so everything above it on the stack is the
            // component. Because it finishes only after every component it reads, `result` lists
            // readers after what they read.
            if (low_[static_cast<size_t>(done)] == index_[static_cast<size_t>(done)]) {
                std::vector<int> component;
                int w;
                do {
                    w = stack_.back();
                    stack_.pop_back();
                    onStack_[static_cast<size_t>(w)] = false;
                    component.push_back(w);
                } while (w != done);
                result.push_back(std::move(component));
            }
        }
    }

    void open(int v)
    {
        index_[static_cast<size_t>(v)] = low_[static_cast<size_t>(v)] = counter_++;
        stack_.push_back(v);
        onStack_[static_cast<size_t>(v)] = true;
    }

    const std::vector<std::vector<int>>& edges_;
    std::vector<int> index_, low_, stack_;
    std::vector<bool> onStack_;
    int counter_ = 0;
};

// How far a value moved in one pass of an iteration.
double change(const Value& before, const Value& after)
{
    // Numbers compare by distance, so 1.5 then 1.25 is 0.25.
    if (isNumber(before) && isNumber(after))
        return std::fabs(std::get<double>(after) - std::get<double>(before));
    // Any other change counts as infinite, so a text or error that keeps changing never ends the
    // passes early.
    return before == after ? 0.0 : HUGE_VAL;
}

} // namespace

Calculator::Calculator(Workbook& wb, numfmt::Separators separators) : wb_(wb), evaluator_(separators)
{
    rebuild();
}

void Calculator::rebuild()
{
    steps_.clear();
    cycles_.clear();

    // Every formula cell, compiled unless it already is for this text and place.
    std::vector<Step> nodes;
    // Maps a packed position to its node, so that edges lead only to cells that hold formulas.
    std::unordered_map<quint64, int> nodeAt;
    for (int s = 0; s < static_cast<int>(wb_.sheets.size()); ++s) {
        const auto& rows = wb_.sheets[static_cast<size_t>(s)].rows();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const auto& cells = rows[static_cast<size_t>(r)].cells;
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                const Cell& cell = cells[static_cast<size_t>(c)];
                if (!cell.hasFormula())
                    continue;
                // Reuses the cell's compiled form when text, position and sheet names still match,
                // so a rebuild after a constant changes compiles nothing again.
                if (!cell.compiled || !cell.compiled->matches(cell.formula, r, c, wb_))
                    cell.compiled = compileFormula(cell.formula, wb_, r, c);
                nodeAt.emplace(cellKey(s, r, c), static_cast<int>(nodes.size()));
                nodes.push_back(Step{s, r, c, cell.compiled});
            }
        }
    }

    // Edges from each formula to the formulas it reads.
    std::vector<std::vector<int>> edges(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Step& n = nodes[i];
        auto link = [&](int sheet, int row, int col) {
            const auto it = nodeAt.find(cellKey(sheet, row, col));
            if (it != nodeAt.end())
                edges[i].push_back(it->second);
        };
        for (const CellOperand& ref : n.formula->refs) {
            const int row = ref.row.resolve(n.row);
            const int col = ref.col.resolve(n.col);
            // A relative reference that falls off the sheet, such as one row up from row 0, gives
            // a negative index and no edge.
            if (row >= 0 && col >= 0)
                link(ref.sheet < 0 ? n.sheet : ref.sheet, row, col);
        }
        for (const AreaOperand& area : n.formula->areas) {
            Range r;
            const int sheet = area.sheet < 0 ? n.sheet : area.sheet;
            // Areas are clipped to the rows and cells that exist, so a whole-column reference
            // walks only the filled part of the sheet.
            if (sheet >= static_cast<int>(wb_.sheets.size()) || !area.resolve(n.row, n.col, r))
                continue;
            const auto& rows = wb_.sheets[static_cast<size_t>(sheet)].rows();
            const int lastRow = std::min(r.row2, static_cast<int>(rows.size()) - 1);
            for (int row = r.row1; row <= lastRow; ++row) {
                const auto& cells = rows[static_cast<size_t>(row)].cells;
                const int lastCol = std::min(r.col2, static_cast<int>(cells.size()) - 1);
                for (int col = r.col1; col <= lastCol; ++col)
                    if (cells[static_cast<size_t>(col)].hasFormula())
                        link(sheet, row, col);
            }
        }
    }

    const Components components(edges);
    steps_.reserve(nodes.size());
    for (std::vector<int> component : components.result) {
        const int node = component.front();
        const auto& out = edges[static_cast<size_t>(node)];
        // A single node is a cycle only if it reads itself, for example A1 holding =A1+1.
        const bool cyclic = component.size() > 1 || std::find(out.begin(), out.end(), node) != out.end();
        if (cyclic) {
            // Nodes were numbered in sheet, row and column order, so sorting indices orders the
            // cycle by position.
            std::sort(component.begin(), component.end());  // by position, so passes are repeatable
            cycles_.push_back(Cycle{static_cast<int>(steps_.size()),
                                    static_cast<int>(steps_.size() + component.size())});
        }
        for (int v : component)
            steps_.push_back(std::move(nodes[static_cast<size_t>(v)]));
    }
}

Cell* Calculator::cellOf(const Step& s)
{
    if (s.sheet >= static_cast<int>(wb_.sheets.size()))
        return nullptr;
    auto& rows = wb_.sheets[static_cast<size_t>(s.sheet)].rows();
    if (s.row >= static_cast<int>(rows.size()))
        return nullptr;
    auto& cells = rows[static_cast<size_t>(s.row)].cells;
    if (s.col >= static_cast<int>(cells.size()))
        return nullptr;
    return &cells[static_cast<size_t>(s.col)];
}

void Calculator::recalculate()
{
    size_t nextCycle = 0;
    for (int i = 0; i < static_cast<int>(steps_.size()); ++i) {
        // cycles_ is ordered by begin, so one cursor meets each cycle in turn. Setting i to end-1
        // makes the loop's ++i land just after the cycle.
        if (nextCycle < cycles_.size() && cycles_[nextCycle].begin == i) {
            evaluateCycle(cycles_[nextCycle]);
            i = cycles_[nextCycle].end - 1;
            ++nextCycle;
            continue;
        }
        const Step& s = steps_[static_cast<size_t>(i)];
        if (Cell* c = cellOf(s))
            assignValue(c->value, evaluator_.evaluate(*s.formula, wb_, s.sheet, s.row, s.col));
    }
}

void Calculator::evaluateCycle(const Cycle& cycle)
{
    // Without iteration a circular reference has no value, so every member becomes #REF!.
    if (!wb_.calc.iterate) {
        for (int i = cycle.begin; i < cycle.end; ++i)
            if (Cell* c = cellOf(steps_[static_cast<size_t>(i)]))
                c->value = ErrorValue::Ref;
        return;
    }
    // Passes start from the values the cells hold, as iterative calculation does.
    const int passes = std::max(1, wb_.calc.iterateCount);
    for (int pass = 0; pass < passes; ++pass) {
        double largest = 0;
        for (int i = cycle.begin; i < cycle.end; ++i) {
            const Step& s = steps_[static_cast<size_t>(i)];
            Cell* c = cellOf(s);
            if (!c)
                continue;
            Value v = evaluator_.evaluate(*s.formula, wb_, s.sheet, s.row, s.col);
            largest = std::max(largest, change(c->value, v));
            c->value = std::move(v);
        }
        // Stops once the largest move in a pass is under the delta. With delta 0.001, a pass where
        // values move by 0.0004 at most is the last.
        if (largest < wb_.calc.iterateDelta)
            break;
    }
}

void recalculate(Workbook& wb, numfmt::Separators separators)
{
    Calculator(wb, separators).recalculate();
}

} // namespace sheet
