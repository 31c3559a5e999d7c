#pragma once
// The workbook model: sheets, a shared table of cell formats, named styles,
// defined names, document properties, calculation settings and the theme.
#include "cell_format.h"
#include "theme.h"
#include "worksheet.h"
#include <QString>
#include <vector>

namespace sheet {

struct DefinedName {
    QString name;       // "__SAC__X", "_xlnm.Print_Area" is kept in PageSetup instead
    QString refersTo;   // formula text without "=", e.g. "'Análise'!$11:$11"
    int localSheet = -1;  // sheet index for a sheet-scoped name, -1 = workbook
    friend bool operator==(const DefinedName&, const DefinedName&) = default;
};

struct DocumentProperties {
    QString title, subject, author, keywords, comments, company, category, manager;
    bool isEmpty() const {
        return title.isEmpty() && subject.isEmpty() && author.isEmpty() && keywords.isEmpty() &&
               comments.isEmpty() && company.isEmpty() && category.isEmpty() && manager.isEmpty();
    }
    friend bool operator==(const DocumentProperties&, const DocumentProperties&) = default;
};

struct CalcSettings {
    bool iterate = false;
    int iterateCount = 100;
    double iterateDelta = 0.001;
    friend bool operator==(const CalcSettings&, const CalcSettings&) = default;
};

class Workbook {
public:
    Workbook();  // one empty sheet "Sheet1", the default format at index 0

    std::vector<Worksheet> sheets;
    std::vector<CellFormat> formats;      // [0] is the default format
    std::vector<NamedStyle> namedStyles;  // besides "Normal"
    std::vector<DefinedName> names;
    DocumentProperties properties;
    CalcSettings calc;
    Theme theme = Theme::office();

    // Starts anew: one empty sheet, no names, styles or properties, the
    // Office theme.
    void clear();

    // Gives every theme colour of the formats, named styles and charts the
    // RGB it has in `theme` (after the theme changed).
    void resolveThemeColors();

    Worksheet& sheet(int index) { return sheets.at(index); }
    const Worksheet& sheet(int index) const { return sheets.at(index); }
    int sheetIndex(const QString& name) const;  // -1 when absent (case-insensitive)

    // Returns the index of an equal format, adding it when new.
    int addFormat(const CellFormat& format);
    const CellFormat& format(int index) const;

    // The named style with this built-in id ("Currency" 4, "Percent" 5), or null.
    const NamedStyle* builtinStyle(int builtinId) const;
    const DefinedName* findName(const QString& name, int localSheet = -1) const;
};

} // namespace sheet
