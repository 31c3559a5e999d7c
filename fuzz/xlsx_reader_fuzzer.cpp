// libFuzzer target for the XLSX reader. Inputs are XLSX packages, mutated as
// packages too (xlsx_mutator.h). A package the reader refuses must come with
// a reason.
#include "sheet/model/workbook.h"
#include "sheet/xlsx/reader.h"
#include "xlsx_mutator.h"
#include <QByteArray>
#include <cstdint>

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
    return fuzz::mutateXlsxPackage(data, size, maxSize, seed);
}
