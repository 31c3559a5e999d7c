#pragma once
// Reads the styles part of an XLSX package into cell formats.
#include "sheet/model/cell_format.h"
#include <QByteArray>
#include <QString>
#include <vector>

namespace sheet::xlsx {

struct Styles {
    std::vector<CellFormat> cellXfs;  // by the cells' "s" index
    std::vector<CellFormat> dxfs;     // by the conditional formats' dxfId
    std::vector<NamedStyle> namedStyles;  // besides "Normal"
};

// Throws ReadError on damage.
Styles readStyles(const QByteArray& xml, const QString& part);

// The format code of a built-in number format id, empty when unknown.
QString builtinNumberFormat(int id);

} // namespace sheet::xlsx
