#include "page_painter.h"
#include "cell_text.h"
#include "chart_painter.h"
#include "colors.h"
#include "conditional_formats.h"
#include "sheet/model/units.h"
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

namespace sheet::render {

namespace {

// Room between a cell's edges and its text, in points (measured on
// LibreOffice's printing of the same cells).
constexpr double kPadX = 1.0;
constexpr double kPadTop = 1.25;
constexpr double kPadBottom = 0.75;
constexpr double kSlack = 1e-6;
// How far a border reaches past its cell edge: half a thick line, or the
// outer line of a double one.
constexpr double kBorderReach = 1.125;

FontSpec fontSpec(const Font& f)
{
    return FontSpec{f.name, f.size > 0 && std::isfinite(f.size) ? std::min(f.size, 409.0) : 11.0, f.bold, f.italic,
                    f.underline, false};
}

double borderWidth(BorderStyle s)
{
    switch (s) {
    case BorderStyle::None: return 0;
    case BorderStyle::Hair: return 0.25;
    case BorderStyle::Thin:
    case BorderStyle::Dashed:
    case BorderStyle::Dotted:
    case BorderStyle::DashDot:
    case BorderStyle::DashDotDot: return 0.75;
    case BorderStyle::Medium:
    case BorderStyle::MediumDashed:
    case BorderStyle::MediumDashDot:
    case BorderStyle::MediumDashDotDot:
    case BorderStyle::SlantDashDot: return 1.5;
    case BorderStyle::Thick: return 2.25;
    case BorderStyle::Double: return 0.75;
    }
    return 0.75;
}

QPen borderPen(BorderStyle s, const QColor& color)
{
    QPen pen(color, borderWidth(s));
    pen.setCapStyle(Qt::FlatCap);
    // Dash patterns in units of the pen width, as the line styles look at
    // their own widths.
    auto dashes = [&](QList<qreal> pattern) {
        const double w = std::max(0.25, borderWidth(s));
        for (qreal& v : pattern)
            v /= w;
        pen.setDashPattern(pattern);
    };
    switch (s) {
    case BorderStyle::Dashed: dashes({2.25, 0.75}); break;
    case BorderStyle::Dotted: dashes({0.75, 0.75}); break;
    case BorderStyle::Hair: dashes({0.75, 0.75}); break;
    case BorderStyle::DashDot: dashes({6.75, 2.25, 2.25, 2.25}); break;
    case BorderStyle::DashDotDot: dashes({6.75, 2.25, 2.25, 2.25, 2.25, 2.25}); break;
    case BorderStyle::MediumDashed: dashes({6.75, 2.25}); break;
    case BorderStyle::MediumDashDot: dashes({6.75, 2.25, 2.25, 2.25}); break;
    case BorderStyle::MediumDashDotDot: dashes({6.75, 2.25, 2.25, 2.25, 2.25, 2.25}); break;
    case BorderStyle::SlantDashDot: dashes({8.25, 1.5, 3.0, 1.5}); break;
    default: break;
    }
    return pen;
}

Qt::BrushStyle brushOf(FillPattern p)
{
    switch (p) {
    case FillPattern::Solid: return Qt::SolidPattern;
    case FillPattern::DarkGray: return Qt::Dense2Pattern;
    case FillPattern::MediumGray: return Qt::Dense4Pattern;
    case FillPattern::LightGray: return Qt::Dense5Pattern;
    case FillPattern::Gray125: return Qt::Dense6Pattern;
    case FillPattern::Gray0625: return Qt::Dense7Pattern;
    case FillPattern::DarkHorizontal:
    case FillPattern::LightHorizontal: return Qt::HorPattern;
    case FillPattern::DarkVertical:
    case FillPattern::LightVertical: return Qt::VerPattern;
    case FillPattern::DarkDown:
    case FillPattern::LightDown: return Qt::FDiagPattern;
    case FillPattern::DarkUp:
    case FillPattern::LightUp: return Qt::BDiagPattern;
    case FillPattern::DarkGrid:
    case FillPattern::LightGrid: return Qt::CrossPattern;
    case FillPattern::DarkTrellis:
    case FillPattern::LightTrellis: return Qt::DiagCrossPattern;
    case FillPattern::None: return Qt::NoBrush;
    }
    return Qt::SolidPattern;
}

// Line breaks take no room on a line that does not wrap; the fill and the
// blanks keep their places.
void withoutLineBreaks(numfmt::Result& r)
{
    for (int i = static_cast<int>(r.text.size()) - 1; i >= 0; --i) {
        if (r.text[i] != u'\n' && r.text[i] != u'\r')
            continue;
        r.text.remove(i, 1);
        if (r.fillPosition > i)
            --r.fillPosition;
        for (numfmt::Space& sp : r.spaces)
            if (sp.position > i)
                --sp.position;
    }
}

// Alignments that spread text over the cell's width or height, and wrap it.
bool spreads(HAlign h)
{
    return h == HAlign::Justify || h == HAlign::Distributed;
}

bool spreads(VAlign v)
{
    return v == VAlign::Justify || v == VAlign::Distributed;
}

struct WrappedLine {
    QString text;
    bool endsParagraph = false;  // the last line before a line break or the end
};

// Breaks a text into lines no wider than `room`: at line breaks, then at
// spaces, and inside a word that alone is too wide.
std::vector<WrappedLine> wrapLines(const QString& text, double room, const FontSpec& font, const Fonts& fonts)
{
    std::vector<WrappedLine> out;
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& paragraph : normalized.split(u'\n')) {
        QString line;
        const QStringList words = paragraph.split(u' ');
        for (qsizetype wi = 0; wi < words.size(); ++wi) {
            QString word = words[wi];
            const QString candidate = line.isEmpty() && wi == 0 ? word : line + u' ' + word;
            if (fonts.width(font, candidate) <= room + kSlack || (line.isEmpty() && wi == 0 && word.isEmpty())) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty() || wi > 0) {
                if (!line.isEmpty())
                    out.push_back({line});
                line.clear();
            }
            // The word on a line of its own, broken where it must be.
            while (fonts.width(font, word) > room + kSlack && word.size() > 1) {
                qsizetype n = 1;
                while (n < word.size() && fonts.width(font, QStringView(word).left(n + 1)) <= room + kSlack)
                    ++n;
                out.push_back({word.left(n)});
                word = word.mid(n);
            }
            line = word;
        }
        out.push_back({line, true});
    }
    return out;
}

} // namespace

