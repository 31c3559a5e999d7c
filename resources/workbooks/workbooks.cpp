#include "workbooks.h"

#include "core_workbook.h"

namespace workbooks {

namespace {

constexpr EmbeddedWorkbook kWorkbooks[] = {
    {"Core.xlsx", buildCoreWorkbook},
};

} // namespace

std::span<const EmbeddedWorkbook> embeddedWorkbooks()
{
    return kWorkbooks;
}

const EmbeddedWorkbook* findEmbeddedWorkbook(const QString& memberName)
{
    for (const EmbeddedWorkbook& w : kWorkbooks)
        if (memberName == QLatin1String(w.memberName))
            return &w;
    return nullptr;
}

} // namespace workbooks
