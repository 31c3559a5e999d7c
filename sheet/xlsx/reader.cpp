/*
 * Reads an XLSX package into a Workbook model and reports any malformed or oversized input as one
 * error message. readXlsx runs a Reader whose read() finds the workbook part through the root
 * relationships. readWorkbookPart then collects the sheet list, defined names and calcPr, and
 * loads shared strings, theme and styles. Next it parses each sheet through readSheet,
 * readSheetData and readCell, and finally applies the defined names; document properties come
 * last. Each fail ends the whole read. The cell-style limit, the dxf offset and the slot budget
 * are set or accumulated across sheets, while shared formulas are reset for each sheet.
 */
#include "reader.h"
#include "chart_reader.h"
#include "sheet/formula/refs.h"
#include "package.h"
#include "styles_reader.h"
#include "theme_part.h"
#include "xml.h"
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <new>

namespace sheet {

namespace {

using namespace xlsx;

// Sheet limits of the format; rows and columns are zero-based here, so a valid index is strictly
// below these.
constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;
// Rows and cells the model may allocate for one file: the model stores rows
// densely, so a handful of far-away cells must not claim gigabytes.
constexpr qint64 kMaxSlots = 1'000'000;
// Upper bound on the number of shared-string items read from one package.
constexpr size_t kMaxStrings = 2'000'000;
// Upper bound on conditional-format entries per sheet, counted after each rule is multiplied by
// the ranges it covers.
constexpr size_t kMaxConditionalFormats = 100'000;

// Text of <si> or <is>: plain <t>, or the <t> of each rich-text run; the
// phonetic runs (<rPh>) are not part of the text.
QString readStringItem(QXmlStreamReader& r)
{
    // Text is accumulated across all <t> children and runs, so "Ab" split over two runs yields
    // "Ab".
    QString text;
    // Loops over the children of the current <si>/<is> until its end tag, leaving the reader
    // positioned after it.
    while (r.readNextStartElement()) {
        if (r.name() == u"t") {
            text += r.readElementText();
        } else if (r.name() == u"r") {
            // Inside a run only <t> contributes; run properties and anything else are skipped.
            while (r.readNextStartElement()) {
                if (r.name() == u"t")
                    text += r.readElementText();
                else
                    r.skipCurrentElement();
            }
        } else {
            r.skipCurrentElement();
        }
    }
    // Escape sequences are resolved once, on the joined text, not per run.
    return unescapeXString(text);
}

// Returns the shared-string table in document order, so a cell's "s" index is a direct position in
// it.
std::vector<QString> readSharedStrings(const QByteArray& xml, const QString& part)
{
    std::vector<QString> strings;
    QXmlStreamReader r(xml);
    if (r.readNextStartElement()) {
        const int count = intAttr(r, QLatin1StringView("uniqueCount"), 0);
        // uniqueCount is only a capacity hint: it is used when between 1 and 999,999, and the real
        // count comes from the <si> items.
        if (count > 0 && count < 1'000'000)
            strings.reserve(static_cast<size_t>(count));
        while (r.readNextStartElement()) {
            if (r.name() != u"si") {
                r.skipCurrentElement();
                continue;
            }
            // Checked before each push, so the table holds at most kMaxStrings entries.
            if (strings.size() >= kMaxStrings)
                fail(QStringLiteral("%1: textos demais").arg(part));
            strings.push_back(readStringItem(r));
        }
    }
    // Reports a parse error that stopped the loops early, which would otherwise look like a short
    // table.
    checkXml(r, part);
    return strings;
}

// Master of a shared formula: its text and the zero-based position that dependents are offset
// from.
struct SharedFormula {
    QString text;
    int row = 0;
    int col = 0;
};

// Strips the sheet name from "'Análise'!$A$1:$Y$60".
QStringView withoutSheet(QStringView ref)
{
    // Uses the last '!', so "'Análise'!$A$1:$Y$60" gives "$A$1:$Y$60" and a reference without '!'
    // is returned whole.
    const qsizetype bang = ref.lastIndexOf(u'!');
    return bang < 0 ? ref : ref.mid(bang + 1);
}

// Holds the state of one read; read() must be called once, after construction, and throws through
// fail on bad input.
class Reader {
public:
    Reader(const QByteArray& data, Workbook& out) : pkg_(data), wb_(out) {}
    void read();

private:
    void readWorkbookPart(const QString& part);
    void readSheet(Worksheet& ws, const QString& part);
    void readSheetData(QXmlStreamReader& r, Worksheet& ws, const QString& part);
    void readCell(QXmlStreamReader& r, Worksheet& ws, int row, int col, const QString& part);
    void readPageSetup(QXmlStreamReader& r, PageSetup& ps);
    void readProperties(const QHash<QString, Relationship>& rels);
    void applyDefinedNames();
    // Counts the rows and cells that reaching (row, col) allocates against
    // the limit; col -1 counts the row only.
    void reserve(const Worksheet& ws, int row, int col);
    Cell& cellAt(Worksheet& ws, int row, int col);

