#include "page_layout.h"
#include "sheet/model/units.h"
#include <algorithm>
#include <cmath>
#include <functional>

namespace sheet::render {

namespace {

constexpr int kLastRow = 1048575;
constexpr int kLastCol = 16383;
// Sizes are compared with this slack, so that a row that fits to the
// rounding error of the sums still fits.
constexpr double kSlack = 1e-6;

constexpr size_t kMaxPagesPerSheet = 10000;

double finiteOrZero(double v)
{
    return std::isfinite(v) && v > 0 ? v : 0.0;
}

} // namespace

Axis::Axis(std::vector<double> sizes)
{
    starts_.resize(sizes.size() + 1);
    starts_[0] = 0;
    for (size_t i = 0; i < sizes.size(); ++i)
        starts_[i + 1] = starts_[i] + finiteOrZero(sizes[i]);
}

double Axis::offset(int i) const
{
    if (i <= 0)
        return 0;
    const int n = count();
    if (i > n)
        return starts_.back();
    return starts_[static_cast<size_t>(i)];
}

QPageSize paperOfCode(int code)
{
    // OOXML paperSize codes (those of the printer driver model) that have a
    // standard paper of their own.
    switch (code) {
    case 1: case 2: return QPageSize(QPageSize::Letter);
    case 3: return QPageSize(QPageSize::Tabloid);
    case 4: return QPageSize(QPageSize::Ledger);
    case 5: return QPageSize(QPageSize::Legal);
    case 6: return QPageSize(QPageSize::Statement);
    case 7: return QPageSize(QPageSize::Executive);
    case 8: return QPageSize(QPageSize::A3);
    case 9: case 10: return QPageSize(QPageSize::A4);
    case 11: return QPageSize(QPageSize::A5);
    case 12: return QPageSize(QPageSize::JisB4);
    case 13: return QPageSize(QPageSize::JisB5);
    case 14: return QPageSize(QPageSize::Folio);
    case 15: return QPageSize(QPageSize::Quarto);
    case 16: return QPageSize(QPageSize::Imperial10x14);
    case 17: return QPageSize(QPageSize::Tabloid);
    case 18: return QPageSize(QPageSize::Note);
    case 19: return QPageSize(QPageSize::Envelope9);
    case 20: return QPageSize(QPageSize::Envelope10);
    case 21: return QPageSize(QPageSize::Envelope11);
    case 22: return QPageSize(QPageSize::Envelope12);
    case 23: return QPageSize(QPageSize::Envelope14);
    case 27: return QPageSize(QPageSize::EnvelopeDL);
    case 28: return QPageSize(QPageSize::EnvelopeC5);
    case 29: return QPageSize(QPageSize::EnvelopeC3);
    case 30: return QPageSize(QPageSize::EnvelopeC4);
    case 31: return QPageSize(QPageSize::EnvelopeC6);
    case 32: return QPageSize(QPageSize::EnvelopeC65);
    case 33: return QPageSize(QPageSize::EnvelopeB4);
    case 34: return QPageSize(QPageSize::EnvelopeB5);
    case 35: return QPageSize(QPageSize::EnvelopeB6);
    case 36: return QPageSize(QPageSize::EnvelopeItalian);
    case 37: return QPageSize(QPageSize::EnvelopeMonarch);
    case 38: return QPageSize(QPageSize::EnvelopePersonal);
    case 66: return QPageSize(QPageSize::A2);
    case 70: return QPageSize(QPageSize::A6);
    default: return QPageSize(QPageSize::A4);
    }
}

QSizeF paperPointsOf(const QPageSize& paper)
{
    // Exact, from the size the paper is defined in (QPageSize rounds points).
    const QSizeF d = paper.definitionSize();
    switch (paper.definitionUnits()) {
    case QPageSize::Millimeter: return d * (kPointsPerInch / 25.4);
    case QPageSize::Inch: return d * kPointsPerInch;
    default: return paper.size(QPageSize::Point);
    }
}

double columnPoints(const Worksheet& ws, int col)
{
    if (ws.isColumnHidden(col))
        return 0;
    const double width = ws.colWidth(col);
    if (!(width > 0) || !std::isfinite(width))
        return 0;
    return columnWidthPoints(std::min(width, 255.0));
}

double rowPoints(const Worksheet& ws, int row)
{
    const Row* r = ws.rowAt(row);
    if (r && r->hidden)
        return 0;
    const double h = ws.rowHeight(row);
    return std::isfinite(h) && h > 0 ? std::min(h, 409.5) : 0.0;
}

std::optional<Range> usedRange(const Workbook& wb, const Worksheet& ws)
{
    std::optional<Range> used;
    auto add = [&](int r1, int c1, int r2, int c2) {
        r1 = std::clamp(r1, 0, kLastRow), r2 = std::clamp(r2, 0, kLastRow);
        c1 = std::clamp(c1, 0, kLastCol), c2 = std::clamp(c2, 0, kLastCol);
        if (r2 < r1 || c2 < c1)
            return;
        if (!used) {
            used = Range{r1, c1, r2, c2};
            return;
        }
        used->row1 = std::min(used->row1, r1);
        used->col1 = std::min(used->col1, c1);
        used->row2 = std::max(used->row2, r2);
        used->col2 = std::max(used->col2, c2);
    };
    auto shows = [&](const Cell& c) {
        if (!isEmpty(c.value))
            return true;
        if (c.format == 0)
            return false;
        const CellFormat& f = wb.format(c.format);
        return !f.fill.isAuto() || f.left.style != BorderStyle::None || f.right.style != BorderStyle::None ||
               f.top.style != BorderStyle::None || f.bottom.style != BorderStyle::None;
    };
    const auto& rows = ws.rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& cells = rows[static_cast<size_t>(r)].cells;
        int first = -1, last = -1;
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            if (shows(cells[static_cast<size_t>(c)])) {
                if (first < 0)
                    first = c;
                last = c;
            }
        if (first >= 0)
            add(r, first, r, last);
    }
    // Merges and charts that run off the sheet are damaged: they print as
    // far as the rest of the sheet goes, no further.
    auto onSheet = [](int r1, int c1, int r2, int c2) {
        return r1 >= 0 && c1 >= 0 && r1 <= r2 && c1 <= c2 && r2 <= kLastRow && c2 <= kLastCol;
    };
    for (const Range& m : ws.merges) {
        const Cell* c = ws.find(m.row1, m.col1);
        if (c && shows(*c) && onSheet(m.row1, m.col1, m.row2, m.col2))
            add(m.row1, m.col1, m.row2, m.col2);
    }
    for (const Chart& ch : ws.charts) {
        const Anchor& a = ch.anchor;
        // A chart ending at a cell's very corner does not reach into it.
        const int lastRow = std::max(a.toRowOffset > 0 ? a.to.row : a.to.row - 1, a.from.row);
        const int lastCol = std::max(a.toColOffset > 0 ? a.to.col : a.to.col - 1, a.from.col);
        if (onSheet(a.from.row, a.from.col, lastRow, lastCol))
            add(a.from.row, a.from.col, lastRow, lastCol);
    }
    return used;
}

