#pragma once
// Writes a workbook as an XLSX package (over libxlsxwriter, with the few parts
// it cannot express patched in afterwards).
#include "sheet/model/workbook.h"
#include <QByteArray>
#include <QString>

namespace sheet {

// The package as bytes; empty with `error` set on failure.
QByteArray writeXlsx(const Workbook& workbook, QString* error);
// Writes the package to `path` atomically (the old file stays on failure).
bool saveXlsx(const Workbook& workbook, const QString& path, QString* error);

} // namespace sheet
