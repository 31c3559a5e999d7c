#include "xml.h"

namespace sheet::xlsx {

void fail(const QString& message)
{
    throw ReadError{message};
}

void checkXml(const QXmlStreamReader& r, const QString& part)
{
    if (r.hasError())
        fail(QStringLiteral("%1: %2 (linha %3)").arg(part, r.errorString()).arg(r.lineNumber()));
}

QStringView attr(const QXmlStreamAttributes& a, QLatin1StringView name)
{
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
    const int v = attr(a, name).toInt(&ok);
    return ok ? v : fallback;
}

double doubleAttr(const QXmlStreamAttributes& a, QLatin1StringView name, double fallback)
{
    bool ok = false;
    const double v = attr(a, name).toDouble(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}

bool boolAttr(const QXmlStreamAttributes& a, QLatin1StringView name, bool fallback)
{
    const QStringView v = attr(a, name);
    if (v.isEmpty())
        return fallback;
    return v == u"1" || v == u"true";
}

int indexAttr(const QXmlStreamAttributes& a, QLatin1StringView name, int count, const QString& what)
{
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

namespace {
// The legacy indexed palette (indexes 0..63).
constexpr uint32_t kIndexed[64] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF, 0xFF0000,
    0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080,
    0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080,
    0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99,
    0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699,
    0x969696, 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
} // namespace

Color readColor(const QXmlStreamReader& r)
{
    if (boolAttr(r, QLatin1StringView("auto"), false))
        return {};
    if (hasAttr(r, QLatin1StringView("rgb"))) {
        bool ok = false;
        const uint32_t argb = attr(r, QLatin1StringView("rgb")).toUInt(&ok, 16);
        return ok ? Color::fromRgb(argb & 0xFFFFFF) : Color{};
    }
    if (hasAttr(r, QLatin1StringView("theme"))) {
        const int theme = intAttr(r, QLatin1StringView("theme"), -1);
        if (theme < 0 || theme > 11)
            return {};
        return Color::fromTheme(theme, std::clamp(doubleAttr(r, QLatin1StringView("tint"), 0.0), -1.0, 1.0));
    }
    if (hasAttr(r, QLatin1StringView("indexed"))) {
        const int i = intAttr(r, QLatin1StringView("indexed"), -1);
        if (i >= 0 && i < 64)
            return Color::fromRgb(kIndexed[i]);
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
        const ushort code = at + 7 <= s.size() && s[at + 6] == u'_' ? QStringView(s).mid(at + 2, 4).toUShort(&ok, 16) : 0;
        if (ok) {
            out += QStringView(s).mid(pos, at - pos);
            out += QChar(code);
            pos = at + 7;
            at = s.indexOf(QLatin1StringView("_x"), pos);
        } else {
            at = s.indexOf(QLatin1StringView("_x"), at + 1);
        }
    }
    out += QStringView(s).mid(pos);
    return out;
}

QString readAllText(QXmlStreamReader& r)
{
    return r.readElementText(QXmlStreamReader::IncludeChildElements);
}

} // namespace sheet::xlsx
