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

// Pixel width of a column width stored in characters of the maximum digit
// width (Calibri 11: 7 px), and pixel height of a row height in points, at 96 dpi.
int columnWidthPixels(double width);
int rowHeightPixels(double points);

} // namespace sheet
