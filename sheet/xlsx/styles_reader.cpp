#include "styles_reader.h"
#include "xml.h"
#include <QHash>

namespace sheet::xlsx {

QString builtinNumberFormat(int id)
{
    switch (id) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?" "?/?" "?");
    case 14: return QStringLiteral("m/d/yy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yy h:mm");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mmss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    default: return {};
    }
}

namespace {

const QLatin1StringView kVal("val");

template <typename E>
E lookup(QStringView s, std::initializer_list<std::pair<const char*, E>> table, E fallback)
{
    for (const auto& [name, value] : table)
        if (s == QLatin1StringView(name))
            return value;
    return fallback;
}

BorderStyle borderStyle(QStringView s)
{
    using B = BorderStyle;
    if (s.isEmpty())
        return B::None;
    return lookup<B>(s,
                     {{"none", B::None}, {"thin", B::Thin}, {"medium", B::Medium}, {"mediumDashDot", B::MediumDashDot},
                      {"mediumDashDotDot", B::MediumDashDotDot}, {"slantDashDot", B::SlantDashDot},
                      {"thick", B::Thick}, {"dashed", B::Dashed}, {"mediumDashed", B::MediumDashed},
                      {"dashDot", B::DashDot}, {"dashDotDot", B::DashDotDot}, {"dotted", B::Dotted},
                      {"double", B::Double}, {"hair", B::Hair}},
                     B::Thin);
}

HAlign hAlign(QStringView s)
{
    return lookup<HAlign>(s,
                          {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right},
                           {"fill", HAlign::Fill}, {"justify", HAlign::Justify}, {"distributed", HAlign::Distributed},
                           {"centerContinuous", HAlign::CenterAcross}},
                          HAlign::General);
}

VAlign vAlign(QStringView s)
{
    return lookup<VAlign>(s,
                          {{"top", VAlign::Top}, {"center", VAlign::Center}, {"justify", VAlign::Justify},
                           {"distributed", VAlign::Distributed}},
                          VAlign::Bottom);
}

// The theme's dark text colour is what the model calls automatic.
Color fontColor(const QXmlStreamReader& r)
{
    const Color c = readColor(r);
    if (c.kind == Color::Kind::Theme && c.theme == 1 && c.tint == 0.0)
        return {};
    return c;
}

Font readFont(QXmlStreamReader& r)
{
    Font f;
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"name" || n == u"rFont")
            f.name = attr(r, kVal).toString();
        else if (n == u"sz")
            f.size = std::clamp(doubleAttr(r, kVal, 11.0), 1.0, 409.0);
        else if (n == u"b")
            f.bold = boolAttr(r, kVal, true);
        else if (n == u"i")
            f.italic = boolAttr(r, kVal, true);
        else if (n == u"u")
            f.underline = attr(r, kVal) != u"none";
        else if (n == u"color")
            f.color = fontColor(r);
        r.skipCurrentElement();
    }
    return f;
}

FillPattern fillPattern(QStringView s)
{
    using P = FillPattern;
    return lookup<P>(s,
                     {{"solid", P::Solid}, {"darkGray", P::DarkGray}, {"mediumGray", P::MediumGray},
                      {"lightGray", P::LightGray}, {"gray125", P::Gray125}, {"gray0625", P::Gray0625},
                      {"darkHorizontal", P::DarkHorizontal}, {"darkVertical", P::DarkVertical},
                      {"darkDown", P::DarkDown}, {"darkUp", P::DarkUp}, {"darkGrid", P::DarkGrid},
                      {"darkTrellis", P::DarkTrellis}, {"lightHorizontal", P::LightHorizontal},
                      {"lightVertical", P::LightVertical}, {"lightDown", P::LightDown}, {"lightUp", P::LightUp},
                      {"lightGrid", P::LightGrid}, {"lightTrellis", P::LightTrellis}},
                     P::Solid);
}

// A cell fill: the pattern's colour (for a solid fill, the colour itself),
// the pattern and its background.
struct Fill {
    Color color;
    FillPattern pattern = FillPattern::Solid;
    Color background;
};

