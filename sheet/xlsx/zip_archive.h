#pragma once
// ZIP archives held in memory, over libzip. Used for the embedded workbooks
// (a one-member archive) and for the XLSX package itself.
#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace sheet {

struct ZipMember {
    QString name;
    QByteArray data;
};

// Reads member `index` (0 = first). On failure `error` gets libzip's message.
std::optional<ZipMember> readZipMember(const QByteArray& zip, int index, QString* error);
// Reads the member with this exact name.
std::optional<QByteArray> readZipMember(const QByteArray& zip, const QString& name, QString* error);

// A ZIP with one deflated member whose name carries the UTF-8 flag.
QByteArray makeSingleMemberZip(const QString& memberName, const QByteArray& data);

// The archive with the named members' contents replaced (deflated); the
// others are copied as they are. Empty with `error` set on failure.
QByteArray replaceZipMembers(const QByteArray& zip, const std::map<QString, QByteArray>& replacements, QString* error);

// An archive opened once for several reads. The reader keeps its own
// reference to the bytes it opened (a shared QByteArray, not a copy), so the
// caller's array may go away or change at any time.
class ZipReader {
public:
    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool open(const QByteArray& zip, QString* error);
    bool isOpen() const;
    int count() const;
    QString name(int index) const;
    // Index of the member with this name, -1 when absent. Part names of an
    // OPC package compare without regard to case.
    int indexOf(const QString& name, bool caseInsensitive = false) const;
    std::optional<QByteArray> read(int index, QString* error) const;
    std::optional<QByteArray> read(const QString& name, QString* error) const;

    // Refuse members that inflate beyond this many bytes (a guard against
    // decompression bombs in damaged or hostile files).
    static constexpr qint64 kMaxMemberSize = 64ll * 1024 * 1024;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace sheet
