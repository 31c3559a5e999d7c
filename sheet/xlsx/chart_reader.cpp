#include "chart_reader.h"
#include "xml.h"
#include <QXmlStreamReader>

namespace sheet::xlsx {

namespace {

const QLatin1StringView kVal("val");

int schemeIndex(QStringView name)
{
    static const char* const names[] = {"lt1", "dk1", "lt2", "dk2", "accent1", "accent2",
                                        "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"};
    if (name == u"bg1")
        return 0;
    if (name == u"tx1")
        return 1;
    if (name == u"bg2")
        return 2;
    if (name == u"tx2")
        return 3;
    for (int i = 0; i < 12; ++i)
        if (name == QLatin1StringView(names[i]))
            return i;
    return -1;
}

// A DrawingML colour element (srgbClr, schemeClr with lumMod/lumOff,
// sysClr); the reader stands on its start.
Color readDrawingColor(QXmlStreamReader& r)
{
    Color c;
    const QStringView n = r.name();
    if (n == u"srgbClr") {
        bool ok = false;
        const uint32_t rgb = attr(r, kVal).toUInt(&ok, 16);
        if (ok)
            c = Color::fromRgb(rgb);
        r.skipCurrentElement();
    } else if (n == u"sysClr") {
        bool ok = false;
        const uint32_t rgb = attr(r, QLatin1StringView("lastClr")).toUInt(&ok, 16);
        if (ok)
            c = Color::fromRgb(rgb);
        r.skipCurrentElement();
    } else if (n == u"schemeClr") {
        const int theme = schemeIndex(attr(r, kVal));
        double lumMod = 1.0, lumOff = 0.0;
        while (r.readNextStartElement()) {
            if (r.name() == u"lumMod")
                lumMod = intAttr(r, kVal, 100000) / 100000.0;
            else if (r.name() == u"lumOff")
                lumOff = intAttr(r, kVal, 0) / 100000.0;
            r.skipCurrentElement();
        }
        // lumMod/lumOff is the tint rule written another way.
        const double tint = lumOff > 0 ? lumOff : lumMod - 1.0;
        if (theme >= 0)
            c = Color::fromTheme(theme, std::clamp(tint, -1.0, 1.0));
    } else {
        r.skipCurrentElement();
    }
    return c;
}

// <a:solidFill> content.
Color readSolidFill(QXmlStreamReader& r)
{
    Color c;
    while (r.readNextStartElement())
        c = readDrawingColor(r);
    return c;
}

struct ShapeProps {
    Color fill;
    bool hasFill = false;
    bool noFill = false;
    Color line;
    bool lineNone = false;
    bool hasLine = false;
};

ShapeProps readShapeProps(QXmlStreamReader& r)
{
    ShapeProps p;
    while (r.readNextStartElement()) {
        if (r.name() == u"solidFill") {
            p.fill = readSolidFill(r);
            p.hasFill = true;
        } else if (r.name() == u"noFill") {
            p.noFill = true;
            r.skipCurrentElement();
        } else if (r.name() == u"ln") {
            p.hasLine = true;
            while (r.readNextStartElement()) {
                if (r.name() == u"noFill") {
                    p.lineNone = true;
                    r.skipCurrentElement();
                } else if (r.name() == u"solidFill") {
                    p.line = readSolidFill(r);
                } else {
                    r.skipCurrentElement();
                }
            }
        } else {
            r.skipCurrentElement();
        }
    }
    return p;
}

// Nesting that the readers below follow; deeper elements are skipped (a
// damaged file must not recurse without bound).
constexpr int kMaxDepth = 4;

// The default run properties inside <c:txPr>.
ChartFont readTextProps(QXmlStreamReader& r, ChartFont font, int depth = 0)
{
    while (r.readNextStartElement()) {
        if (r.name() == u"defRPr") {
            if (hasAttr(r, QLatin1StringView("sz")))
                font.size = std::clamp(intAttr(r, QLatin1StringView("sz"), 1000), 100, 400000) / 100.0;
            font.bold = boolAttr(r, QLatin1StringView("b"), font.bold);
            while (r.readNextStartElement()) {
                if (r.name() == u"solidFill")
                    font.color = readSolidFill(r);
                else
                    r.skipCurrentElement();
            }
        } else if ((r.name() == u"p" || r.name() == u"pPr") && depth < kMaxDepth) {
            font = readTextProps(r, font, depth + 1);
        } else {
            r.skipCurrentElement();
        }
    }
    return font;
}

// The formula of a <c:cat>, <c:val> or <c:tx> (its numRef/strRef/f).
QString readReference(QXmlStreamReader& r, QString* literal = nullptr, int depth = 0)
{
    QString formula;
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"f")
            formula = r.readElementText();
        else if (n == u"v" && literal)
            *literal = r.readElementText();
        else if ((n == u"numRef" || n == u"strRef" || n == u"multiLvlStrRef") && depth < kMaxDepth)
            formula = readReference(r, literal, depth + 1);
        else
            r.skipCurrentElement();
    }
    return formula;
}

