#include "package_patch.h"
#include "theme_part.h"
#include "zip_archive.h"
#include <QRegularExpression>

namespace sheet::xlsxpatch {

namespace {

QByteArray num(double v)
{
    return QByteArray::number(v, 'g', 15);
}

// Text content for an XML element: markup characters escaped, CR kept as a
// character reference (a plain CR would be read back as LF).
QByteArray escapeText(const QString& text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size() + 16);
    for (char ch : utf8) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\r': out += "&#13;"; break;
        default:
            if (static_cast<uchar>(ch) < 0x20 && ch != '\n' && ch != '\t')
                break;  // not allowed in XML 1.0
            out += ch;
        }
    }
    return out;
}

// The value of attribute `name` inside a start tag, or empty.
QByteArray attribute(const QByteArray& tag, const QByteArray& name)
{
    const QByteArray key = ' ' + name + "=\"";
    const qsizetype at = tag.indexOf(key);
    if (at < 0)
        return {};
    const qsizetype start = at + key.size();
    const qsizetype end = tag.indexOf('"', start);
    return end < 0 ? QByteArray() : tag.mid(start, end - start);
}

// The end (one past) of the element starting at `start` ("<name ...>...</name>"
// or "<name .../>"), or -1.
qsizetype elementEnd(const QByteArray& xml, qsizetype start, const QByteArray& name)
{
    const qsizetype tagEnd = xml.indexOf('>', start);
    if (tagEnd < 0)
        return -1;
    if (xml[tagEnd - 1] == '/')
        return tagEnd + 1;
    const QByteArray close = "</" + name + '>';
    const qsizetype closeAt = xml.indexOf(close, tagEnd);
    return closeAt < 0 ? -1 : closeAt + close.size();
}

// Replaces the first element `name`, or inserts `replacement` before the
// first of the `before` markers that exists when there is none.
void replaceOrInsert(QByteArray& xml, const QByteArray& name, const QByteArray& replacement,
                     std::initializer_list<const char*> before)
{
    const qsizetype at = xml.indexOf('<' + name);
    const qsizetype after = at + name.size() + 1;
    if (at >= 0 && after < xml.size() && (xml[after] == ' ' || xml[after] == '>' || xml[after] == '/')) {
        const qsizetype end = elementEnd(xml, at, name);
        if (end > at) {
            xml.replace(at, end - at, replacement);
            return;
        }
    }
    if (replacement.isEmpty())
        return;
    for (const char* marker : before) {
        const qsizetype pos = xml.indexOf(marker);
        if (pos >= 0) {
            xml.insert(pos, replacement);
            return;
        }
    }
}

QByteArray colsXml(const std::map<int, double>& widths, const std::set<int>& hidden, double defaultWidth)
{
    if (widths.empty() && hidden.empty())
        return {};
    // Each column with its width and whether it is hidden; runs of equal
    // neighbours share one <col>.
    std::map<int, std::pair<double, bool>> cols;
    for (const auto& [c, w] : widths)
        cols[c] = {w, false};
    for (int c : hidden) {
        const auto it = cols.find(c);
        cols[c] = {it == cols.end() ? defaultWidth : it->second.first, true};
    }
    QByteArray out = "<cols>";
    auto it = cols.begin();
    while (it != cols.end()) {
        auto last = it;
        auto next = std::next(it);
        while (next != cols.end() && next->first == last->first + 1 && next->second == it->second) {
            last = next;
            ++next;
        }
        out += "<col min=\"" + QByteArray::number(it->first + 1) + "\" max=\"" + QByteArray::number(last->first + 1) +
               "\" width=\"" + num(it->second.first) + "\"" + (it->second.second ? " hidden=\"1\"" : "") +
               (widths.count(it->first) ? " customWidth=\"1\"" : "") + "/>";
        it = next;
    }
    return out + "</cols>";
}