namespace {

// A run of indices given to one page along an axis.
struct Run {
    int first;
    int last;
};

// Splits first .. last of `axis` into runs of at most `room` points (a single
// index larger than that gets a run of its own), breaking also before every
// index in `breaks`. `reserve(first)` is taken from the room of a run that
// starts at `first` (the repeated rows). Runs of no size (hidden indices
// only) are dropped unless nothing else is left.
std::vector<Run> split(const Axis& axis, int first, int last, double room, const std::vector<int>& breaks,
                       const std::function<double(int)>& reserve)
{
    std::vector<Run> runs;
    auto isBreak = [&](int i) { return std::binary_search(breaks.begin(), breaks.end(), i); };
    int i = first;
    while (i <= last) {
        const double avail = room - reserve(i);
        const int start = i;
        double used = 0;
        while (i <= last) {
            if (i > start && isBreak(i))
                break;
            const double s = axis.size(i);
            if (i > start && used + s > avail + kSlack)
                break;
            used += s;
            ++i;
        }
        if (used > 0)
            runs.push_back({start, i - 1});
    }
    return runs;
}

std::vector<int> sortedBreaks(const std::vector<int>& breaks)
{
    std::vector<int> b = breaks;
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return b;
}

} // namespace

void layoutSheet(const Workbook& wb, int sheetIndex, Layout& layout)
{
    if (sheetIndex < 0 || sheetIndex >= static_cast<int>(wb.sheets.size()))
        return;
    const Worksheet& ws = wb.sheet(sheetIndex);
    const PageSetup& ps = ws.pageSetup;

    // What to print.
    std::optional<Range> area = ps.printArea;
    const std::optional<Range> used = usedRange(wb, ws);
    if (area) {
        Range a = *area;
        a.row1 = std::clamp(a.row1, 0, kLastRow), a.row2 = std::clamp(a.row2, 0, kLastRow);
        a.col1 = std::clamp(a.col1, 0, kLastCol), a.col2 = std::clamp(a.col2, 0, kLastCol);
        if (a.row2 < a.row1 || a.col2 < a.col1) {
            area.reset();
        } else {
            // Whole rows or columns print only as far as the sheet is used.
            if (a.row2 == kLastRow)
                a.row2 = std::max(a.row1, used ? used->row2 : a.row1);
            if (a.col2 == kLastCol)
                a.col2 = std::max(a.col1, used ? used->col2 : a.col1);
            area = a;
        }
    }
    if (!area && used)  // no print area, or one that makes no sense: from A1 on
        area = Range{0, 0, used->row2, used->col2};
    if (!area)
        return;

    // Repeated rows, when they make sense.
    int repeatFirst = ps.repeatRowFirst, repeatLast = ps.repeatRowLast;
    if (repeatFirst < 0 || repeatLast < repeatFirst || repeatLast > kLastRow)
        repeatFirst = repeatLast = -1;

    SheetGeometry geo;
    geo.sheet = sheetIndex;
    geo.area = *area;
    {
        const int lastRow = std::max(area->row2, repeatLast);
        std::vector<double> heights(static_cast<size_t>(lastRow) + 1);
        for (int r = 0; r <= lastRow; ++r)
            heights[static_cast<size_t>(r)] = rowPoints(ws, r);
        geo.rows = Axis(std::move(heights));
        std::vector<double> widths(static_cast<size_t>(area->col2) + 1);
        for (int c = 0; c <= area->col2; ++c)
            widths[static_cast<size_t>(c)] = columnPoints(ws, c);
        geo.cols = Axis(std::move(widths));
    }
    const double repeatHeight = repeatFirst >= 0 ? geo.rows.span(repeatFirst, repeatLast) : 0.0;
    const int repeatUntil = ps.repeatRowUntil;
    auto repeatsAbove = [&](int firstRow) {
        return repeatFirst >= 0 && firstRow > repeatLast && (repeatUntil < 0 || firstRow <= repeatUntil);
    };

    // Paper and margins.
    const QPageSize paper = paperOfCode(ps.paperSize);
    QSizeF paperPoints = paperPointsOf(paper);
    if (ps.landscape)
        paperPoints.transpose();
    auto margin = [](double inches) {
        return std::isfinite(inches) && inches > 0 ? std::min(inches, 100.0) * kPointsPerInch : 0.0;
    };
    const double mL = margin(ps.marginLeft), mR = margin(ps.marginRight);
    const double mT = margin(ps.marginTop), mB = margin(ps.marginBottom);
    const double mH = margin(ps.marginHeader), mF = margin(ps.marginFooter);
    const double roomW = std::max(1.0, paperPoints.width() - mL - mR);
    // A header or footer keeps its size whatever the scale of the cells: the
    // band it takes between its own margin and the cells' margin is measured
    // at full size, so a page of cells printed smaller grows into what that
    // band would have been at that scale (spreadsheet programs print so; at
    // 85 % a footer 11 mm high lends the cells another 1.6 mm). Without a
    // header or footer the cells reach the margin.
    const bool hasHeader = !ps.header.isEmpty() || (ps.differentOddEven && !ps.evenHeader.isEmpty()) ||
                           (ps.differentFirst && !ps.firstHeader.isEmpty());
    const bool hasFooter = !ps.footer.isEmpty() || (ps.differentOddEven && !ps.evenFooter.isEmpty()) ||
                           (ps.differentFirst && !ps.firstFooter.isEmpty());
    auto cellsTop = [&](double scale) { return hasHeader && mT > mH ? mH + (mT - mH) * scale : mT; };
    auto cellsBottom = [&](double scale) {
        return paperPoints.height() - (hasFooter && mB > mF ? mF + (mB - mF) * scale : mB);
    };
    auto roomHeight = [&](double scale) { return std::max(1.0, cellsBottom(scale) - cellsTop(scale)); };

    const std::vector<int> rowBreaks = sortedBreaks(ws.rowBreaks);
    const std::vector<int> colBreaks = sortedBreaks(ws.colBreaks);
    auto rowRuns = [&](double scale) {
        return split(geo.rows, area->row1, area->row2, roomHeight(scale) / scale, rowBreaks,
                     [&](int first) { return repeatsAbove(first) ? repeatHeight : 0.0; });
    };
    auto colRuns = [&](double scale) {
        return split(geo.cols, area->col1, area->col2, roomW / scale, colBreaks, [](int) { return 0.0; });
    };

    // Scale: the sheet's percentage, or the largest whole percentage that fits.
    double scale = std::clamp(ps.scale, 10, 400) / 100.0;
    if (ps.fitToPage) {
        const int wide = std::max(0, ps.fitWidth), tall = std::max(0, ps.fitHeight);
        auto fits = [&](int percent) {
            const double s = percent / 100.0;
            return (wide == 0 || static_cast<int>(colRuns(s).size()) <= wide) &&
                   (tall == 0 || static_cast<int>(rowRuns(s).size()) <= tall);
        };
        int percent = 100;
        if (!fits(100)) {
            int lo = 10, hi = 100;  // fits(hi) is false; find the largest that fits
            if (!fits(lo)) {
                percent = lo;
            } else {
                while (hi - lo > 1) {
                    const int mid = (lo + hi) / 2;
                    (fits(mid) ? lo : hi) = mid;
                }
                percent = lo;
            }
        }
        scale = percent / 100.0;
    }

    std::vector<Run> rows = rowRuns(scale);
    std::vector<Run> cols = colRuns(scale);
    if (rows.empty() || cols.empty())
        return;
    // A sheet the size of the whole grid would give millions of pages: the
    // first ones are as many as anybody prints.
    if (cols.size() > kMaxPagesPerSheet)
        cols.resize(kMaxPagesPerSheet);
    if (rows.size() * cols.size() > kMaxPagesPerSheet)
        rows.resize(kMaxPagesPerSheet / cols.size());

    const int geometryIndex = static_cast<int>(layout.sheets.size());
    layout.sheets.push_back(std::move(geo));
    const SheetGeometry& g = layout.sheets.back();

    const int count = static_cast<int>(rows.size() * cols.size());
    int number = 0;
    auto addPage = [&](const Run& rr, const Run& cr) {
        Page p;
        p.sheet = sheetIndex;
        p.geometry = geometryIndex;
        p.number = ++number;
        p.count = count;
        p.paper = paper;
        p.landscape = ps.landscape;
        p.paperPoints = paperPoints;
        p.marginLeft = mL, p.marginRight = mR, p.marginTop = mT, p.marginBottom = mB;
        p.marginHeader = mH;
        p.marginFooter = mF;
        p.scale = scale;
        double y = 0;
        if (repeatsAbove(rr.first)) {
            p.rows.push_back({repeatFirst, repeatLast, 0});
            y = repeatHeight;
        }
        p.rows.push_back({rr.first, rr.last, y});
        p.cols.push_back({cr.first, cr.last, 0});
        p.cellsSize = QSizeF(g.cols.span(cr.first, cr.last), y + g.rows.span(rr.first, rr.last));
        const double usedW = p.cellsSize.width() * scale, usedH = p.cellsSize.height() * scale;
        const double top = cellsTop(scale);
        p.origin = QPointF(ps.centerHorizontally ? mL + std::max(0.0, roomW - usedW) / 2 : mL,
                           ps.centerVertically ? top + std::max(0.0, roomHeight(scale) - usedH) / 2 : top);
        const bool first = p.number == 1 && ps.differentFirst;
        const bool even = p.number % 2 == 0 && ps.differentOddEven;
        p.header = first ? ps.firstHeader : even ? ps.evenHeader : ps.header;
        p.footer = first ? ps.firstFooter : even ? ps.evenFooter : ps.footer;
        layout.pages.push_back(std::move(p));
    };
    if (ps.overThenDown) {
        for (const Run& rr : rows)
            for (const Run& cr : cols)
                addPage(rr, cr);
    } else {
        for (const Run& cr : cols)
            for (const Run& rr : rows)
                addPage(rr, cr);
    }
}

Layout layoutWorkbook(const Workbook& wb)
{
    Layout layout;
    for (int s = 0; s < static_cast<int>(wb.sheets.size()); ++s)
        if (!wb.sheet(s).hidden)
            layoutSheet(wb, s, layout);
    return layout;
}

} // namespace sheet::render
