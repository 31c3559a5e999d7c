// The in-memory ZIP layer: round trip of the one-member archive, the UTF-8
// name flag, and readable errors (never a crash) on damaged archives.
#include "sheet/xlsx/zip_archive.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace sheet;

namespace {
// Reads a little-endian 16-bit field: bytes 0x00 and 0x08 at at and at + 1 give 0x0800.
quint16 le16(const QByteArray& b, qsizetype at)
{
    return static_cast<quint16>(static_cast<uchar>(b[at]) | (static_cast<uchar>(b[at + 1]) << 8));
}
} // namespace

// In a ZIP local file header, offset 6 holds the general-purpose flags, where bit 11 (0x0800)
// marks a UTF-8 name, and offset 8 holds the compression method, where 8 is deflate. The 2000
// repetitive lines compress to under half their size.
TEST(ZipArchive, SingleMemberRoundTripWithDeflateAndUtf8Flag)
{
    QByteArray payload;
    for (int i = 0; i < 2000; ++i)
        payload += "linha " + QByteArray::number(i) + "\n";
    for (const QString& name : {QStringLiteral("Core.xlsx"), QStringLiteral("Análise.xlsx")}) {
        const QByteArray zip = makeSingleMemberZip(name, payload);
        ASSERT_FALSE(zip.isEmpty());
        EXPECT_LT(zip.size(), payload.size() / 2) << "member should be deflated";
        EXPECT_EQ(le16(zip, 6) & 0x0800, 0x0800) << "local header carries the UTF-8 flag";
        EXPECT_EQ(le16(zip, 8), 8) << "deflate method";

        QString error;
        const auto member = readZipMember(zip, 0, &error);
        ASSERT_TRUE(member) << error.toStdString();
        EXPECT_EQ(member->name, name);
        EXPECT_EQ(member->data, payload);

        const auto byName = readZipMember(zip, name, &error);
        ASSERT_TRUE(byName);
        EXPECT_EQ(*byName, payload);
        // Writing the same name and payload again must give byte-for-byte the same archive.
        EXPECT_EQ(makeSingleMemberZip(name, payload), zip) << "output is reproducible";
    }
}

// The first reader is opened from a temporary. The second reader's source is filled with 0xff and
// then cleared. A reader that kept only a pointer into either buffer would then read freed or
// overwritten bytes instead of the payload.
TEST(ZipArchive, ReaderKeepsTheBytesItOpenedWhateverTheCallerDoesWithHis)
{
    const QByteArray payload = QByteArray("conteúdo do membro ").repeated(500);
    ZipReader reader;
    QString error;
    {
        // Opened from a temporary that dies at the end of the statement.
        ASSERT_TRUE(reader.open(makeSingleMemberZip(QStringLiteral("a.xml"), payload), &error))
            << error.toStdString();
    }
    // The caller's own array overwritten in place and then dropped.
    QByteArray caller = makeSingleMemberZip(QStringLiteral("b.xml"), payload);
    ZipReader second;
    ASSERT_TRUE(second.open(caller, &error)) << error.toStdString();
    caller.fill('\xff');
    caller.clear();

    for (ZipReader* r : {&reader, &second}) {
        ASSERT_EQ(r->count(), 1);
        const auto data = r->read(0, &error);
        ASSERT_TRUE(data) << error.toStdString();
        EXPECT_EQ(*data, payload);
    }
    EXPECT_EQ(second.name(0), QStringLiteral("b.xml"));
}

// Index 1 of a one-member archive and a name that is not in it must both fail with a message, not
// an empty member.
TEST(ZipArchive, EmptyMemberAndMissingMember)
{
    const QByteArray zip = makeSingleMemberZip(QStringLiteral("vazio.txt"), {});
    QString error;
    const auto member = readZipMember(zip, 0, &error);
    ASSERT_TRUE(member);
    EXPECT_TRUE(member->data.isEmpty());

    EXPECT_FALSE(readZipMember(zip, 1, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(readZipMember(zip, QStringLiteral("outro.txt"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// 100 000 'x' bytes deflate to a short archive. Cutting it in half removes the central directory
// at the end. Flipping four bits with 0x55 corrupts the compressed data.
TEST(ZipArchive, DamagedArchivesGiveErrors)
{
    QByteArray payload(100000, 'x');
    const QByteArray good = makeSingleMemberZip(QStringLiteral("a.xml"), payload);

    QByteArray corruptData = good;
    corruptData[40] = static_cast<char>(corruptData[40] ^ 0x55);  // inside the deflate stream

    QByteArray random(4096, Qt::Uninitialized);
    QRandomGenerator gen(1234);
    for (char& c : random)
        c = static_cast<char>(gen.bounded(256));

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("isto não é um zip")},
        {"random bytes", random},
        {"truncated", good.left(good.size() / 2)},
        {"corrupt deflate data", corruptData},
    };
    for (const auto& c : cases) {
        QString error;
        const auto member = readZipMember(c.bytes, 0, &error);
        EXPECT_FALSE(member) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}
