/*
 * Implements the XLSX reader's shared helpers. Errors end a read by throwing ReadError from
 * fail(), and withPartName or readXlsx catch it higher up. The attribute getters find a name by a
 * linear scan and turn a missing or unparsable value into the caller's fallback; indexAttr is the
 * exception and throws on a bad value. readColor and unescapeXString build on these getters, and
 * the reader-based overloads fetch the current element's attributes and forward to the list-based
 * forms.
 */
#include "xml.h"

namespace sheet::xlsx {

// Never returns: the throw unwinds to the nearest withPartName or to readXlsx, so callers need no
// error path after it.
void fail(const QString& message)
{
    throw ReadError{message};
}

void checkXml(const QXmlStreamReader& r, const QString& part)
{
    // Only the stream's own error state is checked, so a caller runs this after its read loop to
    // tell a clean end from broken XML.
    if (r.hasError())
        fail(QStringLiteral("%1: %2 (linha %3)").arg(part, r.errorString()).arg(r.lineNumber()));
}

QStringView attr(const QXmlStreamAttributes& a, QLatin1StringView name)
{
    // An absent attribute and one with an empty value both yield an empty view; use hasAttr to
    // tell them apart.
    for (const QXmlStreamAttribute& x : a)
        if (x.name() == name)
            return x.value();
    return {};
}

bool hasAttr(const QXmlStreamAttributes& a, QLatin1StringView name)
{
    for (const QXmlStreamAttribute& x : a)
        if (x.name() == name)
            return true;
    return false;
}

int intAttr(const QXmlStreamAttributes& a, QLatin1StringView name, int fallback)
{
    bool ok = false;
    // An absent attribute gives an empty view whose toInt fails, so absence and text such as "12x"
    // both give the fallback.
    const int v = attr(a, name).toInt(&ok);
    return ok ? v : fallback;
}

double doubleAttr(const QXmlStreamAttributes& a, QLatin1StringView name, double fallback)
{
    bool ok = false;
    const double v = attr(a, name).toDouble(&ok);
    // Infinite and NaN results also give the fallback, so callers never see a non-finite number.
    return ok && std::isfinite(v) ? v : fallback;
}

bool boolAttr(const QXmlStreamAttributes& a, QLatin1StringView name, bool fallback)
{
    const QStringView v = attr(a, name);
    // An empty value counts as absent; any other value but "1" or "true" reads as false, so "yes"
    // gives false.
    if (v.isEmpty())
        return fallback;
    return v == u"1" || v == u"true";
}

int indexAttr(const QXmlStreamAttributes& a, QLatin1StringView name, int count, const QString& what)
{
    // A missing index means 0; a present one must parse and lie in range, e.g. with count 3 the
    // values 0 to 2 pass and "3" or "-1" throws.
    if (!hasAttr(a, name))
        return 0;
    bool ok = false;
    const int v = attr(a, name).toInt(&ok);
    if (!ok || v < 0 || v >= count)
        fail(QStringLiteral("índice de %1 inválido: %2").arg(what, attr(a, name).left(20).toString()));
    return v;
}

// The reader keeps its attribute list until it moves on, so views into it
// stay valid that long.
QStringView attr(const QXmlStreamReader& r, QLatin1StringView name)
{
    for (const QXmlStreamAttribute& x : r.attributes())
        if (x.name() == name)
            return x.value();
    return {};
}

bool hasAttr(const QXmlStreamReader& r, QLatin1StringView name)
{
    return hasAttr(r.attributes(), name);
}

int intAttr(const QXmlStreamReader& r, QLatin1StringView name, int fallback)
{
    return intAttr(r.attributes(), name, fallback);
}

double doubleAttr(const QXmlStreamReader& r, QLatin1StringView name, double fallback)
{
    return doubleAttr(r.attributes(), name, fallback);
}

bool boolAttr(const QXmlStreamReader& r, QLatin1StringView name, bool fallback)
{
    return boolAttr(r.attributes(), name, fallback);
}

int indexAttr(const QXmlStreamReader& r, QLatin1StringView name, int count, const QString& what)
{
    return indexAttr(r.attributes(), name, count, what);
}

Color readColor(const QXmlStreamReader& r)
{
    // Checked in this order, so auto wins over any rgb, theme or indexed also present; a default
    // Color means no explicit colour.
    if (boolAttr(r, QLatin1StringView("auto"), false))
        return {};
    if (hasAttr(r, QLatin1StringView("rgb"))) {
        bool ok = false;
        const uint32_t argb = attr(r, QLatin1StringView("rgb")).toUInt(&ok, 16);
        // The value is ARGB in hex and the alpha byte is dropped: "FF336699" gives 0x336699;
        // unparsable hex gives no colour.
        return ok ? Color::fromRgb(argb & 0xFFFFFF) : Color{};
    }
    if (hasAttr(r, QLatin1StringView("theme"))) {
        const int theme = intAttr(r, QLatin1StringView("theme"), -1);
        if (theme < 0 || theme > 11)
            return {};
        return Color::fromTheme(theme, std::clamp(doubleAttr(r, QLatin1StringView("tint"), 0.0), -1.0, 1.0));
    }
    if (hasAttr(r, QLatin1StringView("indexed"))) {
        if (const auto rgb = indexedRgb(intAttr(r, QLatin1StringView("indexed"), -1)))
            return Color::fromRgb(*rgb);
        return {};  // 64/65: system foreground/background
    }
    return {};
}

QString unescapeXString(const QString& s)
{
    qsizetype at = s.indexOf(QLatin1StringView("_x"));
    if (at < 0)
        return s;
    QString out;
    out.reserve(s.size());
    qsizetype pos = 0;
    while (at >= 0) {
        bool ok = false;
        // An escape needs "_x", four hex digits and "_": "_x0041_" gives 'A'; anything shorter,
        // unterminated or non-hex leaves ok false.
        const ushort code = at + 7 <= s.size() && s[at + 6] == u'_' ? QStringView(s).mid(at + 2, 4).toUShort(&ok, 16) : 0;
        if (ok) {
            out += QStringView(s).mid(pos, at - pos);
            out += QChar(code);
            pos = at + 7;
            at = s.indexOf(QLatin1StringView("_x"), pos);
        } else {
            // Not an escape: the search resumes one character on and the text stays in the copied
            // span, so "_x12_x0041_" keeps "_x12" and decodes the rest.
            at = s.indexOf(QLatin1StringView("_x"), at + 1);
        }
    }
    out += QStringView(s).mid(pos);
    return out;
}

QString readAllText(QXmlStreamReader& r)
{
    // Nested elements' text is concatenated, so a list of rich-text runs reads as one string.
    return r.readElementText(QXmlStreamReader::IncludeChildElements);
}

} // namespace sheet::xlsx