// What painting one sheet needs again and again: its conditional formats and
// its merges ordered by their first row.
class SheetPaintData {
public:
    SheetPaintData(const Workbook& wb, int sheet) : conditional(wb, sheet)
    {
        const Worksheet& ws = wb.sheet(sheet);
        for (const Range& m : ws.merges) {
            if (m.row2 < m.row1 || m.col2 < m.col1 || m.row1 < 0 || m.col1 < 0)
                continue;
            if (m.row1 == m.row2 && m.col1 == m.col2)
                continue;
            merges.push_back(m);
            maxRows = std::max(maxRows, m.rows());
        }
        std::sort(merges.begin(), merges.end(),
                  [](const Range& a, const Range& b) { return a.row1 < b.row1 || (a.row1 == b.row1 && a.col1 < b.col1); });
    }

    // Merges that reach into rows r1 .. r2 and columns c1 .. c2.
    std::vector<const Range*> mergesIn(int r1, int r2, int c1, int c2) const
    {
        std::vector<const Range*> out;
        const long long from = static_cast<long long>(r1) - maxRows;
        auto it = std::lower_bound(merges.begin(), merges.end(), from,
                                   [](const Range& m, long long row) { return m.row1 < row; });
        for (; it != merges.end() && it->row1 <= r2; ++it)
            if (it->row2 >= r1 && it->col1 <= c2 && it->col2 >= c1)
                out.push_back(&*it);
        return out;
    }

    ConditionalFormats conditional;
    std::vector<Range> merges;
    int maxRows = 0;
};

namespace {

// Paints one strip block: rows of one row strip by columns of one column strip.
class BlockPainter {
public:
    BlockPainter(QPainter& p, const Workbook& wb, const Worksheet& ws, int sheet, const SheetGeometry& g,
                 const SheetPaintData& data, const Fonts& fonts, const numfmt::Separators& separators,
                 const Strip& rows, const Strip& cols)
        : p_(p), wb_(wb), ws_(ws), sheet_(sheet), g_(g), data_(data), fonts_(fonts), separators_(separators),
          rows_(rows), cols_(cols)
    {
        dx_ = cols.at - g.cols.offset(cols.first);
        dy_ = rows.at - g.rows.offset(rows.first);
        clip_ = QRectF(X(cols.first), Y(rows.first), g.cols.span(cols.first, cols.last),
                       g.rows.span(rows.first, rows.last));
        merges_ = data.mergesIn(rows.first, rows.last, g.area.col1, g.area.col2);
        // Every cell asks whether a merged range covers it: each row keeps
        // the few that cross it.
        mergesByRow_.resize(static_cast<size_t>(std::max(rows.last - rows.first + 1, 0)));
        for (const Range* m : merges_)
            for (int r = std::max(m->row1, rows.first); r <= std::min(m->row2, rows.last); ++r)
                mergesByRow_[static_cast<size_t>(r - rows.first)].push_back(m);
        // A level of indent is three blanks of the workbook's default font
        // (7.5 pt in Calibri 11, as LibreOffice prints it).
        indentStep_ = 3 * fonts.width(fontSpec(wb.format(0).font), u" ");
    }

