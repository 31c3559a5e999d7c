/*
 * Fills a workbook from named values and tables, which ReportEngine stores under upper-case keys.
 * Each run creates a ReportRun that walks every sheet. On a sheet, the bands found in defined
 * names are written from the bottom up. Each band copies its template rows once per record, fills
 * their tags from that record, and moves the rest of the workbook by the band's layout. Tags left
 * outside the written rows, and those in the page header and footer, are then filled from the
 * values. Unknown tags are gathered in the engine's list, which is reset at the start of each run.
 */
#include "report_engine.h"
#include "band.h"
#include "tags.h"
#include "sheet/formula/refs.h"
#include "sheet/numfmt/value_text.h"
#include <algorithm>
#include <climits>
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sheet {

using fill::Band;
using fill::BandLayout;
using fill::Piece;
using fill::TableScope;
using fill::TagText;
using fill::hasTag;
using fill::parseBand;
using fill::parseTags;

namespace {

// A band writes a row of cells for every record (about 2 KB for a SAC
// record), and whoever replaces the report frees them all together. The C
// library hands memory freed at the top of its heap back to the system as
// soon as more than 128 KB is free there, so the next report starts on fresh
// pages; on virtual machines whose host backs memory lazily, touching a
// fresh page costs 10 to 25 us, far more than the record written on it. So
// the engine asks the library to keep as much freed memory as its largest
// band took, for the next report to reuse (and to take blocks of that size
// from the heap rather than from mappings of their own, which are returned
// on every free).
void keepFreedMemoryForReuse(size_t bytes)
{
#if defined(__GLIBC__)
    // These statics persist across runs and threads, so the thresholds only ever rise, and the
    // mutex serialises the updates.
    static std::mutex mutex;
    static size_t kept = 0;
    const std::lock_guard lock(mutex);
    if (bytes <= kept)
        return;
    kept = bytes;
    constexpr size_t kMaxMmapThreshold = 32u << 20;  // the library's own upper bound on 64-bit systems
    // mallopt takes an int, so the trim threshold is capped at INT_MAX. For a band of 1000 SAC
    // records at about 2 KB each, bytes is about 2 MB, giving a trim threshold near 4 MB.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<size_t>(2 * bytes, INT_MAX)));
    // The mmap threshold is bytes clamped between 128 KB and 32 MB.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(std::clamp<size_t>(bytes, 128u << 10, kMaxMmapThreshold)));
#else
    (void)bytes;
#endif
}

} // namespace

// Keys are stored upper-cased, so lookups ignore case, and setting an existing name replaces its
// value.
void ReportEngine::setValue(const QString& name, Value value) { values_.insert(name.toUpper(), std::move(value)); }
void ReportEngine::clearValues() { values_.clear(); }
Value ReportEngine::value(const QString& name) const { return values_.value(name.toUpper()); }
bool ReportEngine::hasValue(const QString& name) const { return values_.contains(name.toUpper()); }

// A null table may be stored. fillSheet then reports the band's name as unknown and leaves the
// band as written.
void ReportEngine::setTable(const QString& name, std::shared_ptr<const ReportTable> table)
{
    tables_.insert(name.toUpper(), std::move(table));
}
void ReportEngine::clearTables() { tables_.clear(); }
bool ReportEngine::hasTable(const QString& name) const { return tables_.contains(name.toUpper()); }

QString ReportEngine::valueText(const Value& value) const
{
    return numfmt::valueText(value, separators_);
}

// One run of the engine over a workbook.
class ReportRun {
public:
    ReportRun(ReportEngine& engine, Workbook& wb) : engine_(engine), wb_(wb) {}

    // The unknown tags from the previous run are dropped first.
    void run()
    {
        engine_.unknownTags_.clear();
        std::vector<int> usedNames;
        for (int s = 0; s < static_cast<int>(wb_.sheets.size()); ++s)
            fillSheet(s, usedNames);
        // Used band names are erased from the highest index down, so that each erase leaves the
        // indices still to be erased in place.
        std::sort(usedNames.begin(), usedNames.end(), std::greater<>());
        for (int i : usedNames)
            wb_.names.erase(wb_.names.begin() + i);
    }

private:
    ReportEngine& engine_;
    Workbook& wb_;

    void unknown(const QString& tag)
    {
        // Each tag is kept once, in the order it was first met.
        if (!engine_.unknownTags_.contains(tag))
            engine_.unknownTags_.append(tag);
    }

    Value resolve(const Piece& p, const ReportTable* table, int record)
    {
        // A field tag resolves only inside a band, with a table and a field index found. Elsewhere
        // it is recorded as unknown and its text is returned.
        if (p.kind == Piece::FieldTag) {
            if (table && p.field >= 0)
                return table->value(record, p.field);
            unknown(p.text);
            return QString(p.text);
        }
        const auto it = engine_.values_.constFind(p.text);
        if (it != engine_.values_.constEnd())
            return *it;
        // A missing value is reported in its tag form, "<#NAME>", and that text goes into the
        // output.
        unknown(QStringLiteral("<#%1>").arg(p.text));
        return QStringLiteral("<#%1>").arg(p.text);
    }

    QString joinText(const TagText& t, const ReportTable* table, int record, bool escapeAmpersands)
    {
        QString out;
        for (const Piece& p : t.pieces) {
            if (p.kind == Piece::Literal) {
                out += p.text;
                continue;
            }
            QString text = engine_.valueText(resolve(p, table, record));
            // In spreadsheet page headers and footers "&" starts a code, so doubling it keeps the
            // resolved text literal.
            if (escapeAmpersands)
                text.replace(QLatin1Char('&'), QLatin1String("&&"));
            out += text;
        }
        return out;
    }

    void fillCell(Cell& c, const TagText& t, const ReportTable* table, int record)
    {
        // A cell holding a single tag takes the resolved value with its own type, such as a
        // number. Mixed text always becomes a string.
        if (t.wholeTag()) {
            const Piece& p = t.pieces.front();
            const bool known = p.kind == Piece::FieldTag ? table && p.field >= 0 : engine_.values_.contains(p.text);
            if (!known) {
                resolve(p, table, record);  // records it as unknown; the cell stays as written
                return;
            }
            c.value = resolve(p, table, record);
        } else {
            c.value = joinText(t, table, record, false);
        }
        // The formula is cleared so the filled value is not replaced when the formula is evaluated
        // again.
        c.formula.clear();
        c.compiled.reset();
    }

    void fillSheet(int s, std::vector<int>& usedNames)
    {
        Worksheet& ws = wb_.sheets[static_cast<size_t>(s)];

        std::vector<Band> bands;
        for (int i = 0; i < static_cast<int>(wb_.names.size()); ++i) {
            if (auto b = parseBand(wb_.names[static_cast<size_t>(i)], ws.name, s)) {
                // The name's index is kept so run can erase it once every sheet has been filled.
                b->nameIndex = i;
                bands.push_back(*b);
            }
        }
        // From the bottom up, so that a band's move never disturbs one not yet written.
        std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.first > b.first; });

        // Rows written by bands, whose tags are already filled.
        std::vector<std::pair<int, int>> written;
        // Since the bands are sorted by first descending, a band whose last row reaches lastFirst
        // overlaps one already written. Such a band is skipped, and its name stays in the
        // workbook.
        int lastFirst = INT_MAX;
        for (const Band& b : bands) {
            if (b.last >= lastFirst)
                continue;  // overlaps a band below it
            const auto it = engine_.tables_.constFind(b.table);
            // A missing table leaves lastFirst unchanged, so a band above it can still be written.
            if (it == engine_.tables_.constEnd() || !*it) {
                unknown(QStringLiteral("__%1__").arg(b.table));
                continue;
            }
            lastFirst = b.first;
            usedNames.push_back(b.nameIndex);
            const BandLayout layout{b.first, b.last, (*it)->rowCount(), b.removeNext};
            // Ranges already written lie below this band, so they move with this band's layout
            // before it writes.
            for (auto& w : written) {
                w.first = layout.mapStart(w.first);
                w.second = layout.mapEnd(w.second);
            }
            writeBand(s, layout, **it, b.table);
            // A band with no records writes no rows, so it adds no range to protect.
            if (!layout.empty())
                written.emplace_back(b.first, b.first + layout.copies * layout.height() - 1);
        }

        // Cells in rows a band has written are not read again without a table. That includes tags
        // the band left as written because they were unknown.
        auto isWritten = [&](int r) {
            for (const auto& w : written)
                if (r >= w.first && r <= w.second)
                    return true;
            return false;
        };
        auto& rows = ws.rows();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            if (isWritten(r))
                continue;
            for (Cell& c : rows[static_cast<size_t>(r)].cells) {
                const QString* text = std::get_if<QString>(&c.value);
                if (text && !c.hasFormula() && hasTag(*text))
                    fillCell(c, parseTags(*text, nullptr), nullptr, 0);
            }
        }
        for (QString* hf : {&ws.pageSetup.header, &ws.pageSetup.footer})
            if (hasTag(*hf))
                *hf = joinText(parseTags(*hf, nullptr), nullptr, 0, true);
    }

    void writeBand(int s, const BandLayout& layout, const ReportTable& table, const QString& tableName)
    {
        Worksheet& ws = wb_.sheets[static_cast<size_t>(s)];
        const QString& sheetName = ws.name;
        auto& rows = ws.rows();
        const int h = layout.height();
        // Rows may be stored sparsely, so the vector is grown to hold every band row and, for an X
        // band, the row after it.
        const size_t need = static_cast<size_t>(layout.last + 1 + (layout.removeNext ? 1 : 0));
        if (rows.size() < need)
            rows.resize(need);

        // The scope carries the table name and its fields in upper case, so parseTags can turn
        // field tags into indices.
        TableScope scope{tableName, {}};
        for (const QString& f : table.fields())
            scope.fields << f.toUpper();

        auto moveRow = [&](Row& row) {
            for (Cell& c : row.cells)
                if (c.hasFormula()) {
                    c.formula = layout.moveFormula(c.formula, sheetName, sheetName);
                    c.compiled.reset();
                }
        };

        // The band's rows as templates: formulas moved like the rest of the
        // sheet, tags read once.
        std::vector<Row> band(std::make_move_iterator(rows.begin() + layout.first),
                              std::make_move_iterator(rows.begin() + layout.last + 1));
        size_t bandBytes = 0;
        for (const Row& row : band)
            bandBytes += sizeof(Row) + row.cells.size() * sizeof(Cell);
        // The reserved memory covers every copy of the band plus the new row vector.
        keepFreedMemoryForReuse(static_cast<size_t>(layout.copies) * bandBytes + rows.size() * sizeof(Row));
        std::vector<std::vector<std::pair<int, TagText>>> tags(band.size());
        for (size_t j = 0; j < band.size(); ++j) {
            // The templates' formulas are moved by the layout once, before any copy is made, so
            // every copy starts from the moved formula.
            moveRow(band[j]);
            for (size_t c = 0; c < band[j].cells.size(); ++c) {
                const Cell& cell = band[j].cells[c];
                const QString* text = std::get_if<QString>(&cell.value);
                if (text && !cell.hasFormula() && hasTag(*text))
                    tags[j].emplace_back(static_cast<int>(c), parseTags(*text, &scope));
            }
        }

        std::vector<Row> out;
        // delta may be negative, for instance with no records, so it is clamped to zero before
        // reserving.
        out.reserve(rows.size() + static_cast<size_t>(std::max(0, layout.delta())));
        for (int r = 0; r < layout.first; ++r) {
            moveRow(rows[static_cast<size_t>(r)]);
            out.push_back(std::move(rows[static_cast<size_t>(r)]));
        }
        for (int k = 0; k < layout.copies; ++k) {
            for (size_t j = 0; j < band.size(); ++j) {
                Row copy = band[j];
                for (const auto& [col, t] : tags[j])
                    fillCell(copy.cells[static_cast<size_t>(col)], t, &table, k);
                // Copy k is shifted down by k*h rows. With h=1, a formula in the third copy (k=2)
                // moves two rows down.
                if (k > 0)
                    for (Cell& c : copy.cells)
                        if (c.hasFormula()) {
                            c.formula = offsetFormula(c.formula, k * h, 0);
                            c.compiled.reset();
                        }
                out.push_back(std::move(copy));
            }
        }
        // The scan starts past the removed row, so an X band's next row is dropped only when the
        // table has records.
        for (size_t r = static_cast<size_t>(layout.last + 1 + layout.removedNext()); r < rows.size(); ++r) {
            moveRow(rows[r]);
            out.push_back(std::move(rows[r]));
        }
        rows = std::move(out);

        // The rows must be rebuilt before the sheet parts and outside references are moved, since
        // all of them use the same layout on the original row numbers.
        moveSheetParts(ws, layout);
        moveReferencesElsewhere(s, layout);
    }

    // Merges, conditional formats, print settings and charts of the band's sheet.
    void moveSheetParts(Worksheet& ws, const BandLayout& layout)
    {
        const int h = layout.height();
        std::vector<Range> merges;
        merges.reserve(ws.merges.size() + static_cast<size_t>(layout.added()));
        for (const Range& m : ws.merges) {
            // A merge lying wholly in the band is repeated for each copy, so with no records it
            // disappears. Any other merge is mapped, or dropped once all its rows are removed.
            if (m.row1 >= layout.first && m.row2 <= layout.last) {
                for (int k = 0; k < layout.copies; ++k)
                    merges.push_back({m.row1 + k * h, m.col1, m.row2 + k * h, m.col2});
            } else if (auto moved = layout.mapRange(m)) {
                merges.push_back(*moved);
            }
        }
        ws.merges = std::move(merges);

        std::vector<ConditionalFormat> formats;
        for (ConditionalFormat cf : ws.conditionalFormats) {
            // A conditional format inside the band stretches over every copy, because mapEnd sends
            // its end to the last copy. Its formula moves like the cells' formulas.
            if (auto moved = layout.mapRange(cf.range)) {
                cf.range = *moved;
                cf.formula = layout.moveFormula(cf.formula, ws.name, ws.name);
                formats.push_back(std::move(cf));
            }
        }
        ws.conditionalFormats = std::move(formats);

        PageSetup& p = ws.pageSetup;
        if (p.printArea)
            p.printArea = layout.mapRange(*p.printArea);
        if (p.repeatRowFirst >= 0) {
            const auto rows = layout.mapRange({p.repeatRowFirst, 0, p.repeatRowLast, 0});
            // When all the repeated heading rows are removed, both of their bounds become -1.
            p.repeatRowFirst = rows ? rows->row1 : -1;
            p.repeatRowLast = rows ? rows->row2 : -1;
        }
        // The rows the headings head end where a band there ends: its last copy.
        if (p.repeatRowUntil >= 0)
            p.repeatRowUntil = std::max(-1, layout.mapEnd(p.repeatRowUntil));

        for (Chart& ch : ws.charts) {
            // Chart anchors are edges rather than rows, so an anchor on the band's bottom edge
            // moves below all of its copies.
            ch.anchor.from.row = layout.mapEdge(ch.anchor.from.row);
            ch.anchor.to.row = layout.mapEdge(ch.anchor.to.row);
        }
    }

    // Formulas of other sheets, chart series and defined names that refer to
    // the band's sheet.
    void moveReferencesElsewhere(int s, const BandLayout& layout)
    {
        const QString& sheetName = wb_.sheets[static_cast<size_t>(s)].name;
        for (int o = 0; o < static_cast<int>(wb_.sheets.size()); ++o) {
            Worksheet& other = wb_.sheets[static_cast<size_t>(o)];
            // The band sheet's own cells were already moved in writeBand, but charts on every
            // sheet, including the band's, are moved here.
            if (o != s) {
                for (Row& row : other.rows())
                    for (Cell& c : row.cells)
                        if (c.hasFormula()) {
                            c.formula = layout.moveFormula(c.formula, sheetName, other.name);
                            c.compiled.reset();
                        }
            }
            for (Chart& ch : other.charts)
                for (ChartSeries& series : ch.series) {
                    series.categories = layout.moveFormula(series.categories, sheetName, other.name);
                    series.values = layout.moveFormula(series.values, sheetName, other.name);
                }
        }
        for (DefinedName& n : wb_.names) {
            // A local sheet index that is out of range is treated as workbook scope, with an empty
            // host.
            const QString host = n.localSheet >= 0 && n.localSheet < static_cast<int>(wb_.sheets.size())
                                     ? wb_.sheets[static_cast<size_t>(n.localSheet)].name
                                     : QString();
            // The names of bands not yet written also move here. Because the bands are written
            // from the bottom up, their rows lie above this band and stay where they are.
            n.refersTo = layout.moveFormula(n.refersTo, sheetName, host);
        }
    }
};

void ReportEngine::run(Workbook& wb)
{
    // Each call starts a fresh ReportRun, which changes the workbook in place.
    ReportRun(*this, wb).run();
}

} // namespace sheet
