#include "theme_part.h"
#include "xml.h"
#include <QXmlStreamReader>

namespace sheet::xlsx {

namespace {

// Element names of the colour scheme, in the order of ThemeSlot.
constexpr const char* kSlotNames[kThemeSlotCount] = {"dk1",     "lt1",     "dk2",     "lt2",   "accent1", "accent2",
                                                     "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"};

QByteArray escapeAttribute(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray hex(uint32_t rgb)
{
    return QByteArray::number(rgb & 0xFFFFFF, 16).rightJustified(6, '0').toUpper();
}

QByteArray colorSchemeXml(const Theme& t)
{
    QByteArray out = "<a:clrScheme name=\"" + escapeAttribute(t.colorSchemeName) + "\">";
    for (int i = 0; i < kThemeSlotCount; ++i) {
        const QByteArray name = kSlotNames[i];
        const uint32_t rgb = t.colors[static_cast<size_t>(i)];
        QByteArray color = "<a:srgbClr val=\"" + hex(rgb) + "\"/>";
        // The text and background slots are the system's colours in the
        // Office theme; written as such while they hold black and white.
        if (i == static_cast<int>(ThemeSlot::Dk1) && rgb == 0x000000)
            color = "<a:sysClr val=\"windowText\" lastClr=\"000000\"/>";
        else if (i == static_cast<int>(ThemeSlot::Lt1) && rgb == 0xFFFFFF)
            color = "<a:sysClr val=\"window\" lastClr=\"FFFFFF\"/>";
        out += "<a:" + name + '>' + color + "</a:" + name + '>';
    }
    return out + "</a:clrScheme>";
}

QByteArray fontXml(const char* element, const QString& latin)
{
    return QByteArray("<a:") + element + "><a:latin typeface=\"" + escapeAttribute(latin) +
           "\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:" + element + '>';
}

QByteArray fontSchemeXml(const Theme& t)
{
    return "<a:fontScheme name=\"" + escapeAttribute(t.fontSchemeName) + "\">" + fontXml("majorFont", t.majorFont) +
           fontXml("minorFont", t.minorFont) + "</a:fontScheme>";
}

// The format scheme of the Office theme (2013 and later): the fills, lines
// and effects that shapes and charts refer to by position.
constexpr const char* kFormatScheme =
    "<a:fmtScheme name=\"Office\">"
    "<a:fillStyleLst>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:gradFill rotWithShape=\"1\"><a:gsLst>"
    "<a:gs pos=\"0\"><a:schemeClr val=\"phClr\"><a:lumMod val=\"110000\"/><a:satMod val=\"105000\"/>"
    "<a:tint val=\"67000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"50000\"><a:schemeClr val=\"phClr\"><a:lumMod val=\"105000\"/><a:satMod val=\"103000\"/>"
    "<a:tint val=\"73000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"100000\"><a:schemeClr val=\"phClr\"><a:lumMod val=\"105000\"/><a:satMod val=\"109000\"/>"
    "<a:tint val=\"81000\"/></a:schemeClr></a:gs>"
    "</a:gsLst><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>"
    "<a:gradFill rotWithShape=\"1\"><a:gsLst>"
    "<a:gs pos=\"0\"><a:schemeClr val=\"phClr\"><a:satMod val=\"103000\"/><a:lumMod val=\"102000\"/>"
    "<a:tint val=\"94000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"50000\"><a:schemeClr val=\"phClr\"><a:satMod val=\"110000\"/><a:lumMod val=\"100000\"/>"
    "<a:shade val=\"100000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"100000\"><a:schemeClr val=\"phClr\"><a:lumMod val=\"99000\"/><a:satMod val=\"120000\"/>"
    "<a:shade val=\"78000\"/></a:schemeClr></a:gs>"
    "</a:gsLst><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>"
    "</a:fillStyleLst>"
    "<a:lnStyleLst>"
    "<a:ln w=\"6350\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:prstDash val=\"solid\"/><a:miter lim=\"800000\"/></a:ln>"
    "<a:ln w=\"12700\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:prstDash val=\"solid\"/><a:miter lim=\"800000\"/></a:ln>"
    "<a:ln w=\"19050\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:prstDash val=\"solid\"/><a:miter lim=\"800000\"/></a:ln>"
    "</a:lnStyleLst>"
    "<a:effectStyleLst>"
    "<a:effectStyle><a:effectLst/></a:effectStyle>"
    "<a:effectStyle><a:effectLst/></a:effectStyle>"
    "<a:effectStyle><a:effectLst><a:outerShdw blurRad=\"57150\" dist=\"19050\" dir=\"5400000\" algn=\"ctr\" "
    "rotWithShape=\"0\"><a:srgbClr val=\"000000\"><a:alpha val=\"63000\"/></a:srgbClr></a:outerShdw></a:effectLst>"
    "</a:effectStyle>"
    "</a:effectStyleLst>"
    "<a:bgFillStyleLst>"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:solidFill><a:schemeClr val=\"phClr\"><a:tint val=\"95000\"/><a:satMod val=\"170000\"/></a:schemeClr>"
    "</a:solidFill>"
    "<a:gradFill rotWithShape=\"1\"><a:gsLst>"
    "<a:gs pos=\"0\"><a:schemeClr val=\"phClr\"><a:tint val=\"93000\"/><a:satMod val=\"150000\"/>"
    "<a:shade val=\"98000\"/><a:lumMod val=\"102000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"50000\"><a:schemeClr val=\"phClr\"><a:tint val=\"98000\"/><a:satMod val=\"130000\"/>"
    "<a:shade val=\"90000\"/><a:lumMod val=\"103000\"/></a:schemeClr></a:gs>"
    "<a:gs pos=\"100000\"><a:schemeClr val=\"phClr\"><a:shade val=\"63000\"/><a:satMod val=\"120000\"/>"
    "</a:schemeClr></a:gs>"
    "</a:gsLst><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>"
    "</a:bgFillStyleLst>"
    "</a:fmtScheme>";

// One colour of the scheme: <a:srgbClr val> or <a:sysClr lastClr>; the
// reader stands on the slot element.
std::optional<uint32_t> readSchemeColor(QXmlStreamReader& r)
{
    std::optional<uint32_t> rgb;
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        const QStringView value = n == u"srgbClr"  ? attr(r, QLatin1StringView("val"))
                                  : n == u"sysClr" ? attr(r, QLatin1StringView("lastClr"))
                                                   : QStringView();
        bool ok = false;
        const uint32_t v = value.toUInt(&ok, 16);
        if (ok && value.size() == 6 && !rgb)
            rgb = v;
        r.skipCurrentElement();
    }
    return rgb;
}

// The Latin typeface of <a:majorFont> or <a:minorFont>.
QString readLatinTypeface(QXmlStreamReader& r)
{
    QString face;
    while (r.readNextStartElement()) {
        if (r.name() == u"latin")
            face = attr(r, QLatin1StringView("typeface")).toString();
        r.skipCurrentElement();
    }
    return face;
}

} // namespace

QByteArray themePartXml(const Theme& theme)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"" +
           escapeAttribute(theme.name) + "\"><a:themeElements>" + colorSchemeXml(theme) + fontSchemeXml(theme) +
           kFormatScheme + "</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/></a:theme>";
}