    Package pkg_;
    Workbook& wb_;
    std::vector<QString> strings_;
    // Number of cellXfs entries; a cell's style index must lie in [0, xfCount_).
    int xfCount_ = 1;
    // Position in wb_.formats where the dxf entries begin, after the cell formats.
    int dxfBase_ = 1;
    int dxfCount_ = 0;
    // Running total of allocated rows and cells for the whole workbook; it is never reset between
    // sheets.
    qint64 slots_ = 0;
    // Shared-formula masters of the sheet being read, keyed by their si attribute.
    QHash<int, SharedFormula> shared_;
    struct SheetEntry {
        QString name;
        QString part;
    };
    std::vector<SheetEntry> sheetParts_;
    struct NameEntry {
        QString name;
        QString refersTo;
        int localSheet = -1;
    };
    // Defined names collected while reading the workbook part and applied only after every sheet
    // exists.
    std::vector<NameEntry> names_;
};

void Reader::read()
{
    // Default location used when no internal officeDocument relationship exists; with several, the
    // last one wins.
    const auto rootRels = pkg_.relationships(QString());
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    for (const Relationship& rel : rootRels)
        if (rel.type == QLatin1String("officeDocument") && !rel.external)
            workbookPart = rel.target;
    readWorkbookPart(workbookPart);
    // Properties are read after the workbook so a workbook failure stops before them.
    readProperties(rootRels);
}

void Reader::readWorkbookPart(const QString& part)
{
    const auto xml = pkg_.part(part);
    if (!xml)
        fail(QStringLiteral("a pasta de trabalho (%1) não existe no pacote").arg(part));
    QHash<QString, QString> sheetIds;  // r:id per sheet, in order below
    struct SheetEntry {
        QString name, id;
        bool hidden = false;
    };
    std::vector<SheetEntry> sheets;
    QXmlStreamReader r(*xml);
    if (!r.readNextStartElement() || r.name() != u"workbook") {
        checkXml(r, part);
        fail(QStringLiteral("%1: não é uma pasta de trabalho").arg(part));
    }
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"sheets") {
            while (r.readNextStartElement()) {
                if (r.name() == u"sheet")
                    sheets.push_back({attr(r, QLatin1StringView("name")).toString(),
                                      attr(r, QLatin1StringView("id")).toString(),
                                      attr(r, QLatin1StringView("state")).startsWith(u"hidden") ||
                                          attr(r, QLatin1StringView("state")) == u"veryHidden"});
                // The sheet entry is read from attributes only, so its content is skipped.
                r.skipCurrentElement();
            }
        } else if (n == u"definedNames") {
            while (r.readNextStartElement()) {
                if (r.name() != u"definedName") {
                    r.skipCurrentElement();
                    continue;
                }
                NameEntry e;
                e.name = attr(r, QLatin1StringView("name")).toString();
                e.localSheet = intAttr(r, QLatin1StringView("localSheetId"), -1);
                // A localSheetId that is present but yields a negative number is rejected; an
                // absent one leaves -1, meaning workbook scope.
                if (hasAttr(r, QLatin1StringView("localSheetId")) && e.localSheet < 0)
                    fail(QStringLiteral("%1: nome %2 com planilha inválida").arg(part, e.name));
                e.refersTo = r.readElementText();
                // The leading '=' is dropped, so "=Sheet1!$A$1" is stored as "Sheet1!$A$1".
                if (e.refersTo.startsWith(QLatin1Char('=')))
                    e.refersTo.remove(0, 1);
                names_.push_back(std::move(e));
            }
        } else if (n == u"calcPr") {
            wb_.calc.iterate = boolAttr(r, QLatin1StringView("iterate"), false);
            // iterateCount defaults to 100 and is clamped to 1..32767.
            wb_.calc.iterateCount = std::clamp(intAttr(r, QLatin1StringView("iterateCount"), 100), 1, 32767);
            wb_.calc.iterateDelta = doubleAttr(r, QLatin1StringView("iterateDelta"), 0.001);
            r.skipCurrentElement();
        } else {
            r.skipCurrentElement();
        }
    }
    checkXml(r, part);
    if (sheets.empty())
        fail(QStringLiteral("%1: a pasta de trabalho não tem planilhas").arg(part));

