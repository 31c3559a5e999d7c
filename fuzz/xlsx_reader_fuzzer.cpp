// libFuzzer target for the XLSX reader. Inputs are XLSX packages; besides
// plain byte mutations (which mostly exercise the ZIP layer, since a changed
// byte of a deflate stream rarely survives), a custom mutator unpacks the
// package, mutates the XML of one member and packs it again, so that the
// parsers behind the ZIP layer get inputs that reach them.
#include "sheet/model/workbook.h"
#include "sheet/xlsx/reader.h"
#include "sheet/xlsx/zip_archive.h"
#include <QByteArray>
#include <cstdint>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    sheet::Workbook wb;
    QString error;
    if (!sheet::readXlsx(bytes, wb, &error) && error.isEmpty())
        __builtin_trap();  // a failure must always say why
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    if (seed % 8 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const QByteArray zip(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    sheet::ZipReader reader;
    if (!reader.open(zip, nullptr) || reader.count() == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const int index = static_cast<int>((seed / 8) % static_cast<unsigned>(reader.count()));
    const QString name = reader.name(index);
    auto content = reader.read(index, nullptr);
    if (!content || name.isEmpty())
        return LLVMFuzzerMutate(data, size, maxSize);
    QByteArray member = *content;
    const size_t room = static_cast<size_t>(member.size()) + 256;
    member.resize(static_cast<qsizetype>(room));
    const size_t newSize =
        LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(member.data()), static_cast<size_t>(content->size()), room);
    member.resize(static_cast<qsizetype>(newSize));
    const QByteArray repacked = sheet::replaceZipMembers(zip, {{name, member}}, nullptr);
    if (repacked.isEmpty() || static_cast<size_t>(repacked.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, repacked.constData(), static_cast<size_t>(repacked.size()));
    return static_cast<size_t>(repacked.size());
}