// `differential` fills (conditional formats) keep a solid colour in bgColor.
Fill readFill(QXmlStreamReader& r, bool differential)
{
    Color fg, bg;
    bool any = false;
    bool none = false;
    FillPattern pattern = FillPattern::Solid;
    while (r.readNextStartElement()) {
        if (r.name() == u"patternFill") {
            const QStringView type = attr(r, QLatin1StringView("patternType"));
            none = type == u"none" || (!differential && type.isEmpty());
            if (!type.isEmpty())
                pattern = fillPattern(type);
            any = true;
            while (r.readNextStartElement()) {
                if (r.name() == u"fgColor")
                    fg = readColor(r);
                else if (r.name() == u"bgColor")
                    bg = readColor(r);
                r.skipCurrentElement();
            }
        } else {
            r.skipCurrentElement();  // gradient fills are not kept
        }
    }
    if (!any || none)
        return {};
    if (differential && pattern == FillPattern::Solid)
        return {bg.isAuto() ? fg : bg, pattern, {}};
    if (pattern == FillPattern::Solid)
        return {fg, pattern, {}};
    // A pattern without colours draws black on white.
    return {fg.isAuto() ? Color::fromRgb(0x000000) : fg, pattern, bg};
}

void readBorder(QXmlStreamReader& r, CellFormat& f)
{
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        Border* side = n == u"left" || n == u"start" ? &f.left
                       : n == u"right" || n == u"end" ? &f.right
                       : n == u"top"                 ? &f.top
                       : n == u"bottom"              ? &f.bottom
                                                     : nullptr;
        if (!side) {
            r.skipCurrentElement();
            continue;
        }
        side->style = borderStyle(attr(r, QLatin1StringView("style")));
        side->color = {};
        while (r.readNextStartElement()) {
            if (r.name() == u"color")
                side->color = readColor(r);
            r.skipCurrentElement();
        }
        if (side->style == BorderStyle::None)
            side->color = {};
    }
}

void readAlignment(QXmlStreamReader& r, CellFormat& f)
{
    f.hAlign = hAlign(attr(r, QLatin1StringView("horizontal")));
    f.vAlign = vAlign(attr(r, QLatin1StringView("vertical")));
    f.wrap = boolAttr(r, QLatin1StringView("wrapText"), false);
    f.indent = std::clamp(intAttr(r, QLatin1StringView("indent"), 0), 0, 250);
    const int rot = intAttr(r, QLatin1StringView("textRotation"), 0);
    f.rotation = (rot >= 0 && rot <= 180) || rot == 255 ? rot : 0;
}

struct Parts {
    QHash<int, QString> numFmts;
    std::vector<Font> fonts;
    std::vector<Fill> fills;
    std::vector<CellFormat> borders;  // only the four sides are used
};

CellFormat readXf(QXmlStreamReader& r, const Parts& p)
{
    CellFormat f;
    const int numFmt = intAttr(r, QLatin1StringView("numFmtId"), 0);
    const auto custom = p.numFmts.constFind(numFmt);
    if (custom != p.numFmts.cend())
        f.numberFormat = *custom;
    else if (const QString builtin = builtinNumberFormat(numFmt); !builtin.isEmpty())
        f.numberFormat = builtin;
    if (!p.fonts.empty() || hasAttr(r, QLatin1StringView("fontId")))
        f.font = p.fonts[static_cast<size_t>(
            indexAttr(r, QLatin1StringView("fontId"), static_cast<int>(p.fonts.size()), QStringLiteral("fonte")))];
    if (hasAttr(r, QLatin1StringView("fillId"))) {
        const Fill& fill = p.fills[static_cast<size_t>(
            indexAttr(r, QLatin1StringView("fillId"), static_cast<int>(p.fills.size()), QStringLiteral("preenchimento")))];
        f.fill = fill.color;
        f.fillPattern = fill.pattern;
        f.fillBackground = fill.background;
    }
    if (hasAttr(r, QLatin1StringView("borderId"))) {
        const CellFormat& b = p.borders[static_cast<size_t>(
            indexAttr(r, QLatin1StringView("borderId"), static_cast<int>(p.borders.size()), QStringLiteral("borda")))];
        f.left = b.left;
        f.right = b.right;
        f.top = b.top;
        f.bottom = b.bottom;
    }
    while (r.readNextStartElement()) {
        if (r.name() == u"alignment")
            readAlignment(r, f);
        r.skipCurrentElement();
    }
    return f;
}