    const auto rels = pkg_.relationships(part);
    QString stylesPart, stringsPart, themePart;
    // External relationships are ignored; for each type the last internal one wins.
    for (const Relationship& rel : rels) {
        if (rel.external)
            continue;
        if (rel.type == QLatin1String("styles"))
            stylesPart = rel.target;
        else if (rel.type == QLatin1String("theme"))
            themePart = rel.target;
        else if (rel.type == QLatin1String("sharedStrings"))
            stringsPart = rel.target;
    }
    // A missing strings part leaves the table empty, so any later "s" cell fails its index check
    // instead.
    if (!stringsPart.isEmpty())
        if (const auto sst = pkg_.part(stringsPart))
            strings_ = readSharedStrings(*sst, stringsPart);

    if (!themePart.isEmpty())
        if (const auto th = pkg_.part(themePart))
            wb_.theme = readThemePart(*th, themePart);

    Styles styles;
    if (!stylesPart.isEmpty())
        if (const auto st = pkg_.part(stylesPart))
            styles = withPartName(stylesPart, [&] { return readStyles(*st, stylesPart); });
    wb_.formats = std::move(styles.cellXfs);
    // Guarantees format 0 exists, since cells without an "s" attribute use it.
    if (wb_.formats.empty())
        wb_.formats.emplace_back();
    // Formats end up as cell formats followed by dxfs: with 5 cellXfs and 2 dxfs, xfCount_ and
    // dxfBase_ are 5 and dxf 1 becomes format 6.
    xfCount_ = static_cast<int>(wb_.formats.size());
    dxfBase_ = xfCount_;
    dxfCount_ = static_cast<int>(styles.dxfs.size());
    wb_.formats.insert(wb_.formats.end(), styles.dxfs.begin(), styles.dxfs.end());
    wb_.namedStyles = std::move(styles.namedStyles);

    wb_.sheets.clear();
    // Reserving up front keeps emplace_back from reallocating while readSheet fills back().
    wb_.sheets.reserve(sheets.size());
    // Parts are compared in lower case, so two sheets naming the same part with different case
    // still fail.
    QSet<QString> seenParts;
    for (const auto& [name, id, hidden] : sheets) {
        const auto rel = rels.constFind(id);
        if (rel == rels.cend() || rel->external)
            fail(QStringLiteral("%1: planilha \"%2\" sem parte").arg(part, name));
        if (seenParts.contains(rel->target.toLower()))
            fail(QStringLiteral("%1: planilha \"%2\" repete a parte %3").arg(part, name, rel->target));
        seenParts.insert(rel->target.toLower());
        // Only worksheet relationships are accepted; any other sheet type fails the read.
        if (rel->type != QLatin1String("worksheet"))
            fail(QStringLiteral("%1: \"%2\" não é uma planilha de células").arg(part, name));
        wb_.sheets.emplace_back(name);
        wb_.sheets.back().hidden = hidden;
        withPartName(rel->target, [&] { readSheet(wb_.sheets.back(), rel->target); });
    }
    // Needs all sheets in place, both to check localSheetId against the sheet count and to write
    // their page setup.
    applyDefinedNames();
    // Runs after theme and formats are loaded, since it needs both.
    wb_.resolveThemeColors();
}

void Reader::reserve(const Worksheet& ws, int row, int col)
{
    // Counts the rows that reaching row adds beyond the current row count: on a sheet with 0 rows,
    // row 9 adds 10.
    const int rows = ws.rowCount();
    if (row >= rows)
        slots_ += row + 1 - rows;
    const Row* existing = ws.rowAt(row);
    const int cells = existing ? static_cast<int>(existing->cells.size()) : 0;
    // Then the cells added within that row: row 9 with no cells and col 4 adds 5, 15 slots in all;
    // col -1 never adds any.
    if (col >= cells)
        slots_ += col + 1 - cells;
    // The check follows the counting, so a single request that crosses the limit fails before
    // anything is allocated.
    if (slots_ > kMaxSlots)
        fail(QStringLiteral("planilha \"%1\" grande demais").arg(ws.name));
}

Cell& Reader::cellAt(Worksheet& ws, int row, int col)
{
    // The budget is checked before ws.cell can grow the dense storage.
    reserve(ws, row, col);
    return ws.cell(row, col);
}

