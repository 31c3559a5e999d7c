#pragma once
// How a sheet is printed.
#include "cell_ref.h"
#include <QString>
#include <optional>

namespace sheet {

// The sheet's own defined name that carries PageSetup::repeatRowUntil in an
// XLSX file: the whole rows the print titles head ("$3:$420").
inline constexpr QLatin1String kPrintTitlesUntil{"Print_Titles_Until"};

struct PageSetup {
    int paperSize = 9;           // OOXML paper code; 9 = A4
    bool landscape = false;
    bool fitToPage = false;      // when set, fitWidth x fitHeight pages
    int fitWidth = 1;            // 0 = as many as needed
    int fitHeight = 1;           // 0 = as many as needed
    int scale = 100;             // percent, when not fitting
    // Margins in inches.
    double marginLeft = 0.7, marginRight = 0.7, marginTop = 0.75, marginBottom = 0.75;
    double marginHeader = 0.3, marginFooter = 0.3;
    bool printGridLines = false;
    bool centerHorizontally = false;
    bool centerVertically = false;
    bool overThenDown = false;   // page order; default down, then over
    std::optional<Range> printArea;
    // Rows repeated at the top of every page (zero-based, inclusive); -1 = none.
    int repeatRowFirst = -1;
    int repeatRowLast = -1;
    // The last row the repeated rows head (zero-based): a page whose own
    // rows all come after it prints without them, so headings never stand
    // over rows they do not belong to. -1: every page after them.
    int repeatRowUntil = -1;
    // Header and footer texts with their codes (&L &C &R &P &N &"font,style" &10 &Kxxxxxx ...).
    QString header;
    QString footer;
    // Other texts for the first page and for even pages, when asked for.
    bool differentFirst = false;
    bool differentOddEven = false;
    QString firstHeader, firstFooter;
    QString evenHeader, evenFooter;
    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

} // namespace sheet
