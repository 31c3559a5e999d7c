#pragma once
// Lays a rich-text document out on A4 pages and writes them as PDF, with a
// running head (the manual's title and the chapter) and the page number at
// the foot. The document is laid out in CSS pixels, 96 to the inch, and
// painted scaled to the PDF's resolution, so its sizes do not depend on the
// screen the build runs on.
#include <QSizeF>
#include <QString>
#include <vector>

class QIODevice;
class QTextDocument;

namespace manual {

// Millimetres in the document's pixels.
double mm(double milimetros);

// The area of a page the text takes, in the document's pixels.
QSizeF Area_Texto();

// The first-level headings (chapters) of the document and the page, from 1,
// each starts on, as the document is laid out on the pages.
struct Capitulo {
    QString titulo;
    int pagina = 0;
};
std::vector<Capitulo> Capitulos(QTextDocument& doc);

// Writes the pages to `saida`; `titulo` goes into the PDF's properties and
// the running head.
void Grava_Pdf(QTextDocument& doc, const QString& titulo, QIODevice& saida);

} // namespace manual