    void paint()
    {
        if (clip_.width() <= 0 || clip_.height() <= 0)
            return;
        p_.save();
        p_.setClipRect(clip_, Qt::IntersectClip);
        fills();
        p_.restore();
        // A grid line or border on the edge of the page's cells prints whole,
        // as on any other cell edge, not cut along its middle.
        p_.save();
        p_.setClipRect(clip_.adjusted(-kBorderReach, -kBorderReach, kBorderReach, kBorderReach), Qt::IntersectClip);
        if (ws_.pageSetup.printGridLines)
            gridLines();
        borders();
        p_.restore();
        p_.save();
        p_.setClipRect(clip_, Qt::IntersectClip);
        texts();
        charts();
        p_.restore();
    }

private:
    double X(int col) const { return dx_ + g_.cols.offset(col); }
    double Y(int row) const { return dy_ + g_.rows.offset(row); }
    QRectF cellRect(int r, int c) const { return QRectF(X(c), Y(r), g_.cols.size(c), g_.rows.size(r)); }
    QRectF rangeRect(const Range& m) const
    {
        return QRectF(QPointF(X(m.col1), Y(m.row1)), QPointF(X(m.col2 + 1), Y(m.row2 + 1)));
    }

    const Range* mergeAt(int r, int c) const
    {
        const bool inRows = r >= rows_.first && r <= rows_.last;
        for (const Range* m : inRows ? mergesByRow_[static_cast<size_t>(r - rows_.first)] : merges_)
            if (m->contains(r, c))
                return m;
        return nullptr;
    }

    CellFormat formatOf(int r, int c, const Cell* cell) const
    {
        const CellFormat& base = wb_.format(cell ? cell->format : 0);
        if (data_.conditional.isEmpty())
            return base;
        return data_.conditional.apply(base, r, c);
    }

    void fillRect(const QRectF& rect, const CellFormat& f)
    {
        if (f.fill.isAuto() || f.fillPattern == FillPattern::None)
            return;
        const QColor fg = toQColor(wb_, f.fill, Qt::black);
        if (f.fillPattern == FillPattern::Solid) {
            p_.fillRect(rect, fg);
            return;
        }
        if (!f.fillBackground.isAuto())
            p_.fillRect(rect, toQColor(wb_, f.fillBackground, Qt::white));
        p_.fillRect(rect, QBrush(fg, brushOf(f.fillPattern)));
    }

    static bool hasFill(const CellFormat& f) { return !f.fill.isAuto() && f.fillPattern != FillPattern::None; }
    static bool sameFill(const CellFormat& a, const CellFormat& b)
    {
        return a.fill == b.fill && a.fillPattern == b.fillPattern && a.fillBackground == b.fillBackground;
    }

    // Neighbours in a row with the same fill are filled as one rectangle:
    // fewer shapes in a PDF, and no seam between the cells in a viewer that
    // smooths edges. Solid fills of one colour go out together, cells never
    // overlapping: one shape with many rectangles in a PDF.
    void fills()
    {
        std::vector<std::pair<QColor, std::vector<QRectF>>> solid;
        auto addFill = [&](const QRectF& rect, const CellFormat& f) {
            if (f.fillPattern != FillPattern::Solid || f.fill.isAuto())
                return fillRect(rect, f);
            const QColor color = toQColor(wb_, f.fill, Qt::black);
            auto it = std::find_if(solid.begin(), solid.end(), [&](const auto& s) { return s.first == color; });
            if (it == solid.end())
                it = solid.insert(solid.end(), {color, {}});
            it->second.push_back(rect);
        };
        for (int r = rows_.first; r <= rows_.last; ++r) {
            if (g_.rows.size(r) <= 0)
                continue;
            std::optional<CellFormat> run;
            QRectF runRect;
            auto flush = [&] {
                if (run)
                    addFill(runRect, *run);
                run.reset();
            };
            for (int c = cols_.first; c <= cols_.last; ++c) {
                if (g_.cols.size(c) <= 0)
                    continue;
                const Cell* cell = ws_.find(r, c);
                if (mergeAt(r, c) || (!cell && data_.conditional.isEmpty())) {
                    flush();
                    continue;
                }
                const CellFormat f = formatOf(r, c, cell);
                if (!hasFill(f)) {
                    flush();
                    continue;
                }
                const QRectF rect = cellRect(r, c);
                if (run && sameFill(*run, f) && std::abs(runRect.right() - rect.left()) < kSlack) {
                    runRect.setRight(rect.right());
                    continue;
                }
                flush();
                run = f;
                runRect = rect;
            }
            flush();
        }
        for (const Range* m : merges_)
            addFill(rangeRect(*m), formatOf(m->row1, m->col1, ws_.find(m->row1, m->col1)));
        p_.setPen(Qt::NoPen);
        for (const auto& [color, rects] : solid) {
            p_.setBrush(color);
            p_.drawRects(rects.data(), static_cast<int>(rects.size()));
        }
        p_.setBrush(Qt::NoBrush);
    }