QByteArray patchCells(const QByteArray& xml, const std::map<QByteArray, CellPatch>& cells)
{
    if (cells.empty())
        return xml;
    QByteArray out;
    out.reserve(xml.size() + 64);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = xml.indexOf("<c r=\"", pos);
        if (at < 0)
            break;
        const qsizetype refStart = at + 6;
        const qsizetype refEnd = xml.indexOf('"', refStart);
        const qsizetype end = refEnd < 0 ? -1 : elementEnd(xml, at, "c");
        if (end < 0)
            break;
        const auto it = cells.find(xml.mid(refStart, refEnd - refStart));
        if (it == cells.end()) {
            out.append(xml.constData() + pos, end - pos);
            pos = end;
            continue;
        }
        out.append(xml.constData() + pos, at - pos);
        const QByteArray element = xml.mid(at, end - at);
        const QByteArray startTag = element.left(element.indexOf('>') + 1);
        const CellPatch& p = it->second;
        QByteArray cell = "<c r=\"" + it->first + '"';
        const QByteArray style = attribute(startTag, "s");
        if (!style.isEmpty())
            cell += " s=\"" + style + '"';
        if (!p.type.isEmpty())
            cell += " t=\"" + p.type + '"';
        cell += '>';
        if (p.keepFormula) {
            const qsizetype f = element.indexOf("<f");
            const qsizetype fEnd = f < 0 ? -1 : elementEnd(element, f, "f");
            if (fEnd > f)
                cell += element.mid(f, fEnd - f);
        }
        if (p.hasValue)
            cell += "<v>" + p.value + "</v>";
        cell += "</c>";
        out += cell;
        pos = end;
    }
    out.append(xml.constData() + pos, xml.size() - pos);
    return out;
}

QByteArray anchorPoint(const char* tag, const CellRef& cell, long long colOff, long long rowOff)
{
    return QByteArray("<xdr:") + tag + "><xdr:col>" + QByteArray::number(cell.col) + "</xdr:col><xdr:colOff>" +
           QByteArray::number(colOff) + "</xdr:colOff><xdr:row>" + QByteArray::number(cell.row) +
           "</xdr:row><xdr:rowOff>" + QByteArray::number(rowOff) + "</xdr:rowOff></xdr:" + tag + '>';
}

// Rewrites the next <xdr:from> or <xdr:to> after `pos`; returns the
// position after it, or -1 when there is none.
qsizetype replaceAnchorPoint(QByteArray& xml, qsizetype pos, const char* tag, const CellRef& cell, long long colOff,
                             long long rowOff)
{
    const QByteArray open = QByteArray("<xdr:") + tag + '>';
    const QByteArray close = QByteArray("</xdr:") + tag + '>';
    const qsizetype start = xml.indexOf(open, pos);
    const qsizetype end = start < 0 ? -1 : xml.indexOf(close, start);
    if (end < 0)
        return -1;
    const QByteArray point = anchorPoint(tag, cell, colOff, rowOff);
    xml.replace(start, end + close.size() - start, point);
    return start + point.size();
}

} // namespace

QByteArray patchSheet(QByteArray xml, const SheetPatch& p)
{
    if (!p.colWidths.empty() || !p.hiddenCols.empty())
        replaceOrInsert(xml, "cols", colsXml(p.colWidths, p.hiddenCols, p.hiddenColWidth), {"<sheetData"});
    if (p.defaultColWidth) {
        const qsizetype at = xml.indexOf("<sheetFormatPr");
        if (at >= 0)
            xml.insert(at + 14, " defaultColWidth=\"" + num(*p.defaultColWidth) + '"');
    }
    xml = patchCells(xml, p.cells);
    if (!p.pageMargins.isEmpty())
        replaceOrInsert(xml, "pageMargins", p.pageMargins, {"<pageSetup", "<drawing", "</worksheet>"});
    if (!p.headerFooter.isEmpty())
        replaceOrInsert(xml, "headerFooter", p.headerFooter,
                        {"<rowBreaks", "<colBreaks", "<ignoredErrors", "<drawing", "<legacyDrawing", "</worksheet>"});
    return xml;
}

QByteArray patchDrawing(QByteArray xml, const std::vector<Anchor>& anchors)
{
    qsizetype pos = 0;
    for (const Anchor& a : anchors) {
        pos = xml.indexOf("<xdr:twoCellAnchor", pos);
        if (pos < 0)
            break;
        pos = replaceAnchorPoint(xml, pos, "from", a.from, a.fromColOffset, a.fromRowOffset);
        if (pos < 0)
            break;
        pos = replaceAnchorPoint(xml, pos, "to", a.to, a.toColOffset, a.toRowOffset);
        if (pos < 0)
            break;
    }
    return xml;
}

