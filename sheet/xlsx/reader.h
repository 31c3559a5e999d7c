#pragma once
// Reads an XLSX package into the workbook model (libzip and
// QXmlStreamReader). Damaged input gives false and a readable error, never a
// crash or a hang.
#include "sheet/model/workbook.h"
#include <QByteArray>
#include <QString>

namespace sheet {

// `out` is cleared first; on failure it holds an empty workbook.
bool readXlsx(const QByteArray& data, Workbook& out, QString* error);
bool loadXlsx(const QString& path, Workbook& out, QString* error);

} // namespace sheet
