#pragma once
// The tags of the report filler, read out of a text once: "<#NAME>" names a
// value, "<#TABLE.Field>" a field of the current record of a band over
// TABLE. The text becomes literal pieces and tags, so that writing it for
// every record only joins pieces.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace sheet::fill {

struct Piece {
    enum Kind : uint8_t { Literal, ValueTag, FieldTag } kind = Literal;
    QString text;    // the literal, the upper-case value name, or the tag as written
    int field = -1;  // FieldTag: index into the band table's fields
};

struct TagText {
    std::vector<Piece> pieces;
    bool wholeTag() const { return pieces.size() == 1 && pieces.front().kind != Piece::Literal; }
};

// The band table a text is read against: its upper-case name and fields.
struct TableScope {
    QString name;
    QStringList fields;  // upper case
};

inline bool hasTag(const QString& text)
{
    return text.contains(QLatin1String("<#"));
}

// Cuts `text` into pieces. Names compare without regard to case; a tag of
// `scope`'s table whose field the table lacks keeps field -1. "<#" without a
// closing ">", or with another "<" before it, is literal text.
TagText parseTags(const QString& text, const TableScope* scope);

} // namespace sheet::fill
