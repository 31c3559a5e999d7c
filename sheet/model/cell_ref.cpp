#include "cell_ref.h"

namespace sheet {

QString columnName(int col)
{
    QString name;
    int n = col + 1;
    while (n > 0) {
        const int rem = (n - 1) % 26;
        name.prepend(QChar('A' + rem));
        n = (n - 1) / 26;
    }
    return name;
}

QString cellName(int row, int col)
{
    return columnName(col) + QString::number(row + 1);
}

QString rangeName(const Range& range)
{
    const QString first = cellName(range.row1, range.col1);
    if (range.row1 == range.row2 && range.col1 == range.col2)
        return first;
    return first + QLatin1Char(':') + cellName(range.row2, range.col2);
}

std::optional<CellRef> parseCellName(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'$')
        ++i;
    long long col = 0;
    const qsizetype colStart = i;
    while (i < text.size() && text[i].toUpper() >= u'A' && text[i].toUpper() <= u'Z') {
        col = col * 26 + (text[i].toUpper().unicode() - 'A' + 1);
        if (col > 16384)
            return std::nullopt;
        ++i;
    }
    if (i == colStart)
        return std::nullopt;
    if (i < text.size() && text[i] == u'$')
        ++i;
    long long row = 0;
    const qsizetype rowStart = i;
    while (i < text.size() && text[i].isDigit()) {
        row = row * 10 + text[i].digitValue();
        if (row > 1048576)
            return std::nullopt;
        ++i;
    }
    if (i == rowStart || i != text.size() || row == 0)
        return std::nullopt;
    return CellRef{static_cast<int>(row - 1), static_cast<int>(col - 1)};
}

std::optional<Range> parseRangeName(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        const auto c = parseCellName(text);
        if (!c)
            return std::nullopt;
        return Range{c->row, c->col, c->row, c->col};
    }
    const auto a = parseCellName(text.left(colon));
    const auto b = parseCellName(text.mid(colon + 1));
    if (!a || !b)
        return std::nullopt;
    return Range{std::min(a->row, b->row), std::min(a->col, b->col), std::max(a->row, b->row),
                 std::max(a->col, b->col)};
}

} // namespace sheet