Theme readThemePart(const QByteArray& xml, const QString& part)
{
    Theme theme = Theme::office();
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement() || r.name() != u"theme") {
        checkXml(r, part);
        fail(QStringLiteral("%1: não é um tema").arg(part));
    }
    if (hasAttr(r, QLatin1StringView("name")))
        theme.name = attr(r, QLatin1StringView("name")).toString();
    while (r.readNextStartElement()) {
        if (r.name() != u"themeElements") {
            r.skipCurrentElement();
            continue;
        }
        while (r.readNextStartElement()) {
            const QStringView n = r.name();
            if (n == u"clrScheme") {
                theme.colorSchemeName = attr(r, QLatin1StringView("name")).toString();
                while (r.readNextStartElement()) {
                    int slot = -1;
                    for (int i = 0; i < kThemeSlotCount; ++i)
                        if (r.name() == QLatin1StringView(kSlotNames[i]))
                            slot = i;
                    if (slot < 0) {
                        r.skipCurrentElement();
                        continue;
                    }
                    if (const auto rgb = readSchemeColor(r))
                        theme.colors[static_cast<size_t>(slot)] = *rgb;
                }
            } else if (n == u"fontScheme") {
                theme.fontSchemeName = attr(r, QLatin1StringView("name")).toString();
                while (r.readNextStartElement()) {
                    if (r.name() == u"majorFont")
                        theme.majorFont = readLatinTypeface(r);
                    else if (r.name() == u"minorFont")
                        theme.minorFont = readLatinTypeface(r);
                    else
                        r.skipCurrentElement();
                }
            } else {
                r.skipCurrentElement();
            }
        }
    }
    checkXml(r, part);
    return theme;
}

} // namespace sheet::xlsx
