#pragma once
// Paints one laid-out page onto a painter whose unit is one point, with the
// paper's top-left corner at the origin: header and footer, then the cells of
// each strip (fills, grid lines when the sheet prints them, borders, texts)
// and the charts over them, everything clipped to its strip. Text is drawn as
// text and shapes as shapes, so a PDF keeps them selectable and sharp.
//
// How cells print, as spreadsheet programs print them: a merged range shows
// its top-left cell across the whole range, and where a page break cuts it
// each page shows its part of the fill, the outline and the text placed in
// the whole range; borders on the edge of a page's cells print whole; conditional formats change fills
// and fonts; a text that does not fit runs on into empty neighbours (left
// aligned to the right, right aligned to the left, centred both ways) and is
// cut at the first one that is not empty; numbers never run on or wrap and
// show "###" in a cell they do not fit; wrapped text breaks at spaces (and inside
// words too long for a line) and is cut at the cell's edges. Justified text
// wraps and spreads each line but a paragraph's last over the cell's width,
// distributed text every line (a lone word centred) inside its indent on both
// sides; center-across text is centred over its cell and the empty
// center-across cells to its right; vertically justified or distributed lines
// spread from the cell's top to its bottom (one line stays at the top).
#include "fonts.h"
#include "header_footer.h"
#include "page_layout.h"
#include "sheet/numfmt/separators.h"
#include <memory>
#include <vector>

class QPainter;

namespace sheet::render {

class SheetPaintData;

class PagePainter {
public:
    // `wb` and `layout` must outlive the painter; numbers are written with
    // `separators`.
    PagePainter(const Workbook& wb, const Layout& layout, const numfmt::Separators& separators);
    ~PagePainter();

    void paint(QPainter& painter, const Page& page, const HeaderFooterFields& fields) const;

private:
    const SheetPaintData& sheetData(int geometry) const;

    const Workbook& wb_;
    const Layout& layout_;
    numfmt::Separators separators_;
    Fonts fonts_;
    mutable std::vector<std::unique_ptr<SheetPaintData>> sheets_;
};

} // namespace sheet::render