void Reader::readCell(QXmlStreamReader& r, Worksheet& ws, int row, int col, const QString& part)
{
    const QXmlStreamAttributes attributes = r.attributes();
    // No "s" means style 0; an "s" that does not parse becomes -1 and is rejected below.
    const int style = hasAttr(attributes, QLatin1StringView("s")) ? intAttr(attributes, QLatin1StringView("s"), -1) : 0;
    // Indices at or above xfCount_ would reach the dxf entries appended after the cell formats, so
    // they are invalid.
    if (style < 0 || style >= xfCount_)
        fail(QStringLiteral("%1: célula %2 com índice de estilo inválido (%3)")
                 .arg(part, cellName(row, col), attr(attributes, QLatin1StringView("s")).left(20).toString()));
    const QStringView type = attr(attributes, QLatin1StringView("t"));
    QString formula;
    bool hasFormula = false;
    QString raw;
    bool hasValue = false;
    QString inlineText;
    bool hasInline = false;
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"f") {
            const QXmlStreamAttributes fa = r.attributes();
            const QStringView ft = attr(fa, QLatin1StringView("t"));
            // A shared <f> with a ref attribute, or with text, is a master and replaces any
            // earlier master of the same si.
            const bool isShared = ft == u"shared";
            const int si = intAttr(fa, QLatin1StringView("si"), -1);
            const bool master = hasAttr(fa, QLatin1StringView("ref"));
            QString text = r.readElementText();
            if (isShared) {
                if (master || !text.isEmpty()) {
                    shared_.insert(si, {text, row, col});
                } else {
                    const auto it = shared_.constFind(si);
                    if (it == shared_.cend())
                        fail(QStringLiteral("%1: célula %2 usa uma fórmula compartilhada inexistente (%3)")
                                 .arg(part, cellName(row, col))
                                 .arg(si));
                    // A dependent is shifted by its distance from the master: master "A1+1" at B2
                    // (1,1) read at B5 (4,1) is offset by 3 rows and 0 columns.
                    text = offsetFormula(it->text, row - it->row, col - it->col);
                }
            }
            // Data-table formulas and empty text do not give the cell a formula.
            if (ft != u"dataTable" && !text.isEmpty()) {
                formula = text;
                hasFormula = true;
            }
        } else if (n == u"v") {
            raw = r.readElementText();
            hasValue = true;
        } else if (n == u"is") {
            inlineText = readStringItem(r);
            hasInline = true;
        } else {
            r.skipCurrentElement();
        }
    }
    Value value;
    if (type == u"inlineStr") {
        // An inline <is> is preferred over a <v> in inlineStr cells.
        if (hasInline)
            value = inlineText;
        else if (hasValue)
            value = unescapeXString(raw);
    } else if (hasValue) {
        if (type == u"s") {
            bool ok = false;
            // The index is trimmed and must fall inside the shared-string table.
            const int index = raw.trimmed().toInt(&ok);
            if (!ok || index < 0 || index >= static_cast<int>(strings_.size()))
                fail(QStringLiteral("%1: célula %2 com índice de texto inválido (%3)")
                         .arg(part, cellName(row, col), raw.left(20)));
            value = strings_[static_cast<size_t>(index)];
        } else if (type == u"str" || type == u"d") {
            value = unescapeXString(raw);
        } else if (type == u"b") {
            // Only "1" or "true" in any case count as true; anything else is false.
            value = raw.trimmed() == u"1" || raw.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
        } else if (type == u"e") {
            // Error text that does not parse is stored as the #VALUE! error.
            value = parseErrorText(raw.trimmed()).value_or(ErrorValue::Value);
        } else if (!raw.isEmpty() || !hasFormula) {
            bool ok = false;
            const double d = raw.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(d))
                fail(QStringLiteral("%1: célula %2 com número inválido (%3)").arg(part, cellName(row, col), raw.left(20)));
            value = d;
        }
    }
    // Cells with no formula, no value and the default style are not allocated and cost no slots.
    if (!hasFormula && isEmpty(value) && style == 0)
        return;
    Cell& cell = cellAt(ws, row, col);
    cell.value = std::move(value);
    cell.formula = formula;
    cell.format = style;
    // Drops any compiled form left from a previous content of the cell.
    cell.compiled.reset();
}

