#pragma once
// Builder of the calculation workbook "Core.xlsx": the five inputs in B2:B6
// and one block of formulas per combination of known values.
#include "sheet/model/workbook.h"

namespace workbooks {

sheet::Workbook buildCoreWorkbook();

} // namespace workbooks