    void gridLines()
    {
        p_.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0.5));
        const double left = X(cols_.first), right = X(cols_.last + 1);
        const double top = Y(rows_.first), bottom = Y(rows_.last + 1);
        for (int r = rows_.first; r <= rows_.last + 1; ++r)
            p_.drawLine(QPointF(left, Y(r)), QPointF(right, Y(r)));
        for (int c = cols_.first; c <= cols_.last + 1; ++c)
            p_.drawLine(QPointF(X(c), top), QPointF(X(c), bottom));
        // Merged ranges show no grid inside.
        p_.save();
        p_.setClipRect(clip_, Qt::IntersectClip);
        for (const Range* m : merges_) {
            CellFormat f = formatOf(m->row1, m->col1, ws_.find(m->row1, m->col1));
            const QRectF rr = rangeRect(*m).adjusted(0.25, 0.25, -0.25, -0.25);
            if (f.fill.isAuto())
                p_.fillRect(rr, Qt::white);
            else
                fillRect(rr, f);
        }
        p_.restore();
    }

    void line(const Border& b, QPointF a, QPointF z)
    {
        if (b.style == BorderStyle::None)
            return;
        const QColor color = toQColor(wb_, b.color, Qt::black);
        if (b.style == BorderStyle::Double) {
            // Two thin lines a line apart.
            p_.setPen(borderPen(BorderStyle::Thin, color));
            const bool horizontal = std::abs(a.y() - z.y()) < kSlack;
            const QPointF off = horizontal ? QPointF(0, 0.75) : QPointF(0.75, 0);
            p_.drawLine(a - off, z - off);
            p_.drawLine(a + off, z + off);
            return;
        }
        p_.setPen(borderPen(b.style, color));
        p_.drawLine(a, z);
    }

    void borders()
    {
        for (int r = rows_.first; r <= rows_.last; ++r) {
            if (g_.rows.size(r) <= 0)
                continue;
            const auto& cells = ws_.rowAt(r) ? ws_.rowAt(r)->cells : std::vector<Cell>{};
            const int lastCol = std::min(cols_.last, static_cast<int>(cells.size()) - 1);
            for (int c = cols_.first; c <= lastCol; ++c) {
                if (g_.cols.size(c) <= 0)
                    continue;
                const Cell& cell = cells[static_cast<size_t>(c)];
                if (cell.format == 0)
                    continue;
                const CellFormat& f = wb_.format(cell.format);
                if (f.left.style == BorderStyle::None && f.right.style == BorderStyle::None &&
                    f.top.style == BorderStyle::None && f.bottom.style == BorderStyle::None)
                    continue;
                // Inside a merged range only the sides on its outline show.
                const Range* m = mergeAt(r, c);
                const QRectF rc = cellRect(r, c);
                if (!m || r == m->row1)
                    line(f.top, rc.topLeft(), rc.topRight());
                if (!m || r == m->row2)
                    line(f.bottom, rc.bottomLeft(), rc.bottomRight());
                if (!m || c == m->col1)
                    line(f.left, rc.topLeft(), rc.bottomLeft());
                if (!m || c == m->col2)
                    line(f.right, rc.topRight(), rc.bottomRight());
            }
        }
    }

    bool isEmptyCell(int r, int c) const
    {
        const Cell* cell = ws_.find(r, c);
        return (!cell || isEmpty(cell->value)) && !mergeAt(r, c);
    }

    void texts()
    {
        for (int r = rows_.first; r <= rows_.last; ++r) {
            if (g_.rows.size(r) <= 0)
                continue;
            const Row* row = ws_.rowAt(r);
            if (!row)
                continue;
            // Cells left and right of the strip may run on into it.
            const int last = std::min(g_.area.col2, static_cast<int>(row->cells.size()) - 1);
            for (int c = g_.area.col1; c <= last; ++c) {
                const Cell& cell = row->cells[static_cast<size_t>(c)];
                if (isEmpty(cell.value) || mergeAt(r, c))
                    continue;
                cellText(r, c, cell, cellRect(r, c), false);
            }
        }
        for (const Range* m : merges_) {
            const Cell* cell = ws_.find(m->row1, m->col1);
            if (cell && !isEmpty(cell->value))
                cellText(m->row1, m->col1, *cell, rangeRect(*m), true);
        }
    }

    // The last column of the selection a center-across text at (r, c) is
    // centred over: the empty center-across cells to its right.
    int acrossEnd(int r, int c) const
    {
        int last = c;
        for (int n = c + 1; n <= g_.area.col2; ++n) {
            const Cell* cell = ws_.find(r, n);
            if (!cell || !isEmpty(cell->value) || mergeAt(r, n) ||
                wb_.format(cell->format).hAlign != HAlign::CenterAcross)
                break;
            last = n;
        }
        return last;
    }

    void cellText(int r, int c, const Cell& cell, QRectF rect, bool merged)
    {
        if (rect.width() <= 0 || rect.height() <= 0)
            return;
        const CellFormat f = formatOf(r, c, &cell);
        const CellText t = formatCell(cell.value, f.numberFormat, separators_);
        const FontSpec font = fontSpec(f.font);
        const QColor color = t.shown.color ? QColor::fromRgb(*t.shown.color) : toQColor(wb_, f.font.color, Qt::black);

        HAlign h = f.hAlign;
        if (h == HAlign::General)
            h = t.kind == CellText::Kind::Number ? HAlign::Right
                : t.kind == CellText::Kind::Text ? HAlign::Left
                                                  : HAlign::Center;
        // The cell's last column, its merged range's or its selection's: a
        // merged range cut by a column break shows its text on every page.
        int last = c;
        if (merged) {
            if (const Range* m = mergeAt(r, c))
                last = m->col2;
        } else if (h == HAlign::CenterAcross) {
            last = acrossEnd(r, c);
            rect.setRight(X(last + 1));
        }
        if (h == HAlign::CenterAcross)
            h = HAlign::Center;
        const bool inStrip = last >= cols_.first && c <= cols_.last;
        const double indent =
            (h == HAlign::Left || h == HAlign::Right || h == HAlign::Distributed) ? f.indent * indentStep_ : 0.0;
        QRectF inner = rect.adjusted(kPadX, kPadTop, -kPadX, -kPadBottom);
        if (h == HAlign::Left || h == HAlign::Distributed)
            inner.setLeft(inner.left() + indent);
        if (h == HAlign::Right || h == HAlign::Distributed)
            inner.setRight(inner.right() - indent);
        if (inner.width() < 0)  // an indent wider than the cell
            inner.setWidth(0);

        if (f.rotation != 0) {
            if (inStrip || merged)
                rotatedText(t, f, font, color, h, rect, inner);
            return;
        }
        // Only texts wrap: a number keeps to one line, shortened or "###"
        // when it does not fit, as spreadsheet programs print it.
        if (t.kind == CellText::Kind::Text && (f.wrap || spreads(h) || spreads(f.vAlign))) {
            if (inStrip || merged)
                wrappedText(t, f, font, color, h, rect, inner);
            return;
        }

        const double room = std::max(0.0, inner.width());
        CellText single = t;
        withoutLineBreaks(single.shown);
        FittedText fitted;
        if (h == HAlign::Fill && !single.shown.text.isEmpty() && !single.shown.hasFill()) {
            // The text repeated across the cell.
            const double w = fonts_.width(font, single.shown.text);
            const int n = w > 0 ? std::max(1, static_cast<int>(std::floor(room / w + kSlack))) : 1;
            fitted.pieces.push_back({single.shown.text.repeated(n), 0});
            fitted.width = w * n;
            fitted.fillsRoom = true;
            h = HAlign::Left;
        } else {
            fitted = fitText(single, room, font, fonts_);
        }
        if (fitted.pieces.empty())
            return;

        // Where the line goes and how far it may reach.
        double x;
        double left = rect.left(), right = rect.right();
        const bool runsOn = !merged && !fitted.fillsRoom && t.kind == CellText::Kind::Text;
        if (fitted.fillsRoom || h == HAlign::Left) {
            x = inner.left();
        } else if (h == HAlign::Right) {
            x = inner.right() - fitted.width;
        } else {
            x = inner.center().x() - fitted.width / 2;
        }
        if (runsOn && fitted.width > room + kSlack) {
            const double needRight = x + fitted.width + kPadX;
            const double needLeft = x - kPadX;
            for (int n = last + 1; right < needRight && n <= g_.area.col2 && isEmptyCell(r, n); ++n)
                right = X(n + 1);
            for (int n = c - 1; left > needLeft && n >= g_.area.col1 && isEmptyCell(r, n); --n)
                left = X(n);
        } else if (!inStrip) {
            return;  // a cell outside the strip only shows here by running on
        }
        if (!inStrip && (right <= clip_.left() || left >= clip_.right()))
            return;

        const double baseline = baselineFor(f.vAlign, rect, font, 1);
        const bool cut = x < left - kSlack || x + fitted.width > right + kSlack ||
                         baseline - fonts_.ascent(font) < rect.top() - kSlack ||
                         baseline + fonts_.descent(font) > rect.bottom() + kSlack;
        drawPieces(fitted, QPointF(x, baseline), font, color,
                   cut ? std::optional<QRectF>(QRectF(QPointF(left, rect.top()), QPointF(right, rect.bottom())))
                       : std::nullopt);
    }

    double baselineFor(VAlign v, const QRectF& rect, const FontSpec& font, int lines) const
    {
        const double lh = fonts_.lineHeight(font);
        const double block = lh * lines;
        double top;
        switch (v) {
        case VAlign::Top:
        case VAlign::Justify:
        case VAlign::Distributed: top = rect.top() + kPadTop; break;
        case VAlign::Center: top = rect.center().y() - block / 2; break;
        case VAlign::Bottom:
        default: top = rect.bottom() - kPadBottom - block; break;
        }
        return top + fonts_.ascent(font);
    }

    void drawPieces(const FittedText& t, QPointF at, const FontSpec& font, const QColor& color,
                    const std::optional<QRectF>& clip)
    {
        // Clipping costs a save and a clip path in a PDF: only when needed.
        if (clip) {
            p_.save();
            p_.setClipRect(*clip, Qt::IntersectClip);
        }
        p_.setFont(fonts_.paintFont(font, p_.device()));
        p_.setPen(color);
        // Blanks at the ends of a piece (the fill of an accounting format is
        // one) print nothing unless a line runs under or through them: the
        // PDF is spared a positioned glyph for each.
        const bool lined = font.underline || font.strikeOut;
        for (const TextPiece& piece : t.pieces) {
            QStringView text = piece.text;
            double x = at.x() + piece.x;
            if (!lined) {
                qsizetype first = 0, last = text.size();
                while (first < last && text[first] == u' ')
                    ++first;
                while (last > first && text[last - 1] == u' ')
                    --last;
                if (first == last)
                    continue;
                if (first > 0)
                    x += fonts_.width(font, text.left(first));
                text = text.mid(first, last - first);
            }
            p_.drawText(QPointF(x, at.y()), text.size() == piece.text.size() ? piece.text : text.toString());
        }
        if (clip)
            p_.restore();
    }

    // Wrapped lines: justified lines spread over the width (all but a
    // paragraph's last; distributed ones all, a lone word centred), lines of
    // vertically justified or distributed text spread over the height.
    void wrappedText(const CellText& t, const CellFormat& f, const FontSpec& font, const QColor& color, HAlign h,
                     const QRectF& rect, const QRectF& inner)
    {
        const std::vector<WrappedLine> lines = wrapLines(t.shown.text, std::max(1.0, inner.width()), font, fonts_);
        const int n = static_cast<int>(lines.size());
        const double lh = fonts_.lineHeight(font);
        const double room = rect.height() - kPadTop - kPadBottom;
        double baseline = baselineFor(f.vAlign, rect, font, n);
        double step = lh;
        // A block taller than its cell starts at the top, as it would when typed.
        if (lh * n > room)
            baseline = rect.top() + kPadTop + fonts_.ascent(font);
        else if (spreads(f.vAlign) && n > 1)
            step = (room - lh) / (n - 1);
        const bool cut = baseline - fonts_.ascent(font) < rect.top() - kSlack ||
                         baseline + step * (n - 1) + fonts_.descent(font) > rect.bottom() + kSlack;
        p_.save();
        if (cut)
            p_.setClipRect(rect, Qt::IntersectClip);
        p_.setFont(fonts_.paintFont(font, p_.device()));
        p_.setPen(color);
        for (const WrappedLine& line : lines) {
            const bool spread = h == HAlign::Distributed || (h == HAlign::Justify && !line.endsParagraph);
            const QStringList words = spread ? line.text.split(u' ', Qt::SkipEmptyParts) : QStringList();
            if (words.size() > 1) {
                double used = 0;
                for (const QString& w : words)
                    used += fonts_.width(font, w);
                const double gap = std::max(0.0, inner.width() - used) / static_cast<double>(words.size() - 1);
                double x = inner.left();
                for (const QString& w : words) {
                    p_.drawText(QPointF(x, baseline), w);
                    x += fonts_.width(font, w) + gap;
                }
            } else if (!line.text.isEmpty()) {
                const double w = fonts_.width(font, line.text);
                const double x = h == HAlign::Right                                 ? inner.right() - w
                                 : h == HAlign::Center || h == HAlign::Distributed ? inner.center().x() - w / 2
                                                                                    : inner.left();
                p_.drawText(QPointF(x, baseline), line.text);
            }
            baseline += step;
        }
        p_.restore();
    }

    void rotatedText(const CellText& t, const CellFormat& f, const FontSpec& font, const QColor& color, HAlign h,
                     const QRectF& rect, const QRectF& inner)
    {
        QString text = t.shown.text;
        text.remove(u'\r').replace(u'\n', u' ');
        if (text.isEmpty())
            return;
        const double w = fonts_.width(font, text);
        const double asc = fonts_.ascent(font), desc = fonts_.descent(font), lh = asc + desc;
        p_.save();
        p_.setClipRect(rect, Qt::IntersectClip);
        p_.setFont(fonts_.paintFont(font, p_.device()));
        p_.setPen(color);
        auto place = [&](double boxW, double boxH) {
            // The rotated text's box placed in the cell by the alignments.
            const double bx = h == HAlign::Left    ? inner.left()
                              : h == HAlign::Right ? inner.right() - boxW
                                                   : inner.center().x() - boxW / 2;
            const double by = f.vAlign == VAlign::Top || spreads(f.vAlign) ? inner.top()
                              : f.vAlign == VAlign::Center ? inner.center().y() - boxH / 2
                                                           : inner.bottom() - boxH;
            return QRectF(bx, by, boxW, boxH);
        };
        if (f.rotation == 255) {
            // Stacked: one character under the other, centred.
            const QRectF box = place(fonts_.width(font, QStringLiteral("W")), lh * text.size());
            double y = box.top() + asc;
            for (const QChar ch : text) {
                const double cw = fonts_.width(font, QString(ch));
                p_.drawText(QPointF(box.center().x() - cw / 2, y), QString(ch));
                y += lh;
            }
        } else {
            // 1..90 turn the text counter-clockwise, 91..180 clockwise by the excess over 90.
            const double degrees = f.rotation <= 90 ? -f.rotation : f.rotation - 90;
            const double rad = degrees * M_PI / 180.0;
            const double boxW = std::abs(w * std::cos(rad)) + std::abs(lh * std::sin(rad));
            const double boxH = std::abs(w * std::sin(rad)) + std::abs(lh * std::cos(rad));
            const QRectF box = place(boxW, boxH);
            p_.translate(box.center());
            p_.rotate(degrees);
            p_.drawText(QPointF(-w / 2, -lh / 2 + asc), text);
        }
        p_.restore();
    }

    void charts()
    {
        for (const Chart& ch : ws_.charts) {
            const Anchor& a = ch.anchor;
            auto colEdge = [&](int col, long long emu) {
                const double size = g_.cols.size(col);
                return X(col) + std::clamp(emuToPoints(emu), 0.0, std::max(0.0, size));
            };
            auto rowEdge = [&](int row, long long emu) {
                const double size = g_.rows.size(row);
                return Y(row) + std::clamp(emuToPoints(emu), 0.0, std::max(0.0, size));
            };
            const QRectF rect(QPointF(colEdge(a.from.col, a.fromColOffset), rowEdge(a.from.row, a.fromRowOffset)),
                              QPointF(colEdge(a.to.col, a.toColOffset), rowEdge(a.to.row, a.toRowOffset)));
            if (!rect.isValid() || !rect.intersects(clip_))
                continue;
            paintChart(p_, rect, ch, wb_, sheet_, fonts_, separators_);
        }
    }

    QPainter& p_;
    const Workbook& wb_;
    const Worksheet& ws_;
    int sheet_;
    const SheetGeometry& g_;
    const SheetPaintData& data_;
    const Fonts& fonts_;
    const numfmt::Separators& separators_;
    const Strip& rows_;
    const Strip& cols_;
    double dx_ = 0, dy_ = 0;
    QRectF clip_;
    std::vector<const Range*> merges_;
    std::vector<std::vector<const Range*>> mergesByRow_;
    double indentStep_ = 0;
};

