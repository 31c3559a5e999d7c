/*
 * Reads, builds and patches ZIP archives held in memory through libzip. ZipReader opens a byte
 * array once and keeps a shared reference to it, because libzip reads those bytes in place. It
 * then serves members by index or name under a size cap, and the readZipMember functions wrap a
 * one-shot reader. The two writers let libzip write into a growable buffer source kept alive with
 * zip_source_keep, close the archive, and copy the result out through sourceBytes;
 * makeSingleMemberZip then sets the UTF-8 name flag by editing the finished bytes.
 */
#include "zip_archive.h"
#include <zip.h>
#include <cstring>

namespace sheet {

namespace {

QString zipErrorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

QString archiveErrorText(zip_t* za)
{
    return QString::fromUtf8(zip_strerror(za));
}

// Error output is optional; with a null pointer the text is dropped.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// No bounds check: callers keep at + 1 (at + 3 for readLe32) inside the array.
quint16 readLe16(const QByteArray& b, qsizetype at)
{
    return static_cast<quint16>(static_cast<uchar>(b[at]) | (static_cast<uchar>(b[at + 1]) << 8));
}

quint32 readLe32(const QByteArray& b, qsizetype at)
{
    return static_cast<quint32>(readLe16(b, at)) | (static_cast<quint32>(readLe16(b, at + 2)) << 16);
}

void orLe16(QByteArray& b, qsizetype at, quint16 bits)
{
    const quint16 v = readLe16(b, at) | bits;
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

// libzip sets the "language encoding" bit only for names that are not plain
// ASCII; our archives always carry it, so set it in the local header and in the
// central directory entry of the (single) member.
void flagUtf8Name(QByteArray& zip)
{
    constexpr quint16 kUtf8Bit = 0x0800;
    // Arrays shorter than a local file header's 30-byte fixed part, or not starting with its
    // signature, are left unchanged.
    if (zip.size() < 30 || readLe32(zip, 0) != 0x04034b50u)
        return;
    orLe16(zip, 6, kUtf8Bit);
    // The end-of-central-directory record's fixed part is 22 bytes, so the backward search starts
    // there; the first match from the end is the only one used.
    for (qsizetype eocd = zip.size() - 22; eocd >= 0; --eocd) {
        if (readLe32(zip, eocd) != 0x06054b50u)
            continue;
        const quint32 cd = readLe32(zip, eocd + 16);
        // The central entry is touched only when its 46-byte fixed part fits and its signature
        // matches; only that first entry gets the flag.
        if (cd + 46 <= static_cast<quint32>(zip.size()) && readLe32(zip, cd) == 0x02014b50u)
            orLe16(zip, cd + 8, kUtf8Bit);
        return;
    }
}

// The bytes a (kept) buffer source holds after its archive was closed.
QByteArray sourceBytes(zip_source_t* src)
{
    // Empty on any failure, and also when the source holds no bytes.
    QByteArray result;
    if (zip_source_open(src) != 0)
        return result;
    if (zip_source_seek(src, 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(src);
        if (size > 0 && zip_source_seek(src, 0, SEEK_SET) == 0) {
            result.resize(static_cast<qsizetype>(size));
            if (zip_source_read(src, result.data(), static_cast<zip_uint64_t>(size)) != size)
                result.clear();
        }
    }
    zip_source_close(src);
    return result;
}

} // namespace

struct ZipReader::Impl {
    // The archive's bytes: libzip reads them in place for as long as `za`
    // is open.
    QByteArray bytes;
    // Closed with zip_discard, which releases the archive and its source without writing anything
    // back.
    zip_t* za = nullptr;
    ~Impl()
    {
        if (za)
            zip_discard(za);
    }
};

ZipReader::ZipReader() : d(std::make_unique<Impl>()) {}
ZipReader::~ZipReader() = default;

bool ZipReader::open(const QByteArray& zip, QString* error)
{
    // Reopening drops the previous archive first, so one reader can be reused.
    if (d->za) {
        zip_discard(d->za);
        d->za = nullptr;
    }
    // Shares the caller's data; a later change to the caller's array
    // detaches it there, never here.
    d->bytes = zip;
    zip_error_t ze;
    zip_error_init(&ze);
    // The source neither copies nor frees d->bytes, which is why the array lives in Impl as long
    // as the archive does.
    zip_source_t* src =
        zip_source_buffer_create(d->bytes.constData(), static_cast<zip_uint64_t>(d->bytes.size()), 0, &ze);
    if (!src) {
        setError(error, zipErrorText(&ze));
        zip_error_fini(&ze);
        return false;
    }
    d->za = zip_open_from_source(src, ZIP_RDONLY, &ze);
    if (!d->za) {
        // After a failed open the source is still ours to free; on success the archive owns it.
        zip_source_free(src);
        d->bytes.clear();
        setError(error, zipErrorText(&ze));
        zip_error_fini(&ze);
        return false;
    }
    zip_error_fini(&ze);
    return true;
}

bool ZipReader::isOpen() const
{
    return d->za != nullptr;
}

int ZipReader::count() const
{
    if (!d->za)
        return 0;
    const zip_int64_t n = zip_get_num_entries(d->za, 0);
    // A negative count reads as empty; counts beyond int range are clamped.
    return n < 0 ? 0 : static_cast<int>(std::min<zip_int64_t>(n, INT32_MAX));
}

QString ZipReader::name(int index) const
{
    if (!d->za || index < 0)
        return {};
    // ZIP_FL_ENC_GUESS has libzip return names in UTF-8 whatever their stored encoding; an
    // out-of-range index gives an empty string.
    const char* n = zip_get_name(d->za, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
    return n ? QString::fromUtf8(n) : QString();
}

int ZipReader::indexOf(const QString& name, bool caseInsensitive) const
{
    if (!d->za)
        return -1;
    const zip_int64_t i =
        zip_name_locate(d->za, name.toUtf8().constData(), caseInsensitive ? ZIP_FL_NOCASE : 0);
    return i < 0 || i > INT32_MAX ? -1 : static_cast<int>(i);
}

std::optional<QByteArray> ZipReader::read(int index, QString* error) const
{
    if (!d->za) {
        setError(error, QStringLiteral("Not a zip archive"));
        return std::nullopt;
    }
    // Checked here so a bad index yields a plain message rather than libzip's.
    if (index < 0 || index >= count()) {
        setError(error, QStringLiteral("Invalid argument"));
        return std::nullopt;
    }
    const auto i = static_cast<zip_uint64_t>(index);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(d->za, i, 0, &st) != 0) {
        setError(error, archiveErrorText(d->za));
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen_index(d->za, i, 0);
    if (!f) {
        setError(error, archiveErrorText(d->za));
        return std::nullopt;
    }
    QByteArray out;
    // The stored size is only a hint: a damaged archive may lie about it.
    if ((st.valid & ZIP_STAT_SIZE) && st.size <= static_cast<zip_uint64_t>(kMaxMemberSize))
        out.reserve(static_cast<qsizetype>(std::min<zip_uint64_t>(st.size, 64u * 1024 * 1024)));
    // Reading in 64 KiB chunks enforces the size limit on what actually inflates, not on the
    // stored size.
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(f, buffer, sizeof buffer);
        if (n < 0) {
            setError(error, QString::fromUtf8(zip_file_strerror(f)));
            zip_fclose(f);
            return std::nullopt;
        }
        if (n == 0)
            break;
        // Checked before appending, so a member of exactly kMaxMemberSize passes and one byte more
        // fails with nothing returned.
        if (out.size() + n > kMaxMemberSize) {
            setError(error, QStringLiteral("Member too large"));
            zip_fclose(f);
            return std::nullopt;
        }
        out.append(buffer, static_cast<qsizetype>(n));
    }
    // zip_fclose returns a libzip error code, turned into text through a temporary zip_error_t.
    const int rc = zip_fclose(f);
    if (rc != 0) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, rc);
        setError(error, zipErrorText(&ze));
        zip_error_fini(&ze);
        return std::nullopt;
    }
    return out;
}

std::optional<QByteArray> ZipReader::read(const QString& name, QString* error) const
{
    const int i = indexOf(name);
    if (i < 0) {
        // A failed lookup leaves its reason in the archive's error, reported here.
        setError(error, d->za ? archiveErrorText(d->za) : QStringLiteral("Not a zip archive"));
        return std::nullopt;
    }
    return read(i, error);
}

std::optional<ZipMember> readZipMember(const QByteArray& zip, int index, QString* error)
{
    // Each call opens the archive anew; for several members one ZipReader avoids that.
    ZipReader reader;
    if (!reader.open(zip, error))
        return std::nullopt;
    auto data = reader.read(index, error);
    if (!data)
        return std::nullopt;
    return ZipMember{reader.name(index), std::move(*data)};
}

std::optional<QByteArray> readZipMember(const QByteArray& zip, const QString& name, QString* error)
{
    ZipReader reader;
    if (!reader.open(zip, error))
        return std::nullopt;
    return reader.read(name, error);
}

QByteArray makeSingleMemberZip(const QString& memberName, const QByteArray& data)
{
    zip_error_t ze;
    zip_error_init(&ze);
    // An empty growable buffer that libzip writes the new archive into.
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_error_fini(&ze);
    if (!out)
        return {};
    zip_source_keep(out);  // keep the written bytes after zip_close
    QByteArray result;
    zip_error_init(&ze);
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &ze);
    zip_error_fini(&ze);
    if (za) {
        bool ok = false;
        // The source points at `data` without copying, so those bytes must stay valid until
        // zip_close below, which happens within this call.
        zip_source_t* member = zip_source_buffer(za, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        if (member) {
            const zip_int64_t i = zip_file_add(za, memberName.toUtf8().constData(), member, ZIP_FL_ENC_UTF_8);
            // A source the archive did not take stays ours to free.
            if (i < 0) {
                zip_source_free(member);
            } else {
                // A fixed time stamp keeps build outputs reproducible.
                ok = zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 9) == 0 &&
                     zip_file_set_dostime(za, static_cast<zip_uint64_t>(i), 0, (40 << 9) | (1 << 5) | 1, 0) == 0;
            }
        }
        // Unless the add, compression setting, time stamp and close all succeed, the archive is
        // discarded and the result stays empty.
        if (ok && zip_close(za) == 0)
            result = sourceBytes(out);
        else
            zip_discard(za);
    }
    // Drops the reference taken by zip_source_keep; the bytes were already copied out.
    zip_source_free(out);
    // An empty result passes through unchanged, being shorter than any header.
    flagUtf8Name(result);
    return result;
}