CellFormat readDxf(QXmlStreamReader& r)
{
    CellFormat f;
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"font") {
            f.font = readFont(r);
        } else if (n == u"fill") {
            const Fill fill = readFill(r, true);
            f.fill = fill.color;
            f.fillPattern = fill.pattern;
            f.fillBackground = fill.background;
        } else if (n == u"border") {
            readBorder(r, f);
        } else if (n == u"numFmt") {
            f.numberFormat = attr(r, QLatin1StringView("formatCode")).toString();
            r.skipCurrentElement();
        } else if (n == u"alignment") {
            readAlignment(r, f);
            r.skipCurrentElement();
        } else {
            r.skipCurrentElement();
        }
    }
    return f;
}

// Calls `each` on every `item` child; more than a spreadsheet program
// allows (64000 cell formats) is damage.
template <typename F>
void readList(QXmlStreamReader& r, QStringView item, F&& each)
{
    int count = 0;
    while (r.readNextStartElement()) {
        if (r.name() != item) {
            r.skipCurrentElement();
            continue;
        }
        if (++count > 65536)
            fail(QStringLiteral("%1: entradas demais").arg(item.toString()));
        each();
    }
}

} // namespace

Styles readStyles(const QByteArray& xml, const QString& part)
{
    Styles s;
    Parts p;
    struct StyleRef {
        QString name;
        int xfId = 0;
        int builtinId = -1;
    };
    std::vector<StyleRef> cellStyles;
    std::vector<CellFormat> styleXfs;
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement() || r.name() != u"styleSheet") {
        checkXml(r, part);
        fail(QStringLiteral("%1: folha de estilos ausente").arg(part));
    }
    // The lists are read in the order the format requires: numFmts, fonts,
    // fills and borders come before the xf lists that point into them.
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"numFmts") {
            readList(r, u"numFmt", [&] {
                p.numFmts.insert(intAttr(r, QLatin1StringView("numFmtId"), -1),
                                 attr(r, QLatin1StringView("formatCode")).toString());
                r.skipCurrentElement();
            });
        } else if (n == u"fonts") {
            readList(r, u"font", [&] { p.fonts.push_back(readFont(r)); });
        } else if (n == u"fills") {
            readList(r, u"fill", [&] { p.fills.push_back(readFill(r, false)); });
        } else if (n == u"borders") {
            readList(r, u"border", [&] {
                CellFormat b;
                readBorder(r, b);
                p.borders.push_back(b);
            });
        } else if (n == u"cellStyleXfs") {
            readList(r, u"xf", [&] { styleXfs.push_back(readXf(r, p)); });
        } else if (n == u"cellXfs") {
            readList(r, u"xf", [&] { s.cellXfs.push_back(readXf(r, p)); });
        } else if (n == u"cellStyles") {
            readList(r, u"cellStyle", [&] {
                cellStyles.push_back({attr(r, QLatin1StringView("name")).toString(),
                                      intAttr(r, QLatin1StringView("xfId"), -1),
                                      intAttr(r, QLatin1StringView("builtinId"), -1)});
                r.skipCurrentElement();
            });
        } else if (n == u"dxfs") {
            readList(r, u"dxf", [&] { s.dxfs.push_back(readDxf(r)); });
        } else {
            r.skipCurrentElement();
        }
    }
    checkXml(r, part);
    for (const StyleRef& ref : cellStyles) {
        if (ref.builtinId == 0)
            continue;  // "Normal"
        if (ref.xfId < 0 || ref.xfId >= static_cast<int>(styleXfs.size()))
            fail(QStringLiteral("%1: estilo \"%2\" aponta para um formato inexistente").arg(part, ref.name));
        s.namedStyles.push_back({ref.name, ref.builtinId, styleXfs[static_cast<size_t>(ref.xfId)]});
    }
    return s;
}

} // namespace sheet::xlsx
