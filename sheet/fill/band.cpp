/*
 * Reads bands from defined names and works out where rows, ranges, drawing edges and formula
 * references go when a band is written once per record. BandLayout covers three cases. With no
 * records the band's rows are deleted and the row after it is kept. With records, copies are
 * inserted below the first one. An X band also deletes the row after the band. moveFormula applies
 * the same shift to formula text through the row insert and delete helpers, touching only
 * references to the band's sheet.
 */
#include "band.h"
#include "sheet/formula/lexer.h"
#include "sheet/formula/refs.h"
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace sheet::fill {

int BandLayout::mapStart(int r) const
{
    // With no records, a start inside the band slides to first, where the following row lands.
    // Such a start can pass the end that mapEnd gives, and mapRange then drops the range.
    if (empty())
        return r < first ? r : r <= last ? first : r + delta();
    if (r <= last)
        return r;
    // Take first=10, last=11, 3 copies and an X band, so added is 4. A range starting on the
    // removed row 12 then starts at row 16, on the row that followed it.
    if (removedNext() && r == last + 1)
        return last + 1 + added();
    return r + delta();
}

int BandLayout::mapEnd(int r) const
{
    if (r < first)
        return r;
    // With no records, an end inside the band falls back to first-1. A range lying wholly in the
    // band therefore ends before it starts.
    if (empty())
        return r <= last ? first - 1 : r + delta();
    // An end inside the band reaches the last copy: with first=10, last=11 and 3 copies it becomes
    // 11+4=15.
    if (r <= last)
        return r + added();
    // An end on the removed row pulls back to the last row of the last copy.
    if (removedNext() && r == last + 1)
        return last + added();
    return r + delta();
}

int BandLayout::mapEdge(int p) const
{
    // With no records, every edge from first to last+1 collapses onto first.
    if (empty())
        return p <= first ? p : p <= last + 1 ? first : p + delta();
    if (p <= last)
        return p;
    // The bottom edge of the band moves below all of its copies.
    if (p == last + 1)
        return last + 1 + added();
    return p + delta();
}

std::optional<Range> BandLayout::mapRange(const Range& r) const
{
    Range out = r;
    out.row1 = mapStart(r.row1);
    out.row2 = mapEnd(r.row2);
    // The columns are kept unchanged. Only the rows move.
    if (out.row1 > out.row2)
        return std::nullopt;
    return out;
}

QString BandLayout::moveReferences(const QString& formula) const
{
    if (empty())
        return shiftFormulaForDeletedRows(formula, first, height());
    QString f = formula;
    // Inserting at the row after the band shifts every reference at or below it by added. A
    // reference to the removed row is then deleted at its new position, last+1+added.
    if (added() > 0)
        f = shiftFormulaForInsertedRows(f, last + 1, added());
    if (removedNext())
        f = shiftFormulaForDeletedRows(f, last + 1 + added(), 1);
    return f;
}

QString BandLayout::moveFormula(const QString& formula, const QString& sheet, const QString& host) const
{
    if (formula.isEmpty())
        return formula;
    const auto tokens = tokenizeFormula(formula);
    // A reference with no sheet name belongs to the band's sheet only when the formula lives on
    // that sheet. The sheet names are compared case-insensitively.
    const bool hostIsSheet = host.compare(sheet, Qt::CaseInsensitive) == 0;
    int ours = 0, others = 0;
    std::vector<bool> mine(tokens.size(), false);
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Reference)
            continue;
        const QString name = tokenSheetName(formula, tokens[i]);
        mine[i] = name.isEmpty() ? hostIsSheet : name.compare(sheet, Qt::CaseInsensitive) == 0;
        ++(mine[i] ? ours : others);
    }
    if (ours == 0)
        return formula;
    // When every reference is the band's, the whole formula is shifted at once. A mixed formula is
    // instead rebuilt token by token: only its own references are shifted, and the text between
    // them is copied unchanged.
    if (others == 0)
        return moveReferences(formula);
    QString out;
    qsizetype pos = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!mine[i])
            continue;
        out += QStringView(formula).mid(pos, tokens[i].start - pos);
        out += moveReferences(formula.mid(tokens[i].start, tokens[i].length));
        pos = tokens[i].start + tokens[i].length;
    }
    out += QStringView(formula).mid(pos);
    return out;
}

std::optional<Band> parseBand(const DefinedName& name, const QString& sheetName, int sheetIndex)
{
    // "__SAC__X" gives the table SAC with removeNext set, and "__SAC__" gives the same table
    // without it.
    static const QRegularExpression pattern(QStringLiteral("^__(.+?)__(X?)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = pattern.match(name.name);
    if (!m.hasMatch())
        return std::nullopt;
    const auto tokens = tokenizeFormula(name.refersTo);
    const Token* ref = nullptr;
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::Space)
            continue;
        // Any token other than spaces and a single reference rejects the name.
        if (t.kind != TokenKind::Reference || ref)
            return std::nullopt;
        ref = &t;
    }
    // Only whole-row references pass: a reference with a column, or one without a row, is refused.
    if (!ref || ref->first.col >= 0 || ref->last.col >= 0 || ref->first.row < 0)
        return std::nullopt;
    const QString refSheet = tokenSheetName(name.refersTo, *ref);
    // A reference without a sheet name counts only if the defined name is local to this sheet.
    if (refSheet.isEmpty() ? name.localSheet != sheetIndex : refSheet.compare(sheetName, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    Band b;
    b.table = m.captured(1).toUpper();
    // The rows are ordered with min and max, so a reference written bottom to top gives the same
    // band.
    b.first = std::min(ref->first.row, ref->last.row);
    b.last = std::max(ref->first.row, ref->last.row);
    b.removeNext = !m.captured(2).isEmpty();
    return b;
}

} // namespace sheet::fill