ChartSeries readSeries(QXmlStreamReader& r)
{
    ChartSeries s;
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"tx") {
            QString literal;
            const QString ref = readReference(r, &literal);
            s.name = literal.isEmpty() ? ref : literal;
        } else if (n == u"dPt") {
            int idx = -1;
            Color fill;
            while (r.readNextStartElement()) {
                if (r.name() == u"idx") {
                    idx = intAttr(r, kVal, -1);
                    r.skipCurrentElement();
                } else if (r.name() == u"spPr") {
                    fill = readShapeProps(r).fill;
                } else {
                    r.skipCurrentElement();
                }
            }
            if (idx >= 0 && idx < 4096) {
                if (static_cast<int>(s.pointFills.size()) <= idx)
                    s.pointFills.resize(static_cast<size_t>(idx) + 1);
                s.pointFills[static_cast<size_t>(idx)] = fill;
            }
        } else if (n == u"dLbls") {
            while (r.readNextStartElement()) {
                const QStringView d = r.name();
                if (d == u"numFmt") {
                    s.dataLabelNumberFormat = attr(r, QLatin1StringView("formatCode")).toString();
                    s.dataLabelNumberFormatLinked = boolAttr(r, QLatin1StringView("sourceLinked"), false);
                    r.skipCurrentElement();
                } else if (d == u"txPr") {
                    s.dataLabelFont = readTextProps(r, s.dataLabelFont);
                } else if (d == u"showVal") {
                    s.dataLabels = boolAttr(r, kVal, true);
                    r.skipCurrentElement();
                } else {
                    r.skipCurrentElement();
                }
            }
        } else if (n == u"spPr") {
            s.line = readShapeProps(r).line;
        } else if (n == u"cat") {
            s.categories = readReference(r);
        } else if (n == u"val") {
            s.values = readReference(r);
        } else {
            r.skipCurrentElement();
        }
    }
    return s;
}

// An axis element; `id` gets its axId.
ChartAxis readAxis(QXmlStreamReader& r, QString& id)
{
    ChartAxis a;
    a.majorGridlines = false;
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"axId") {
            id = attr(r, kVal).toString();
            r.skipCurrentElement();
        } else if (n == u"delete") {
            a.visible = !boolAttr(r, kVal, true);
            r.skipCurrentElement();
        } else if (n == u"majorGridlines") {
            a.majorGridlines = true;
            r.skipCurrentElement();
        } else if (n == u"tickLblSkip") {
            a.labelInterval = std::clamp(intAttr(r, kVal, 1), 1, 65535);
            r.skipCurrentElement();
        } else if (n == u"majorTickMark") {
            a.tickMarks = attr(r, kVal) != u"none";
            r.skipCurrentElement();
        } else if (n == u"spPr") {
            const ShapeProps p = readShapeProps(r);
            a.lineVisible = !p.lineNone;
            a.lineColor = p.line;
        } else if (n == u"txPr") {
            a.font = readTextProps(r, a.font);
        } else {
            r.skipCurrentElement();
        }
    }
    return a;
}

void readPlotArea(QXmlStreamReader& r, Chart& chart)
{
    QHash<QString, ChartAxis> axes;
    QStringList catIds, valIds;
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"barChart" || n == u"bar3DChart" || n == u"lineChart") {
            chart.type = n == u"lineChart" ? ChartType::Line : ChartType::Column;
            while (r.readNextStartElement()) {
                const QStringView b = r.name();
                if (b == u"ser") {
                    if (chart.series.size() >= 255)
                        fail(QStringLiteral("séries demais no gráfico"));
                    chart.series.push_back(readSeries(r));
                } else if (b == u"gapWidth") {
                    chart.gapWidth = std::clamp(intAttr(r, kVal, 150), 0, 500);
                    r.skipCurrentElement();
                } else if (b == u"overlap") {
                    chart.overlap = std::clamp(intAttr(r, kVal, 0), -100, 100);
                    r.skipCurrentElement();
                } else {
                    r.skipCurrentElement();
                }
            }
        } else if (n == u"catAx" || n == u"valAx" || n == u"dateAx") {
            const bool isCat = n != u"valAx";
            QString id;
            const ChartAxis axis = readAxis(r, id);
            (isCat ? catIds : valIds).append(id);
            axes.insert(id, axis);
        } else {
            r.skipCurrentElement();
        }
    }
    if (!catIds.isEmpty())
        chart.categoryAxis = axes.value(catIds.first());
    if (!valIds.isEmpty())
        chart.valueAxis = axes.value(valIds.first());
}

