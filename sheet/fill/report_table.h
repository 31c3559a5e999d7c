#pragma once
// A table of records for the report filler: a band over TABLE is written
// once per record of the table registered under that name.
#include "sheet/model/value.h"
#include <QStringList>

namespace sheet {

class ReportTable {
public:
    virtual ~ReportTable() = default;
    virtual QStringList fields() const = 0;
    virtual int rowCount() const = 0;
    virtual Value value(int row, int field) const = 0;
};

} // namespace sheet