QByteArray patchChart(QByteArray xml, const Chart& chart)
{
    // Categories are labels: a union reference, which libxlsxwriter cannot
    // look into, is written as a text reference.
    static const QRegularExpression unionCat(
        QStringLiteral("<c:cat><c:numRef><c:f>(\\([^<]*\\))</c:f></c:numRef></c:cat>"));
    QString text = QString::fromUtf8(xml);
    text.replace(unionCat, QStringLiteral("<c:cat><c:strRef><c:f>\\1</c:f></c:strRef></c:cat>"));
    xml = text.toUtf8();
    // Data labels whose number format follows the source cells.
    qsizetype pos = 0;
    for (const ChartSeries& s : chart.series) {
        const qsizetype ser = xml.indexOf("<c:ser>", pos);
        if (ser < 0)
            break;
        const qsizetype serEnd = xml.indexOf("</c:ser>", ser);
        if (serEnd < 0)
            break;
        pos = serEnd;
        if (!s.dataLabels || !s.dataLabelNumberFormatLinked || s.dataLabelNumberFormat.isEmpty())
            continue;
        const qsizetype linked = xml.indexOf("sourceLinked=\"0\"", ser);
        if (linked >= 0 && linked < serEnd)
            xml.replace(linked, 16, "sourceLinked=\"1\"");
    }
    // Gaps for empty cells are Excel's default, which libxlsxwriter leaves
    // out; the standard's default is zero, so it is written out, in its place
    // right after <c:plotVisOnly>.
    const qsizetype visOnly = xml.indexOf("<c:plotVisOnly");
    if (chart.blanksAs == BlanksAs::Gap && visOnly >= 0 && !xml.contains("<c:dispBlanksAs"))
        xml.insert(xml.indexOf("/>", visOnly) + 2, "<c:dispBlanksAs val=\"gap\"/>");
    return explicitLabelFlags(xml);
}

QByteArray explicitLabelFlags(QByteArray xml)
{
    // An absent flag of <c:dLbls> reads as "shown" by the standard, while
    // Excel (and other programs when the package names Excel as its writer)
    // reads it as hidden; libxlsxwriter writes only the flags it sets. Labels
    // with no flag at all are left as they are.
    static const char* const flags[] = {"showLegendKey", "showVal",     "showCatName",
                                        "showSerName",   "showPercent", "showBubbleSize"};
    for (qsizetype at = xml.indexOf("<c:dLbls>"); at >= 0; at = xml.indexOf("<c:dLbls>", at + 1)) {
        const qsizetype end = xml.indexOf("</c:dLbls>", at);
        if (end < 0)
            break;
        // The group's own settings follow the labels of single points.
        const qsizetype lastPoint = xml.lastIndexOf("</c:dLbl>", end);
        const qsizetype from = lastPoint > at ? lastPoint + 9 : at + 9;
        QByteArray block = xml.mid(from, end - from);
        if (block.contains("<c:delete ") || !block.contains("<c:show"))
            continue;
        QByteArray run;
        qsizetype place = -1;
        for (const char* flag : flags) {
            const QByteArray open = QByteArray("<c:") + flag + ' ';
            const qsizetype f = block.indexOf(open);
            if (f < 0) {
                run += open + "val=\"0\"/>";
                continue;
            }
            const qsizetype fEnd = block.indexOf("/>", f) + 2;
            run += block.mid(f, fEnd - f);
            block.remove(f, fEnd - f);
            if (place < 0 || f < place)
                place = f;
        }
        if (place < 0) {
            // Before the separator and the leader lines, which come last.
            place = block.size();
            for (const char* after : {"<c:separator", "<c:showLeaderLines", "<c:extLst"}) {
                const qsizetype a = block.indexOf(after);
                if (a >= 0 && a < place)
                    place = a;
            }
        }
        block.insert(place, run);
        xml.replace(from, end - from, block);
    }
    return xml;
}