struct AnchorRead {
    Anchor anchor;
    QString chartId;
};

void readAnchorPoint(QXmlStreamReader& r, CellRef& cell, long long& colOff, long long& rowOff)
{
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        const QString text = r.readElementText();
        if (n == u"col")
            cell.col = std::clamp(text.toInt(), 0, 16383);
        else if (n == u"row")
            cell.row = std::clamp(text.toInt(), 0, 1048575);
        else if (n == u"colOff")
            colOff = std::clamp(text.toLongLong(), 0ll, 1ll << 40);
        else if (n == u"rowOff")
            rowOff = std::clamp(text.toLongLong(), 0ll, 1ll << 40);
    }
}

// Finds the r:id of the <c:chart> element inside a graphic frame.
QString findChartId(QXmlStreamReader& r)
{
    QString id;
    int depth = 1;
    while (depth > 0 && !r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (r.name() == u"chart" && id.isEmpty())
                id = attr(r, QLatin1StringView("id")).toString();
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return id;
}

} // namespace

Chart readChart(const QByteArray& xml, const QString& part)
{
    Chart chart;
    chart.chartAreaFill = {};
    chart.chartAreaBorder = true;
    chart.categoryAxis.majorGridlines = false;
    chart.valueAxis.majorGridlines = false;
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement() || r.name() != u"chartSpace") {
        checkXml(r, part);
        fail(QStringLiteral("%1: gráfico inválido").arg(part));
    }
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"chart") {
            while (r.readNextStartElement()) {
                const QStringView c = r.name();
                if (c == u"title") {
                    QString text;
                    int depth = 1;
                    while (depth > 0 && !r.atEnd()) {
                        const auto token = r.readNext();
                        if (token == QXmlStreamReader::StartElement) {
                            ++depth;
                            if (r.name() == u"t") {
                                text += r.readElementText();
                                --depth;
                            }
                        } else if (token == QXmlStreamReader::EndElement) {
                            --depth;
                        }
                    }
                    chart.title = text;
                } else if (c == u"plotArea") {
                    readPlotArea(r, chart);
                } else if (c == u"legend") {
                    chart.legend = true;
                    r.skipCurrentElement();
                } else if (c == u"dispBlanksAs") {
                    const QStringView v = attr(r, kVal);
                    chart.blanksAs = v == u"zero" ? BlanksAs::Zero : v == u"span" ? BlanksAs::Span : BlanksAs::Gap;
                    r.skipCurrentElement();
                } else {
                    r.skipCurrentElement();
                }
            }
        } else if (n == u"spPr") {
            const ShapeProps p = readShapeProps(r);
            chart.chartAreaFill = p.hasFill ? p.fill : Color{};
            chart.chartAreaBorder = !p.lineNone;
        } else {
            r.skipCurrentElement();
        }
    }
    checkXml(r, part);
    return chart;
}

std::vector<Chart> readDrawingCharts(const Package& package, const QString& drawingPart)
{
    std::vector<AnchorRead> anchors;
    {
        const QByteArray xml = package.requirePart(drawingPart);
        QXmlStreamReader r(xml);
        if (r.readNextStartElement()) {
            while (r.readNextStartElement()) {
                if (r.name() != u"twoCellAnchor") {
                    r.skipCurrentElement();
                    continue;
                }
                AnchorRead a;
                while (r.readNextStartElement()) {
                    const QStringView n = r.name();
                    if (n == u"from")
                        readAnchorPoint(r, a.anchor.from, a.anchor.fromColOffset, a.anchor.fromRowOffset);
                    else if (n == u"to")
                        readAnchorPoint(r, a.anchor.to, a.anchor.toColOffset, a.anchor.toRowOffset);
                    else if (n == u"graphicFrame")
                        a.chartId = findChartId(r);
                    else
                        r.skipCurrentElement();
                }
                if (a.chartId.isEmpty())
                    continue;
                if (anchors.size() >= 64)
                    fail(QStringLiteral("%1: gráficos demais").arg(drawingPart));
                anchors.push_back(a);
            }
        }
        checkXml(r, drawingPart);
    }
    std::vector<Chart> charts;
    if (anchors.empty())
        return charts;
    const auto rels = package.relationships(drawingPart);
    for (const AnchorRead& a : anchors) {
        const auto rel = rels.constFind(a.chartId);
        if (rel == rels.cend() || rel->external)
            fail(QStringLiteral("%1: gráfico %2 sem relação").arg(drawingPart, a.chartId));
        Chart chart = readChart(package.requirePart(rel->target), rel->target);
        chart.anchor = a.anchor;
        charts.push_back(std::move(chart));
    }
    return charts;
}

} // namespace sheet::xlsx
