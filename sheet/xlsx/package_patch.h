#pragma once
// Post-processing of a package written by libxlsxwriter: the parts of the
// model that library has no call for are put into the XML afterwards.
#include "sheet/model/chart.h"
#include "sheet/model/page_setup.h"
#include "sheet/model/workbook.h"
#include <QByteArray>
#include <QString>
#include <map>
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
    std::vector<SheetPatch> sheets;
    std::vector<NamedStyleXf> namedStyles;
    CalcSettings calc;
    std::vector<const Chart*> charts;  // in package order
};

QString quotedSheetName(const QString& name);
QByteArray headerFooterXml(const PageSetup& ps);
QByteArray pageMarginsXml(const PageSetup& ps);

// Applies everything to the package bytes; empty with `error` on failure.
QByteArray applyPatch(const QByteArray& package, const PackagePatch& patch, QString* error);

} // namespace sheet::xlsxpatch