void Reader::readSheetData(QXmlStreamReader& r, Worksheet& ws, const QString& part)
{
    // Starts at -1 so a first <row> without "r" becomes row 0 (default r is row + 2, one-based).
    int row = -1;
    while (r.readNextStartElement()) {
        if (r.name() != u"row") {
            r.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes ra = r.attributes();
        // A missing r means the row after the previous one; "r" is one-based and stored
        // zero-based.
        row = intAttr(ra, QLatin1StringView("r"), row + 2) - 1;
        if (row < 0 || row >= kMaxRows)
            fail(QStringLiteral("%1: linha inválida (%2)").arg(part, attr(ra, QLatin1StringView("r")).left(20).toString()));
        const bool hidden = boolAttr(ra, QLatin1StringView("hidden"), false);
        const double ht = doubleAttr(ra, QLatin1StringView("ht"), -1);
        const bool custom = boolAttr(ra, QLatin1StringView("customHeight"), false);
        // Rows are allocated only when hidden or when their height is custom or differs from the
        // sheet default already read from sheetFormatPr.
        if (hidden || (ht >= 0 && (custom || ht != ws.defaultRowHeight))) {
            // col -1 counts the row itself against the budget but no cells.
            reserve(ws, row, -1);
            Row& rr = ws.rowRef(row);
            rr.hidden = hidden;
            if (ht >= 0)
                rr.height = std::min(ht, 409.5);
        }
        // Columns restart for each row; a <c> without "r" takes the column after the previous
        // cell.
        int col = -1;
        while (r.readNextStartElement()) {
            if (r.name() != u"c") {
                r.skipCurrentElement();
                continue;
            }
            if (const QStringView cr = attr(r, QLatin1StringView("r")); !cr.isEmpty()) {
                const auto ref = parseCellName(cr);
                if (!ref)
                    fail(QStringLiteral("%1: referência de célula inválida (%2)").arg(part, cr.left(20).toString()));
                // A cell reference must lie in the row it appears in.
                if (ref->row != row)
                    fail(QStringLiteral("%1: célula %2 fora da linha %3").arg(part, cellName(ref->row, ref->col)).arg(row + 1));
                col = ref->col;
            } else {
                ++col;
                // Only implicit columns are checked here, against the format's column limit.
                if (col >= kMaxCols)
                    fail(QStringLiteral("%1: colunas demais na linha %2").arg(part).arg(row + 1));
            }
            readCell(r, ws, row, col, part);
        }
    }
}

void Reader::readPageSetup(QXmlStreamReader& r, PageSetup& ps)
{
    // Every setting is clamped to a fixed range; paperSize keeps the current value when absent,
    // fit values default to 1 and scale to 100.
    ps.paperSize = std::clamp(intAttr(r, QLatin1StringView("paperSize"), ps.paperSize), 0, 255);
    // Only the exact value "landscape" turns landscape on; anything else means portrait.
    ps.landscape = attr(r, QLatin1StringView("orientation")) == u"landscape";
    ps.fitWidth = std::clamp(intAttr(r, QLatin1StringView("fitToWidth"), 1), 0, 32767);
    ps.fitHeight = std::clamp(intAttr(r, QLatin1StringView("fitToHeight"), 1), 0, 32767);
    ps.scale = std::clamp(intAttr(r, QLatin1StringView("scale"), 100), 10, 400);
    ps.overThenDown = attr(r, QLatin1StringView("pageOrder")) == u"overThenDown";
}

void Reader::readSheet(Worksheet& ws, const QString& part)
{
    const auto xml = pkg_.part(part);
    if (!xml)
        fail(QStringLiteral("parte ausente: %1").arg(part));
    // Shared-formula si numbers belong to one sheet, so masters from earlier sheets must not be
    // reused.
    shared_.clear();
    QString drawingId;
    // Total columns expanded from <col> spans in this sheet, capped at 4 × 16384; hidden and width
    // spans are counted separately.
    qint64 colBudget = 0;
    QXmlStreamReader r(*xml);
    if (!r.readNextStartElement() || r.name() != u"worksheet") {
        checkXml(r, part);
        fail(QStringLiteral("%1: não é uma planilha").arg(part));
    }
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"sheetPr") {
            while (r.readNextStartElement()) {
                if (r.name() == u"pageSetUpPr")
                    ws.pageSetup.fitToPage = boolAttr(r, QLatin1StringView("fitToPage"), false);
                r.skipCurrentElement();
            }
        } else if (n == u"sheetViews") {
            while (r.readNextStartElement()) {
                if (r.name() == u"sheetView")
                    ws.showGridLines = boolAttr(r, QLatin1StringView("showGridLines"), true);
                r.skipCurrentElement();
            }
        } else if (n == u"sheetFormatPr") {
            // sheetFormatPr comes before cols and sheetData in the schema, so the later
            // comparisons with the defaults use these values.
            ws.defaultColWidth = std::clamp(doubleAttr(r, QLatin1StringView("defaultColWidth"), ws.defaultColWidth), 0.0, 255.0);
            ws.defaultRowHeight = std::clamp(doubleAttr(r, QLatin1StringView("defaultRowHeight"), ws.defaultRowHeight), 0.0, 409.5);
            r.skipCurrentElement();
        } else if (n == u"cols") {
            while (r.readNextStartElement()) {
                if (r.name() == u"col" && boolAttr(r, QLatin1StringView("hidden"), false)) {
                    // min and max are one-based and clamped, with max never below min; columns are
                    // stored zero-based.
                    const int min = std::clamp(intAttr(r, QLatin1StringView("min"), 1), 1, kMaxCols);
                    const int max = std::clamp(intAttr(r, QLatin1StringView("max"), min), min, kMaxCols);
                    colBudget += max - min + 1;
                    if (colBudget > kMaxCols * 4)
                        fail(QStringLiteral("%1: colunas demais").arg(part));
                    for (int c = min; c <= max; ++c)
                        ws.hiddenCols.insert(c - 1);
                }
                if (r.name() == u"col" && hasAttr(r, QLatin1StringView("width"))) {
                    const int min = std::clamp(intAttr(r, QLatin1StringView("min"), 1), 1, kMaxCols);
                    const int max = std::clamp(intAttr(r, QLatin1StringView("max"), min), min, kMaxCols);
                    // A width attribute that does not parse falls back to the sheet default and is
                    // clamped to 0..255.
                    const double width = std::clamp(doubleAttr(r, QLatin1StringView("width"), ws.defaultColWidth), 0.0, 255.0);
                    const bool custom = boolAttr(r, QLatin1StringView("customWidth"), false);
                    // Spans that only restate the default width are not kept
                    // (other programs write them up to the last column).
                    if (custom || width != ws.defaultColWidth) {
                        colBudget += max - min + 1;
                        if (colBudget > kMaxCols * 4)
                            fail(QStringLiteral("%1: colunas demais").arg(part));
                        for (int c = min; c <= max; ++c)
                            ws.colWidths[c - 1] = width;
                    }
                }
                r.skipCurrentElement();
            }
        } else if (n == u"sheetData") {
            readSheetData(r, ws, part);
        } else if (n == u"mergeCells") {
            while (r.readNextStartElement()) {
                if (r.name() == u"mergeCell") {
                    // Any unparsable merge reference fails the read.
                    const auto range = parseRangeName(attr(r, QLatin1StringView("ref")));
                    if (!range)
                        fail(QStringLiteral("%1: mesclagem inválida (%2)")
                                 .arg(part, attr(r, QLatin1StringView("ref")).left(40).toString()));
                    ws.merges.push_back(*range);
                }
                r.skipCurrentElement();
            }
        } else if (n == u"conditionalFormatting") {
            std::vector<Range> ranges;
            // sqref is a space-separated list of ranges; one bad range fails the whole sheet.
            for (const QStringView s : attr(r, QLatin1StringView("sqref")).split(u' ', Qt::SkipEmptyParts)) {
                const auto range = parseRangeName(s);
                if (!range)
                    fail(QStringLiteral("%1: intervalo de formatação condicional inválido").arg(part));
                ranges.push_back(*range);
            }
            while (r.readNextStartElement()) {
                if (r.name() != u"cfRule") {
                    r.skipCurrentElement();
                    continue;
                }
                const bool expression = attr(r, QLatin1StringView("type")) == u"expression";
                const bool hasDxf = hasAttr(r, QLatin1StringView("dxfId"));
                // A dxfId is validated as an index below dxfCount_; -1 marks a rule without one.
                const int dxf = hasDxf ? indexAttr(r, QLatin1StringView("dxfId"), dxfCount_, QStringLiteral("dxf")) : -1;
                QString formula;
                while (r.readNextStartElement()) {
                    // Only the first <formula> of a rule is kept.
                    if (r.name() == u"formula" && formula.isEmpty())
                        formula = r.readElementText();
                    else
                        r.skipCurrentElement();
                }
                // Only expression rules with a formula are stored; other rule types are read and
                // dropped.
                if (!expression || formula.isEmpty())
                    continue;
                if (ws.conditionalFormats.size() + ranges.size() > kMaxConditionalFormats)
                    fail(QStringLiteral("%1: formatações condicionais demais").arg(part));
                for (const Range& range : ranges)
                    ws.conditionalFormats.push_back({range, formula, hasDxf ? dxfBase_ + dxf : 0});
            }
        } else if (n == u"printOptions") {
            ws.pageSetup.printGridLines = boolAttr(r, QLatin1StringView("gridLines"), false);
            ws.pageSetup.centerHorizontally = boolAttr(r, QLatin1StringView("horizontalCentered"), false);
            ws.pageSetup.centerVertically = boolAttr(r, QLatin1StringView("verticalCentered"), false);
            r.skipCurrentElement();
        } else if (n == u"rowBreaks" || n == u"colBreaks") {
            // Manual breaks: "id" is the first row or column after the break.
            std::vector<int>& breaks = n == u"rowBreaks" ? ws.rowBreaks : ws.colBreaks;
            const int limit = n == u"rowBreaks" ? kMaxRows : kMaxCols;
            while (r.readNextStartElement()) {
                // At most 1026 breaks per direction are kept; ids outside 1..limit-1 are ignored.
                if (r.name() == u"brk" && breaks.size() < 1026) {
                    const int id = intAttr(r, QLatin1StringView("id"), 0);
                    if (id > 0 && id < limit)
                        breaks.push_back(id);
                }
                r.skipCurrentElement();
            }
        } else if (n == u"pageMargins") {
            PageSetup& ps = ws.pageSetup;
            auto margin = [&](const char* name, double fallback) {
                // Each margin keeps its current value when absent and is clamped to 0..49.
                return std::clamp(doubleAttr(r, QLatin1StringView(name), fallback), 0.0, 49.0);
            };
            ps.marginLeft = margin("left", ps.marginLeft);
            ps.marginRight = margin("right", ps.marginRight);
            ps.marginTop = margin("top", ps.marginTop);
            ps.marginBottom = margin("bottom", ps.marginBottom);
            ps.marginHeader = margin("header", ps.marginHeader);
            ps.marginFooter = margin("footer", ps.marginFooter);
            r.skipCurrentElement();
        } else if (n == u"pageSetup") {
            readPageSetup(r, ws.pageSetup);
            r.skipCurrentElement();
        } else if (n == u"headerFooter") {
            PageSetup& ps = ws.pageSetup;
            ps.differentFirst = boolAttr(r, QLatin1StringView("differentFirst"), false);
            ps.differentOddEven = boolAttr(r, QLatin1StringView("differentOddEven"), false);
            while (r.readNextStartElement()) {
                const QStringView e = r.name();
                // Maps each header or footer element to its page-setup field; unknown elements are
                // skipped.
                QString* text = e == u"oddHeader"     ? &ps.header
                                : e == u"oddFooter"   ? &ps.footer
                                : e == u"evenHeader"  ? &ps.evenHeader
                                : e == u"evenFooter"  ? &ps.evenFooter
                                : e == u"firstHeader" ? &ps.firstHeader
                                : e == u"firstFooter" ? &ps.firstFooter
                                                      : nullptr;
                if (text)
                    *text = r.readElementText();
                else
                    r.skipCurrentElement();
            }
        } else if (n == u"drawing") {
            drawingId = attr(r, QLatin1StringView("id")).toString();
            r.skipCurrentElement();
        } else {
            r.skipCurrentElement();
        }
    }
    checkXml(r, part);
    // The drawing is resolved only after the sheet XML is fully read, through the sheet's own
    // relationships.
    if (!drawingId.isEmpty()) {
        const auto rels = pkg_.relationships(part);
        const auto rel = rels.constFind(drawingId);
        if (rel == rels.cend() || rel->external)
            fail(QStringLiteral("%1: desenho %2 sem relação").arg(part, drawingId));
        ws.charts = readDrawingCharts(pkg_, rel->target);
    }
}