// Header and footer: three sections of lines of runs, each line on one
// baseline. The fonts scale with the page, as spreadsheet programs scale
// headers and footers with the document; the block of the tallest section
// hangs from the header margin or stands on the footer margin, and each
// section is centred in that block.
class HeaderFooterPainter {
public:
    HeaderFooterPainter(QPainter& p, const Workbook& wb, const Fonts& fonts, double scale)
        : p_(p), wb_(wb), fonts_(fonts), scale_(scale)
    {
    }

    void paint(const HeaderFooter& hf, const Page& page, bool footer)
    {
        const double left = page.marginLeft;
        const double right = page.paperPoints.width() - page.marginRight;
        const Block blocks[] = {measure(hf.left), measure(hf.center), measure(hf.right)};
        double height = 0;
        for (const Block& b : blocks)
            height = std::max(height, b.height);
        const double top = footer ? page.paperPoints.height() - page.marginFooter - height : page.marginHeader;
        draw(hf.left, blocks[0], top + (height - blocks[0].height) / 2, [&](double) { return left; });
        draw(hf.center, blocks[1], top + (height - blocks[1].height) / 2,
             [&](double w) { return (left + right - w) / 2; });
        draw(hf.right, blocks[2], top + (height - blocks[2].height) / 2, [&](double w) { return right - w; });
    }

private:
    struct LineMetrics {
        double width = 0, ascent = 0, descent = 0;
    };
    struct Block {
        std::vector<LineMetrics> lines;
        double height = 0;
    };

