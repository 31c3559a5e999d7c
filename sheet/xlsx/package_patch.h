#pragma once
// Post-processing of a package written by libxlsxwriter: the parts of the
// model that library has no call for are put into the XML afterwards.
#include "sheet/model/chart.h"
#include "sheet/model/page_setup.h"
#include "sheet/model/theme.h"
#include "sheet/model/workbook.h"
#include <QByteArray>
#include <QString>
#include <map>
#include <set>
#include <optional>
#include <vector>

namespace sheet::xlsxpatch {

// A cell to rewrite in the sheet part: type attribute ("e", "b" or empty),
// cached value, and whether the <f> element stays.
struct CellPatch {
    QByteArray type;
    QByteArray value;
    bool hasValue = false;
    bool keepFormula = true;
};

struct SheetPatch {
    std::map<int, double> colWidths;       // exact stored widths
    std::set<int> hiddenCols;              // and the hidden columns,
    double hiddenColWidth = 8.43;          // of this width when they have none of their own
    std::optional<double> defaultColWidth;
    std::map<QByteArray, CellPatch> cells;  // by A1 name
    QByteArray pageMargins;                 // <pageMargins .../>
    QByteArray headerFooter;                // <headerFooter>...</headerFooter> or empty
    std::vector<Anchor> anchors;            // of the sheet's charts, in order
};

struct NamedStyleXf {
    QString name;
    int builtinId = -1;
    int xfIndex = 0;  // the cellXfs entry that carries its font, fill, ...
};

struct PackagePatch {
    Theme theme;  // written whole as xl/theme/theme1.xml
    std::vector<SheetPatch> sheets;
    std::vector<NamedStyleXf> namedStyles;
    CalcSettings calc;
    std::vector<const Chart*> charts;  // in package order
};

QString quotedSheetName(const QString& name);
// <headerFooter> with the odd-page header and footer, empty when both are.
QByteArray headerFooterXml(const PageSetup& ps);
// <pageMargins> in inches.
QByteArray pageMarginsXml(const PageSetup& ps);

// The edit of each part, on the part as libxlsxwriter writes it.
// Styles: a cellStyleXfs and a cellStyles entry for each named style.
QByteArray patchStyles(QByteArray xml, const std::vector<NamedStyleXf>& styles);
// Workbook: the iteration settings of calcPr.
QByteArray patchWorkbook(QByteArray xml, const CalcSettings& calc);
// Sheet: exact column widths, the default width, cell types and values,
// page margins and header/footer, each where the schema's order puts it.
QByteArray patchSheet(QByteArray xml, const SheetPatch& patch);
// Drawing: the anchors of the charts, in order.
QByteArray patchDrawing(QByteArray xml, const std::vector<Anchor>& anchors);
// Chart: union categories as text references; data labels that follow the
// number format of their cells.
QByteArray patchChart(QByteArray xml, const Chart& chart);
// Data labels that set a show flag: every other one written out as "0" (part of patchChart).
QByteArray explicitLabelFlags(QByteArray xml);
// Core document properties: line breaks kept as character references.
QByteArray patchCoreProperties(QByteArray xml);
// Extended document properties: the same, and Quantivo named as the
// application that wrote the package (libxlsxwriter names another program
// and its version).
QByteArray patchAppProperties(QByteArray xml);

// Applies everything to the package bytes; empty with `error` on failure.
QByteArray applyPatch(const QByteArray& package, const PackagePatch& patch, QString* error);

} // namespace sheet::xlsxpatch