void Reader::applyDefinedNames()
{
    const int sheetCount = static_cast<int>(wb_.sheets.size());
    for (NameEntry& e : names_) {
        // localSheet was checked for negatives earlier; here it must also name an existing sheet.
        if (e.localSheet >= sheetCount)
            fail(QStringLiteral("nome definido %1 aponta para uma planilha inexistente").arg(e.name));
        const bool printArea = e.name.compare(QLatin1String("_xlnm.Print_Area"), Qt::CaseInsensitive) == 0;
        const bool printTitles = e.name.compare(QLatin1String("_xlnm.Print_Titles"), Qt::CaseInsensitive) == 0;
        const bool titlesUntil = e.name.compare(kPrintTitlesUntil, Qt::CaseInsensitive) == 0;
        // Sheet-scoped only; a workbook-level name of this kind is kept as an ordinary defined
        // name.
        if (titlesUntil && e.localSheet >= 0) {
            // The rows the titles head, as a span of whole rows ("$39:$420").
            const QStringView ref = withoutSheet(QStringView(e.refersTo).trimmed());
            const qsizetype colon = ref.indexOf(u':');
            bool ok = false;
            // Takes the number after the colon: "$39:$420" gives 420, stored as row 419; without a
            // colon ok stays false and the name is dropped.
            const int last = colon < 0 ? 0 : ref.mid(colon + 1).toString().remove(u'$').toInt(&ok);
            if (ok && last >= 1 && last <= kMaxRows)
                wb_.sheets[static_cast<size_t>(e.localSheet)].pageSetup.repeatRowUntil = last - 1;
            continue;
        }
        // Print areas and titles become page setup of their sheet and are not kept as names.
        if ((printArea || printTitles) && e.localSheet >= 0) {
            PageSetup& ps = wb_.sheets[static_cast<size_t>(e.localSheet)].pageSetup;
            // Several areas are separated by commas; the first is kept for
            // the print area, the row span for the titles.
            for (const QStringView piece : QStringView(e.refersTo).split(u',')) {
                const QStringView ref = withoutSheet(piece.trimmed());
                if (printArea) {
                    if (const auto range = parseRangeName(ref)) {
                        // The first piece that parses as a range wins; later areas are ignored.
                        ps.printArea = *range;
                        break;
                    }
                    continue;
                }
                const qsizetype colon = ref.indexOf(u':');
                bool ok1 = false, ok2 = false;
                // Row spans such as "$1:$3" give rows 0..2; column spans like "$A:$B" fail toInt
                // and the next piece is tried.
                const int first = colon < 0 ? 0 : ref.left(colon).toString().remove(u'$').toInt(&ok1);
                const int last = colon < 0 ? 0 : ref.mid(colon + 1).toString().remove(u'$').toInt(&ok2);
                if (ok1 && ok2 && first >= 1 && last >= first && last <= kMaxRows) {
                    ps.repeatRowFirst = first - 1;
                    ps.repeatRowLast = last - 1;
                    break;
                }
            }
            continue;
        }
        // Every other name, including workbook-level print names, is kept as written.
        wb_.names.push_back({e.name, e.refersTo, e.localSheet});
    }
}