    FontSpec runFont(const TextRun& r) const
    {
        FontSpec f;
        f.family = r.family.isEmpty() ? QStringLiteral("Calibri") : r.family;
        f.size = (r.superscript || r.subscript ? r.size * 0.6 : r.size) * scale_;
        f.bold = r.bold;
        f.italic = r.italic;
        f.underline = r.underline || r.doubleUnderline;
        f.strikeOut = r.strikeOut;
        return f;
    }

    Block measure(const HeaderFooterSection& s) const
    {
        Block b;
        if (s.isEmpty())
            return b;
        for (const TextLine& line : s.lines) {
            LineMetrics m;
            FontSpec plain;
            plain.size *= scale_;
            if (line.runs.empty())
                m.ascent = fonts_.ascent(plain), m.descent = fonts_.descent(plain);
            for (const TextRun& r : line.runs) {
                m.width += fonts_.width(runFont(r), r.text);
                // The line's height comes from the full size, also of a superscript.
                FontSpec f = runFont(r);
                f.size = r.size * scale_;
                m.ascent = std::max(m.ascent, fonts_.ascent(f));
                m.descent = std::max(m.descent, fonts_.descent(f));
            }
            b.lines.push_back(m);
            b.height += m.ascent + m.descent;
        }
        return b;
    }

