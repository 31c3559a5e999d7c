#pragma once
// The report engine: fills a template workbook in place from named values and
// named tables.
//
// - A cell whose whole content is one tag "<#NAME>" takes the value itself and
//   keeps its format (a number stays a number).
// - A tag inside a longer text, in a cell or in a page header or footer, is
//   replaced by the value's text.
// - A band is a defined name "__TABLE__" or "__TABLE__X" over whole rows. Its
//   rows are written once per record of TABLE, with "<#TABLE.Field>" replaced
//   by the record's field; every copy keeps the formats and merges of the band,
//   a conditional format over the band grows to cover all copies, and the rows
//   below move down (merges, formulas, conditional formats, defined names,
//   print area, repeated rows, charts and row heights with them). A formula
//   range that starts in the band's first row and ends in the row after the
//   band grows to cover all copies. With "X" the row after the band is removed
//   once the band is filled. The sheet is laid out once, so the cost grows
//   linearly with the number of records.
//
// Names (of values, tables and fields) compare without regard to case.
#include "report_table.h"
#include "sheet/model/value.h"
#include "sheet/model/workbook.h"
#include "sheet/numfmt/separators.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace sheet {

class ReportEngine {
public:
    void setValue(const QString& name, Value value);
    void clearValues();
    // The value set under `name`, empty when there is none.
    Value value(const QString& name) const;
    bool hasValue(const QString& name) const;

    // Registers a table, replacing any earlier table of the same name.
    void setTable(const QString& name, std::shared_ptr<const ReportTable> table);
    void clearTables();
    bool hasTable(const QString& name) const;

    // Fills every sheet of `wb`: bands first, then the tags of the cells and
    // of the page headers and footers. The band names are removed afterwards,
    // so a filled workbook is not filled twice.
    void run(Workbook& wb);

    // Tags of the last run that had no value (or bands without a table). They
    // are left in the workbook as written.
    const QStringList& unknownTags() const { return unknownTags_; }

    // How numbers are written where a tag stands inside a longer text; the
    // program's number formatting unless set.
    void setSeparators(numfmt::Separators separators) { separators_ = separators; }
    const numfmt::Separators& separators() const { return separators_; }

    // The text a value takes inside a longer text: a number as General
    // writes it, with the engine's separators.
    QString valueText(const Value& value) const;

private:
    QHash<QString, Value> values_;  // keys in upper case
    QHash<QString, std::shared_ptr<const ReportTable>> tables_;
    QStringList unknownTags_;
    numfmt::Separators separators_ = numfmt::kBrazilianSeparators;

    friend class ReportRun;
};

} // namespace sheet