QByteArray patchStyles(QByteArray xml, const std::vector<NamedStyleXf>& styles)
{
    if (styles.empty())
        return xml;
    // The cellXfs entries, by index.
    std::vector<QByteArray> xfs;
    const qsizetype cellXfs = xml.indexOf("<cellXfs");
    const qsizetype cellXfsEnd = xml.indexOf("</cellXfs>", cellXfs);
    if (cellXfs < 0 || cellXfsEnd < 0)
        return xml;
    for (qsizetype at = xml.indexOf("<xf ", cellXfs); at >= 0 && at < cellXfsEnd; at = xml.indexOf("<xf ", at + 1)) {
        const qsizetype end = elementEnd(xml, at, "xf");
        if (end < 0)
            break;
        xfs.push_back(xml.mid(at, end - at));
    }
    const qsizetype styleXfs = xml.indexOf("<cellStyleXfs");
    const qsizetype styleXfsEnd = xml.indexOf("</cellStyleXfs>", styleXfs);
    const qsizetype cellStyles = xml.indexOf("<cellStyles");
    const qsizetype cellStylesEnd = xml.indexOf("</cellStyles>", cellStyles);
    if (styleXfs < 0 || styleXfsEnd < 0 || cellStyles < 0 || cellStylesEnd < 0)
        return xml;
    int styleXfCount = attribute(xml.mid(styleXfs, xml.indexOf('>', styleXfs) - styleXfs), "count").toInt();
    int cellStyleCount = attribute(xml.mid(cellStyles, xml.indexOf('>', cellStyles) - cellStyles), "count").toInt();
    QByteArray newStyleXfs, newCellStyles;
    for (const NamedStyleXf& s : styles) {
        if (s.xfIndex < 0 || s.xfIndex >= static_cast<int>(xfs.size()))
            continue;
        QByteArray xf = xfs[static_cast<size_t>(s.xfIndex)];
        xf.replace(" xfId=\"0\"", "");
        newStyleXfs += xf;
        newCellStyles += "<cellStyle name=\"" + escapeText(s.name) + "\" xfId=\"" + QByteArray::number(styleXfCount) + '"';
        if (s.builtinId >= 0)
            newCellStyles += " builtinId=\"" + QByteArray::number(s.builtinId) + '"';
        newCellStyles += "/>";
        ++styleXfCount;
        ++cellStyleCount;
    }
    // Edit from the back so the earlier offsets stay valid.
    xml.insert(cellStylesEnd, newCellStyles);
    xml.replace(cellStyles, xml.indexOf('>', cellStyles) + 1 - cellStyles,
                "<cellStyles count=\"" + QByteArray::number(cellStyleCount) + "\">");
    const qsizetype styleXfsEnd2 = xml.indexOf("</cellStyleXfs>", styleXfs);
    xml.insert(styleXfsEnd2, newStyleXfs);
    xml.replace(styleXfs, xml.indexOf('>', styleXfs) + 1 - styleXfs,
                "<cellStyleXfs count=\"" + QByteArray::number(styleXfCount) + "\">");
    return xml;
}

QByteArray patchWorkbook(QByteArray xml, const CalcSettings& calc)
{
    if (!calc.iterate)
        return xml;
    const qsizetype at = xml.indexOf("<calcPr");
    if (at < 0)
        return xml;
    xml.insert(at + 7, " iterate=\"1\" iterateCount=\"" + QByteArray::number(calc.iterateCount) +
                           "\" iterateDelta=\"" + num(calc.iterateDelta) + '"');
    return xml;
}

// Line breaks inside document properties survive only as references.
QByteArray patchCoreProperties(QByteArray xml)
{
    return xml.replace("\r", "&#13;");
}

QByteArray patchAppProperties(QByteArray xml)
{
    xml = patchCoreProperties(std::move(xml));
    const QByteArray application = "<Application>Quantivo</Application>";
    replaceOrInsert(xml, "Application", application, {});
    if (!xml.contains(application))
        if (const qsizetype root = xml.indexOf("<Properties"); root >= 0 && xml.indexOf('>', root) > root)
            xml.insert(xml.indexOf('>', root) + 1, application);
    // The version of the program named before; ours is not in that scheme.
    replaceOrInsert(xml, "AppVersion", {}, {});
    return xml;
}