void Reader::readProperties(const QHash<QString, Relationship>& rels)
{
    // Default locations, replaced by the last internal relationship of each type; a missing part
    // is skipped without error.
    QString core = QStringLiteral("docProps/core.xml");
    QString app = QStringLiteral("docProps/app.xml");
    for (const Relationship& rel : rels) {
        if (rel.type == QLatin1String("core-properties") && !rel.external)
            core = rel.target;
        else if (rel.type == QLatin1String("extended-properties") && !rel.external)
            app = rel.target;
    }
    DocumentProperties& p = wb_.properties;
    if (const auto xml = pkg_.part(core)) {
        QXmlStreamReader r(*xml);
        if (r.readNextStartElement()) {
            while (r.readNextStartElement()) {
                const QStringView n = r.name();
                // Maps Dublin Core and core-property elements to model fields: creator to author,
                // description to comments.
                QString* field = n == u"title"         ? &p.title
                                 : n == u"subject"     ? &p.subject
                                 : n == u"creator"     ? &p.author
                                 : n == u"keywords"    ? &p.keywords
                                 : n == u"description" ? &p.comments
                                 : n == u"category"    ? &p.category
                                                       : nullptr;
                if (field)
                    *field = readAllText(r);
                else
                    r.skipCurrentElement();
            }
        }
        checkXml(r, core);
    }
    if (const auto xml = pkg_.part(app)) {
        QXmlStreamReader r(*xml);
        if (r.readNextStartElement()) {
            while (r.readNextStartElement()) {
                // Only Company and Manager are read from the extended properties.
                if (r.name() == u"Company")
                    p.company = r.readElementText();
                else if (r.name() == u"Manager")
                    p.manager = r.readElementText();
                else
                    r.skipCurrentElement();
            }
        }
        checkXml(r, app);
    }
}

} // namespace

bool readXlsx(const QByteArray& data, Workbook& out, QString* error)
{
    // The workbook is cleared before reading and again on failure, so the caller never sees a
    // partial model.
    out.clear();
    QString message;
    try {
        Reader reader(data, out);
        reader.read();
        return true;
    } catch (const ReadError& e) {
        message = e.message;
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("memória insuficiente");
    }
    out.clear();
    if (error)
        *error = QStringLiteral("Arquivo XLSX inválido: ") + message;
    return false;
}

bool loadXlsx(const QString& path, Workbook& out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.clear();
        if (error)
            *error = file.errorString();
        return false;
    }
    return readXlsx(file.readAll(), out, error);
}

} // namespace sheet
