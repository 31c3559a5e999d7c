#pragma once
// Page header and footer texts as spreadsheet files store them ("&L", "&C",
// "&R" sections with field and format codes), parsed into three sections of
// lines of styled runs with the fields filled in.
//
// Codes: && a literal "&"; &P page number (&P+n, &P-n shifted), &N number of
// pages, &D date, &T time, &F document name, &A sheet name, &Z document
// folder; &B &I &U &E &S bold, italic, underline, double underline and
// strike-through (each switches on and off), &X &Y superscript and
// subscript; &"Font,Style" the font ("-" keeps the family); &nn the size in
// points; &Krrggbb an RGB colour, &KttSnnn theme colour tt with tint S nnn
// percent (&K08-023: theme colour 8 darkened 23 %). A line break starts a new
// line of the section. Each section starts in the default font. Unknown codes
// are dropped; nothing in the text can make the parser loop or fail.
#include "sheet/model/color.h"
#include <QDateTime>
#include <QString>
#include <vector>

namespace sheet::render {

struct HeaderFooterFields {
    int page = 1;
    int pages = 1;
    QString sheetName;
    QString documentName;
    QString documentFolder;
    QDateTime now;
};

struct TextRun {
    QString text;
    QString family;  // empty: the default font
    double size = 11.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool doubleUnderline = false;
    bool strikeOut = false;
    bool superscript = false;
    bool subscript = false;
    Color color;  // Auto: black
    bool operator==(const TextRun&) const = default;
};

struct TextLine {
    std::vector<TextRun> runs;
    bool operator==(const TextLine&) const = default;
};

struct HeaderFooterSection {
    std::vector<TextLine> lines;
    bool isEmpty() const;
};

struct HeaderFooter {
    HeaderFooterSection left, center, right;
    bool isEmpty() const { return left.isEmpty() && center.isEmpty() && right.isEmpty(); }
};

HeaderFooter parseHeaderFooter(const QString& codes, const HeaderFooterFields& fields);

} // namespace sheet::render
