#include "workbook.h"

namespace sheet {

Workbook::Workbook()
{
    clear();
}

void Workbook::clear()
{
    sheets.clear();
    sheets.emplace_back(QStringLiteral("Sheet1"));
    formats.assign(1, CellFormat{});
    namedStyles.clear();
    names.clear();
    properties = {};
    calc = {};
    theme = Theme::office();
}

void Workbook::resolveThemeColors()
{
    auto resolve = [this](Color& c) {
        if (c.kind == Color::Kind::Theme)
            c.rgb = resolveThemeColor(theme, c.theme, c.tint) & 0xFFFFFFu;
    };
    auto resolveFormat = [&](CellFormat& f) {
        resolve(f.font.color);
        resolve(f.fill);
        for (Border* b : {&f.left, &f.right, &f.top, &f.bottom})
            resolve(b->color);
    };
    for (CellFormat& f : formats)
        resolveFormat(f);
    for (NamedStyle& s : namedStyles)
        resolveFormat(s.format);
    for (Worksheet& ws : sheets)
        for (Chart& chart : ws.charts) {
            for (ChartSeries& s : chart.series) {
                for (Color& c : s.pointFills)
                    resolve(c);
                resolve(s.dataLabelFont.color);
            }
            for (ChartAxis* a : {&chart.categoryAxis, &chart.valueAxis}) {
                resolve(a->lineColor);
                resolve(a->font.color);
            }
            resolve(chart.chartAreaFill);
        }
}

int Workbook::sheetIndex(const QString& name) const
{
    for (size_t i = 0; i < sheets.size(); ++i)
        if (sheets[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

int Workbook::addFormat(const CellFormat& format)
{
    for (size_t i = 0; i < formats.size(); ++i)
        if (formats[i] == format)
            return static_cast<int>(i);
    formats.push_back(format);
    return static_cast<int>(formats.size() - 1);
}

const CellFormat& Workbook::format(int index) const
{
    if (index < 0 || index >= static_cast<int>(formats.size()))
        return formats.front();
    return formats[static_cast<size_t>(index)];
}

const NamedStyle* Workbook::builtinStyle(int builtinId) const
{
    for (const NamedStyle& s : namedStyles)
        if (s.builtinId == builtinId)
            return &s;
    return nullptr;
}

const DefinedName* Workbook::findName(const QString& name, int localSheet) const
{
    for (const DefinedName& n : names)
        if (n.localSheet == localSheet && n.name.compare(name, Qt::CaseInsensitive) == 0)
            return &n;
    return nullptr;
}

} // namespace sheet
