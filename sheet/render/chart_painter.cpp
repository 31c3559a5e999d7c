#include "chart_painter.h"
#include "cell_text.h"
#include "colors.h"
#include <QPainter>
#include <cmath>

namespace sheet::render {

namespace {

// Charts read at most this many points; a reference over a whole column
// would otherwise make a bar per row of the sheet.
constexpr int kMaxPoints = 4000;

// Splits on commas outside quotes and strips the parentheses of a list.
QStringList splitReference(QString ref)
{
    ref = ref.trimmed();
    if (ref.startsWith(u'=') )
        ref = ref.mid(1).trimmed();
    while (ref.startsWith(u'(') && ref.endsWith(u')'))
        ref = ref.mid(1, ref.size() - 2).trimmed();
    QStringList parts;
    QString cur;
    bool quoted = false;
    for (const QChar c : ref) {
        if (c == u'\'')
            quoted = !quoted;
        if (c == u',' && !quoted) {
            parts << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.trimmed().isEmpty())
        parts << cur.trimmed();
    return parts;
}

QString displayText(const Workbook& wb, const SheetCell& c, const numfmt::Separators& separators)
{
    const Cell* cell = wb.sheet(c.sheet).find(c.row, c.col);
    if (!cell)
        return {};
    return plainText(formatCell(cell->value, wb.format(cell->format).numberFormat, separators));
}

struct Point {
    bool hasValue = false;
    double value = 0;
    QString label;
    QString category;
    QColor fill;
};

} // namespace

std::vector<SheetCell> referencedCells(const Workbook& wb, int ownSheet, const QString& reference)
{
    std::vector<SheetCell> cells;
    for (const QString& part : splitReference(reference)) {
        int sheet = ownSheet;
        QString range = part;
        const qsizetype bang = part.lastIndexOf(u'!');
        if (bang >= 0) {
            QString name = part.left(bang).trimmed();
            if (name.startsWith(u'\'') && name.endsWith(u'\'') && name.size() >= 2)
                name = name.mid(1, name.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
            sheet = wb.sheetIndex(name);
            range = part.mid(bang + 1);
        }
        if (sheet < 0 || sheet >= static_cast<int>(wb.sheets.size()))
            continue;
        const auto r = parseRangeName(range.remove(u'$'));
        if (!r)
            continue;
        for (int row = r->row1; row <= r->row2; ++row)
            for (int col = r->col1; col <= r->col2; ++col) {
                if (static_cast<int>(cells.size()) >= kMaxPoints)
                    return cells;
                cells.push_back({sheet, row, col});
            }
    }
    return cells;
}

AxisScale autoScale(double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (high - low <= 0)
        return {0, 1, 0.2};
    // The data widened by 5 % on the side(s) away from zero, a major unit of
    // 1, 2 or 5 times a power of ten that makes at most ten steps of that,
    // and the limits on whole steps: 0 .. 100 gives 0 .. 120 by 20,
    // 0 .. 16 084 gives 0 .. 18 000 by 2 000.
    const double span = high - low;
    const double top = high > 0 ? high + 0.05 * span : 0.0;
    const double bottom = low < 0 ? low - 0.05 * span : 0.0;
    const double raw = (top - bottom) / 10;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double unit = 10 * magnitude;
    for (double m : {1.0, 2.0, 5.0})
        if (m * magnitude >= raw * (1 - 1e-12)) {
            unit = m * magnitude;
            break;
        }
    AxisScale s;
    s.major = unit;
    s.max = std::ceil(top / unit - 1e-9) * unit;
    s.min = std::floor(bottom / unit + 1e-9) * unit;
    if (s.max <= s.min)
        s.max = s.min + unit;
    return s;
}

namespace {

// A series' colour in the legend and, for lines, on the plot: its line, or
// its first point's fill, or the next colour of the default palette.
QColor seriesColor(const Workbook& wb, const Chart& chart, int index)
{
    static const QColor palette[] = {QColor(0x44, 0x72, 0xC4), QColor(0xED, 0x7D, 0x31), QColor(0xA5, 0xA5, 0xA5),
                                     QColor(0xFF, 0xC0, 0x00), QColor(0x5B, 0x9B, 0xD5), QColor(0x70, 0xAD, 0x47)};
    const QColor fallback = palette[index % 6];
    const ChartSeries& s = chart.series[static_cast<size_t>(index)];
    if (chart.type == ChartType::Line || s.pointFills.empty() || s.pointFills.front().isAuto())
        return s.line.isAuto() ? fallback : toQColor(wb, s.line, fallback);
    return toQColor(wb, s.pointFills.front(), fallback);
}

} // namespace

void paintChart(QPainter& painter, const QRectF& rect, const Chart& chart, const Workbook& wb, int sheet,
                const Fonts& fonts, const numfmt::Separators& separators)
{
    if (rect.width() <= 1 || rect.height() <= 1)
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const QPaintDevice* device = painter.device();

    if (!chart.chartAreaFill.isAuto())
        painter.fillRect(rect, toQColor(wb, chart.chartAreaFill, Qt::white));
    if (chart.chartAreaBorder) {
        painter.setPen(QPen(QColor(0xD9, 0xD9, 0xD9), 0.75));
        painter.drawRect(rect);
    }

    // The points of every series; only the categories that are labelled get
    // their text.
    const int interval = std::max(1, chart.categoryAxis.labelInterval);
    std::vector<std::vector<Point>> series;
    size_t categories = 0;
    std::vector<QString> categoryNames;
    double low = 0, high = 0;
    QString valueFormat = QStringLiteral("General");  // of the first value cell, for the value axis
    bool valueFormatSet = false;
    for (const ChartSeries& s : chart.series) {
        const auto values = referencedCells(wb, sheet, s.values);
        const auto names = referencedCells(wb, sheet, s.categories);
        std::vector<Point> pts(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            Point& p = pts[i];
            const SheetCell& c = values[i];
            const Cell* cell = wb.sheet(c.sheet).find(c.row, c.col);
            if (cell) {
                if (const double* d = std::get_if<double>(&cell->value); d && std::isfinite(*d)) {
                    p.hasValue = true;
                    p.value = *d;
                    const QString format = s.dataLabelNumberFormatLinked || s.dataLabelNumberFormat.isEmpty()
                                               ? wb.format(cell->format).numberFormat
                                               : s.dataLabelNumberFormat;
                    if (s.dataLabels)
                        p.label = plainText(formatCell(cell->value, format, separators));
                    if (!valueFormatSet) {
                        valueFormat = wb.format(cell->format).numberFormat;
                        valueFormatSet = true;
                    }
                    low = std::min(low, *d);
                    high = std::max(high, *d);
                }
            }
            if (i < names.size() && i % static_cast<size_t>(interval) == 0)
                p.category = displayText(wb, names[i], separators);
            p.fill = i < s.pointFills.size() && !s.pointFills[i].isAuto()
                         ? toQColor(wb, s.pointFills[i], QColor(0x44, 0x72, 0xC4))
                         : QColor(0x44, 0x72, 0xC4);
        }
        categories = std::max(categories, pts.size());
        if (categoryNames.size() < pts.size())
            for (size_t i = categoryNames.size(); i < pts.size(); ++i)
                categoryNames.push_back(pts[i].category);
        series.push_back(std::move(pts));
    }

    // The plot area: room for the category labels below; the value labels
    // above the bars use the room the axis leaves above the data.
    const FontSpec catFont{QStringLiteral("Calibri"), chart.categoryAxis.font.size, chart.categoryAxis.font.bold};
    const FontSpec labelFont{QStringLiteral("Calibri"),
                             chart.series.empty() ? 9.0 : chart.series.front().dataLabelFont.size,
                             !chart.series.empty() && chart.series.front().dataLabelFont.bold};
    const double pad = 7.0;
    const double catHeight = chart.categoryAxis.visible ? fonts.lineHeight(catFont) + 4 : 0;
    // The legend: one line under the category labels, in their font.
    const double legendHeight = chart.legend && !chart.series.empty() ? fonts.lineHeight(catFont) + 6 : 0;
    QRectF plot = rect.adjusted(pad, pad, -pad, -pad - catHeight - legendHeight);
    const AxisScale scale = autoScale(low, high);
    const int steps = static_cast<int>(std::lround((scale.max - scale.min) / scale.major));
    // A visible value axis: its labels (the format of the first value cell)
    // at each major unit, left of the plot.
    const FontSpec valueFont{QStringLiteral("Calibri"), chart.valueAxis.font.size, chart.valueAxis.font.bold};
    std::vector<QString> valueLabels;
    if (chart.valueAxis.visible) {
        double widest = 0;
        for (int k = 0; k <= steps; ++k) {
            const double v = scale.min + k * scale.major;
            valueLabels.push_back(plainText(formatCell(std::abs(v) < scale.major * 1e-9 ? 0.0 : v, valueFormat, separators)));
            widest = std::max(widest, fonts.width(valueFont, valueLabels.back()));
        }
        plot.setLeft(plot.left() + widest + 4);
    }
    if (plot.height() <= 1 || plot.width() <= 1 || categories == 0) {
        painter.restore();
        return;
    }
    auto yOf = [&](double v) { return plot.bottom() - (v - scale.min) / (scale.max - scale.min) * plot.height(); };

    if (chart.valueAxis.majorGridlines) {
        painter.setPen(QPen(QColor(0xD9, 0xD9, 0xD9), 0.75));
        for (int k = 0; k <= steps; ++k)
            painter.drawLine(QPointF(plot.left(), yOf(scale.min + k * scale.major)),
                             QPointF(plot.right(), yOf(scale.min + k * scale.major)));
    }
    if (!valueLabels.empty()) {
        painter.setFont(fonts.paintFont(valueFont, device));
        painter.setPen(toQColor(wb, chart.valueAxis.font.color, QColor(0x59, 0x59, 0x59)));
        const double shift = (fonts.ascent(valueFont) - fonts.descent(valueFont)) / 2;
        for (int k = 0; k <= steps; ++k) {
            const QString& t = valueLabels[static_cast<size_t>(k)];
            painter.drawText(QPointF(plot.left() - 4 - fonts.width(valueFont, t), yOf(scale.min + k * scale.major) + shift), t);
        }
    }

    // Bars: each category has room for its bars and the gap; bars of
    // several series overlap (or part) by the overlap percentage.
    const int nSeries = std::max<int>(1, static_cast<int>(series.size()));
    const double catWidth = plot.width() / static_cast<double>(categories);
    const double overlap = std::clamp(chart.overlap, -100, 100) / 100.0;
    const double gap = std::clamp(chart.gapWidth, 0, 500) / 100.0;
    const double barWidth = catWidth / (nSeries - (nSeries - 1) * overlap + gap);
    const double zeroY = yOf(std::clamp(0.0, scale.min, scale.max));
    painter.setPen(Qt::NoPen);
    struct Label {
        QPointF anchor;
        bool below;
        QString text;
    };
    std::vector<Label> labels;
    if (chart.type == ChartType::Line) {
        // One line per series through the centres of the categories; a point
        // without a value breaks the line.
        for (int si = 0; si < static_cast<int>(series.size()); ++si) {
            painter.setPen(QPen(seriesColor(wb, chart, si), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPolygonF trecho;
            const auto desenha = [&] {
                if (trecho.size() == 1)
                    painter.drawPoint(trecho.front());
                else if (trecho.size() > 1)
                    painter.drawPolyline(trecho);
                trecho.clear();
            };
            const std::vector<Point>& pts = series[static_cast<size_t>(si)];
            trecho.reserve(static_cast<qsizetype>(pts.size()));
            for (size_t i = 0; i < pts.size(); ++i) {
                if (!pts[i].hasValue) {
                    desenha();
                    continue;
                }
                trecho.append(QPointF(plot.left() + catWidth * (static_cast<double>(i) + 0.5), yOf(pts[i].value)));
            }
            desenha();
        }
        painter.setPen(Qt::NoPen);
    }
    for (int si = 0; chart.type == ChartType::Column && si < static_cast<int>(series.size()); ++si) {
        for (size_t i = 0; i < series[static_cast<size_t>(si)].size(); ++i) {
            const Point& p = series[static_cast<size_t>(si)][i];
            if (!p.hasValue)
                continue;
            const double groupLeft = plot.left() + catWidth * static_cast<double>(i) + barWidth * gap / 2;
            const double x = groupLeft + si * barWidth * (1 - overlap);
            const double y = yOf(p.value);
            const QRectF bar(QPointF(x, std::min(y, zeroY)), QPointF(x + barWidth, std::max(y, zeroY)));
            painter.fillRect(bar, p.fill);
            if (chart.series[static_cast<size_t>(si)].dataLabels)
                labels.push_back({QPointF(x + barWidth / 2, y), p.value < 0, p.label});
        }
    }

    // Category axis: its line at zero and the labels under the plot.
    if (chart.categoryAxis.visible) {
        if (chart.categoryAxis.lineVisible) {
            painter.setPen(QPen(toQColor(wb, chart.categoryAxis.lineColor, QColor(0xD9, 0xD9, 0xD9)), 0.75));
            painter.drawLine(QPointF(plot.left(), zeroY), QPointF(plot.right(), zeroY));
            if (chart.categoryAxis.tickMarks)
                for (size_t i = 0; i <= categories; i += static_cast<size_t>(interval)) {
                    const double x = plot.left() + catWidth * static_cast<double>(i);
                    painter.drawLine(QPointF(x, zeroY), QPointF(x, zeroY + 3));
                }
        }
        painter.setFont(fonts.paintFont(catFont, device));
        painter.setPen(toQColor(wb, chart.categoryAxis.font.color, QColor(0x59, 0x59, 0x59)));
        const double baseline = plot.bottom() + 4 + fonts.ascent(catFont);
        for (size_t i = 0; i < categories; i += static_cast<size_t>(interval)) {
            const QString& name = categoryNames[i];
            const double w = fonts.width(catFont, name);
            const double cx = plot.left() + catWidth * (static_cast<double>(i) + 0.5);
            painter.drawText(QPointF(cx - w / 2, baseline), name);
        }
    }

    if (legendHeight > 0) {
        // Each series: a swatch (a short line for a line chart) and its name,
        // all centred under the plot.
        painter.setFont(fonts.paintFont(catFont, device));
        const double swatch = 12, space = 4, between = 14;
        double total = 0;
        for (const ChartSeries& s : chart.series)
            total += swatch + space + fonts.width(catFont, s.name) + between;
        total -= between;
        double x = rect.center().x() - total / 2;
        const double mid = rect.bottom() - pad - legendHeight / 2;
        const double baseline = mid + (fonts.ascent(catFont) - fonts.descent(catFont)) / 2;
        for (int si = 0; si < static_cast<int>(chart.series.size()); ++si) {
            const QColor c = seriesColor(wb, chart, si);
            if (chart.type == ChartType::Line) {
                painter.setPen(QPen(c, 2));
                painter.drawLine(QPointF(x, mid), QPointF(x + swatch, mid));
            } else {
                painter.fillRect(QRectF(x + 2, mid - swatch / 2 + 2, swatch - 4, swatch - 4), c);
            }
            x += swatch + space;
            painter.setPen(toQColor(wb, chart.categoryAxis.font.color, QColor(0x59, 0x59, 0x59)));
            const QString& name = chart.series[static_cast<size_t>(si)].name;
            painter.drawText(QPointF(x, baseline), name);
            x += fonts.width(catFont, name) + between;
        }
    }

    if (!labels.empty()) {
        const ChartFont& lf = chart.series.front().dataLabelFont;
        painter.setFont(fonts.paintFont(labelFont, device));
        painter.setPen(toQColor(wb, lf.color, QColor(0x40, 0x40, 0x40)));
        for (const Label& l : labels) {
            const double w = fonts.width(labelFont, l.text);
            const double y = l.below ? l.anchor.y() + 2 + fonts.ascent(labelFont) : l.anchor.y() - 2 - fonts.descent(labelFont);
            painter.drawText(QPointF(l.anchor.x() - w / 2, y), l.text);
        }
    }
    painter.restore();
}

} // namespace sheet::render
