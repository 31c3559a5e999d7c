#pragma once
// The parts and relationships of an OPC package (the ZIP inside an XLSX).
#include "zip_archive.h"
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace sheet::xlsx {

struct Relationship {
    QString type;    // the last segment of the type URI: "worksheet", "chart" ...
    QString target;  // part name, resolved against the source part
    bool external = false;
};

class Package {
public:
    // Throws ReadError when the bytes are not a ZIP archive.
    explicit Package(const QByteArray& data);

    // The part's bytes, or nothing when the package has no such part.
    // Throws ReadError when the part exists but cannot be inflated.
    std::optional<QByteArray> part(const QString& name) const;
    QByteArray requirePart(const QString& name) const;
    // The relationships of a part by id ("" = the package's own).
    QHash<QString, Relationship> relationships(const QString& sourcePart) const;

private:
    ZipReader zip_;
    // Bytes inflated so far: parts that several others point to must not
    // multiply the work without bound.
    mutable qint64 inflated_ = 0;
};

// "xl/worksheets/../drawings/drawing1.xml" -> "xl/drawings/drawing1.xml".
QString resolvePartName(const QString& sourcePart, const QString& target);

} // namespace sheet::xlsx
