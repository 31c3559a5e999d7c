#pragma once
// The workbooks the program carries: each one's member name in its embedded
// archive and the function that describes it. The build-time writer turns
// every entry into an embedded resource.
#include "sheet/model/workbook.h"
#include <QString>
#include <span>

namespace workbooks {

struct EmbeddedWorkbook {
    const char* memberName;     // "Core.xlsx"
    sheet::Workbook (*build)();
};

std::span<const EmbeddedWorkbook> embeddedWorkbooks();

// The builder of this member, or null.
const EmbeddedWorkbook* findEmbeddedWorkbook(const QString& memberName);

} // namespace workbooks