QByteArray replaceZipMembers(const QByteArray& zip, const std::map<QString, QByteArray>& replacements, QString* error)
{
    zip_error_t ze;
    zip_error_init(&ze);
    // libzip writes the new archive into the same buffer source, which it
    // owns, so hand it a copy of the bytes.
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!src) {
        setError(error, zipErrorText(&ze));
        zip_error_fini(&ze);
        return {};
    }
    zip_source_keep(src);
    // The original bytes are written into the source so libzip can rewrite it on close; the
    // caller's array is never touched.
    bool ok = zip_source_begin_write(src) == 0 &&
              zip_source_write(src, zip.constData(), static_cast<zip_uint64_t>(zip.size())) == zip.size() &&
              zip_source_commit_write(src) == 0;
    // Flags 0 open the existing archive for change, neither creating nor truncating it.
    zip_t* za = ok ? zip_open_from_source(src, 0, &ze) : nullptr;
    if (!za) {
        setError(error, ok ? zipErrorText(&ze) : QStringLiteral("Write error"));
        zip_error_fini(&ze);
        zip_source_free(src);
        return {};
    }
    zip_error_fini(&ze);
    // Members are replaced in the map's key order, found by exact-case name; any failure discards
    // every change so far and returns empty.
    for (const auto& [name, data] : replacements) {
        const zip_int64_t i = zip_name_locate(za, name.toUtf8().constData(), 0);
        zip_source_t* member =
            i < 0 ? nullptr : zip_source_buffer(za, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        bool replaced = false;
        if (member) {
            replaced = zip_file_replace(za, static_cast<zip_uint64_t>(i), member, 0) == 0;
            if (!replaced)
                zip_source_free(member);  // still ours when the replace failed
        }
        // For an absent name both libzip calls are skipped and "No such file" is reported; failing
        // to set level-6 deflate also aborts.
        if (!replaced || zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 6) != 0) {
            setError(error, (i < 0 ? QStringLiteral("No such file") : archiveErrorText(za)) + QStringLiteral(": ") + name);
            zip_discard(za);
            zip_source_free(src);
            return {};
        }
    }
    QByteArray result;
    if (zip_close(za) == 0)
        result = sourceBytes(src);
    else {
        // After a failed close the archive is still open and must be discarded.
        setError(error, archiveErrorText(za));
        zip_discard(za);
    }
    zip_source_free(src);
    return result;
}

} // namespace sheet
