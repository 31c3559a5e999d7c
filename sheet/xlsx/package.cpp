#include "package.h"
#include "xml.h"
#include <QStringList>
#include <QXmlStreamReader>

namespace sheet::xlsx {

Package::Package(const QByteArray& data)
{
    QString error;
    if (!zip_.open(data, &error))
        fail(error);
}

std::optional<QByteArray> Package::part(const QString& name) const
{
    // Part names compare without regard to case.
    const int index = zip_.indexOf(name, true);
    if (index < 0)
        return std::nullopt;
    QString error;
    auto data = zip_.read(index, &error);
    if (!data)
        fail(QStringLiteral("%1: %2").arg(name, error));
    inflated_ += data->size();
    if (inflated_ > 4 * ZipReader::kMaxMemberSize)
        fail(QStringLiteral("pacote grande demais"));
    return data;
}

QByteArray Package::requirePart(const QString& name) const
{
    auto data = part(name);
    if (!data)
        fail(QStringLiteral("parte ausente: %1").arg(name));
    return *data;
}

QString resolvePartName(const QString& sourcePart, const QString& target)
{
    QStringList segments;
    QString path = target;
    if (path.startsWith(QLatin1Char('/'))) {
        path = path.mid(1);
    } else {
        const qsizetype slash = sourcePart.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            path = sourcePart.left(slash + 1) + path;
    }
    for (const QString& s : path.split(QLatin1Char('/'))) {
        if (s.isEmpty() || s == QLatin1String("."))
            continue;
        if (s == QLatin1String("..")) {
            if (!segments.isEmpty())
                segments.removeLast();
            continue;
        }
        segments.append(s);
    }
    return segments.join(QLatin1Char('/'));
}

QHash<QString, Relationship> Package::relationships(const QString& sourcePart) const
{
    QHash<QString, Relationship> rels;
    const qsizetype slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    const QString relsName = sourcePart.left(slash + 1) + QStringLiteral("_rels/") + sourcePart.mid(slash + 1) +
                             QStringLiteral(".rels");
    const auto xml = part(relsName);
    if (!xml)
        return rels;
    QXmlStreamReader r(*xml);
    if (r.readNextStartElement()) {
        while (r.readNextStartElement()) {
            if (r.name() == u"Relationship") {
                Relationship rel;
                const QStringView type = attr(r, QLatin1StringView("Type"));
                rel.type = type.mid(type.lastIndexOf(u'/') + 1).toString();
                rel.external = attr(r, QLatin1StringView("TargetMode")) == u"External";
                const QString target = attr(r, QLatin1StringView("Target")).toString();
                rel.target = rel.external ? target : resolvePartName(sourcePart, target);
                rels.insert(attr(r, QLatin1StringView("Id")).toString(), rel);
            }
            r.skipCurrentElement();
        }
    }
    checkXml(r, relsName);
    return rels;
}

} // namespace sheet::xlsx