    template <class Place>
    void draw(const HeaderFooterSection& s, const Block& block, double y, Place xFor)
    {
        for (size_t i = 0; i < block.lines.size(); ++i) {
            const LineMetrics& m = block.lines[i];
            const double baseline = y + m.ascent;
            double x = xFor(m.width);
            for (const TextRun& r : s.lines[i].runs) {
                const FontSpec f = runFont(r);
                const double size = r.size * scale_;
                const double shift = r.superscript ? -size * 0.35 : r.subscript ? size * 0.15 : 0.0;
                const double w = fonts_.width(f, r.text);
                p_.setFont(fonts_.paintFont(f, p_.device()));
                p_.setPen(toQColor(wb_, r.color, Qt::black));
                p_.drawText(QPointF(x, baseline + shift), r.text);
                if (r.doubleUnderline) {
                    p_.setPen(QPen(toQColor(wb_, r.color, Qt::black), f.size / 18));
                    p_.drawLine(QPointF(x, baseline + f.size * 0.22), QPointF(x + w, baseline + f.size * 0.22));
                }
                x += w;
            }
            y += m.ascent + m.descent;
        }
    }

    QPainter& p_;
    const Workbook& wb_;
    const Fonts& fonts_;
    double scale_;
};

} // namespace

PagePainter::PagePainter(const Workbook& wb, const Layout& layout, const numfmt::Separators& separators)
    : wb_(wb), layout_(layout), separators_(separators)
{
    sheets_.resize(layout.sheets.size());
}