QString quotedSheetName(const QString& name)
{
    bool plain = !name.isEmpty() && !name[0].isDigit();
    for (QChar ch : name)
        if (!(ch.isLetterOrNumber() || ch == u'_' || ch == u'.'))
            plain = false;
    if (plain)
        return name;
    QString q = name;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QByteArray headerFooterXml(const PageSetup& ps)
{
    const bool even = ps.differentOddEven && (!ps.evenHeader.isEmpty() || !ps.evenFooter.isEmpty());
    const bool first = ps.differentFirst && (!ps.firstHeader.isEmpty() || !ps.firstFooter.isEmpty());
    if (ps.header.isEmpty() && ps.footer.isEmpty() && !even && !first)
        return {};
    QByteArray out = "<headerFooter";
    if (even)
        out += " differentOddEven=\"1\"";
    if (first)
        out += " differentFirst=\"1\"";
    out += ">";
    // The schema's order: odd, even, first; header before footer.
    const struct {
        const char* element;
        const QString& text;
        bool wanted;
    } parts[] = {{"oddHeader", ps.header, true},        {"oddFooter", ps.footer, true},
                 {"evenHeader", ps.evenHeader, even},   {"evenFooter", ps.evenFooter, even},
                 {"firstHeader", ps.firstHeader, first}, {"firstFooter", ps.firstFooter, first}};
    for (const auto& p : parts)
        if (p.wanted && !p.text.isEmpty())
            out += QByteArray("<") + p.element + ">" + escapeText(p.text) + "</" + p.element + ">";
    return out + "</headerFooter>";
}

QByteArray pageMarginsXml(const PageSetup& ps)
{
    return "<pageMargins left=\"" + num(ps.marginLeft) + "\" right=\"" + num(ps.marginRight) + "\" top=\"" +
           num(ps.marginTop) + "\" bottom=\"" + num(ps.marginBottom) + "\" header=\"" + num(ps.marginHeader) +
           "\" footer=\"" + num(ps.marginFooter) + "\"/>";
}

QByteArray applyPatch(const QByteArray& package, const PackagePatch& patch, QString* error)
{
    ZipReader zip;
    if (!zip.open(package, error))
        return {};
    std::map<QString, QByteArray> replaced;
    auto edit = [&](const QString& name, auto&& change) {
        QString readError;
        const auto data = zip.read(name, &readError);
        if (!data)
            return false;
        replaced[name] = change(*data);
        return true;
    };
    edit(QStringLiteral("xl/styles.xml"), [&](const QByteArray& x) { return patchStyles(x, patch.namedStyles); });
    edit(QStringLiteral("xl/workbook.xml"), [&](const QByteArray& x) { return patchWorkbook(x, patch.calc); });
    // libxlsxwriter writes the theme of Office 2007; the workbook's own
    // replaces it.
    const QString themePart = QStringLiteral("xl/theme/theme1.xml");
    if (zip.indexOf(themePart) >= 0)
        replaced[themePart] = xlsx::themePartXml(patch.theme);
    edit(QStringLiteral("docProps/core.xml"), patchCoreProperties);
    edit(QStringLiteral("docProps/app.xml"), patchAppProperties);
    int drawing = 0;
    for (size_t i = 0; i < patch.sheets.size(); ++i) {
        const SheetPatch& sp = patch.sheets[i];
        const QString sheetName = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1);
        if (!edit(sheetName, [&](const QByteArray& x) { return patchSheet(x, sp); })) {
            if (error)
                *error = QStringLiteral("parte ausente: %1").arg(sheetName);
            return {};
        }
        if (!sp.anchors.empty())
            edit(QStringLiteral("xl/drawings/drawing%1.xml").arg(++drawing),
                 [&](const QByteArray& x) { return patchDrawing(x, sp.anchors); });
    }
    for (size_t i = 0; i < patch.charts.size(); ++i)
        edit(QStringLiteral("xl/charts/chart%1.xml").arg(i + 1),
             [&](const QByteArray& x) { return patchChart(x, *patch.charts[i]); });
    return replaceZipMembers(package, replaced, error);
}

} // namespace sheet::xlsxpatch
