#pragma once
// The custom mutator of the fuzz targets that take XLSX packages. Plain byte
// mutations mostly exercise the ZIP layer, since a changed byte of a deflate
// stream rarely survives; this one unpacks the package, mutates the XML of
// one member with libFuzzer's own mutator and packs it again, so that the
// parsers behind the ZIP layer (and what uses their results) get inputs that
// reach them. One call in eight, and any input that is no package, gets the
// plain byte mutations.
#include "sheet/xlsx/zip_archive.h"
#include <QByteArray>
#include <cstdint>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzz {

inline size_t mutateXlsxPackage(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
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

} // namespace fuzz