PagePainter::~PagePainter() = default;

const SheetPaintData& PagePainter::sheetData(int geometry) const
{
    auto& slot = sheets_.at(static_cast<size_t>(geometry));
    if (!slot)
        slot = std::make_unique<SheetPaintData>(wb_, layout_.sheets[static_cast<size_t>(geometry)].sheet);
    return *slot;
}

void PagePainter::paint(QPainter& painter, const Page& page, const HeaderFooterFields& fields) const
{
    if (page.geometry < 0 || page.geometry >= static_cast<int>(layout_.sheets.size()))
        return;
    const SheetGeometry& g = layout_.sheets[static_cast<size_t>(page.geometry)];
    const Worksheet& ws = wb_.sheet(g.sheet);
    const SheetPaintData& data = sheetData(page.geometry);

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    HeaderFooterPainter hf(painter, wb_, fonts_, page.scale);
    if (!page.header.isEmpty())
        hf.paint(parseHeaderFooter(page.header, fields), page, false);
    if (!page.footer.isEmpty())
        hf.paint(parseHeaderFooter(page.footer, fields), page, true);

    painter.translate(page.origin);
    painter.scale(page.scale, page.scale);
    for (const Strip& rows : page.rows)
        for (const Strip& cols : page.cols)
            BlockPainter(painter, wb_, ws, g.sheet, g, data, fonts_, separators_, rows, cols).paint();
    painter.restore();
}

} // namespace sheet::render
