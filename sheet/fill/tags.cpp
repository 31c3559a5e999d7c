/*
 * Cuts a text into literal pieces and tags in a single left-to-right scan. Each "<#" is paired
 * with the next ">", and neighbouring literals are merged, so the text for a record is written by
 * joining pieces.
 */
#include "tags.h"

namespace sheet::fill {

TagText parseTags(const QString& text, const TableScope* scope)
{
    TagText out;
    auto literal = [&](QStringView s) {
        if (s.isEmpty())
            return;
        // Merging keeps a literal whole across non-tags: "a<#>b" has no name, so it becomes the
        // one literal "a<#>b" rather than three pieces.
        if (!out.pieces.empty() && out.pieces.back().kind == Piece::Literal)
            out.pieces.back().text += s;
        else
            out.pieces.push_back({Piece::Literal, s.toString()});
    };
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1String("<#"), pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open + 2);
        if (open < 0 || close < 0) {
            literal(QStringView(text).mid(pos));
            break;
        }
        const QStringView name = QStringView(text).mid(open + 2, close - open - 2);
        if (name.isEmpty() || name.contains(u'<')) {
            // Not a tag: keep "<#" and go on after it.
            literal(QStringView(text).mid(pos, open + 2 - pos));
            pos = open + 2;
            continue;
        }
        literal(QStringView(text).mid(pos, open - pos));
        const QString upper = name.trimmed().toString().toUpper();
        const qsizetype dot = upper.indexOf(QLatin1Char('.'));
        // Only a prefix naming the scope's table makes a field tag, and a field the table lacks
        // gets index -1. "<#X.Y>" outside a band over X stays a value tag named "X.Y".
        if (scope && dot > 0 && upper.left(dot) == scope->name)
            out.pieces.push_back({Piece::FieldTag, QStringView(text).mid(open, close - open + 1).toString(),
                                  static_cast<int>(scope->fields.indexOf(upper.mid(dot + 1)))});
        else
            out.pieces.push_back({Piece::ValueTag, upper});
        pos = close + 1;
    }
    return out;
}

} // namespace sheet::fill
