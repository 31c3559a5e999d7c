#pragma once
// The report's pages as the page renderer lays them out, in the two forms
// that use them: the previewer's page source and the pages the PDF export and
// the printer put on paper. Both are the same renderer's pages, so the report
// looks the same on screen, in the PDF and on paper.
#include "report/paginas.h"
#include "sheet/render/page_renderer.h"
#include "widgets/page_source.h"

#include <QRectF>

namespace app {

class Documento_Relatorio : public widgets::PageSource, public report::Paginas {
public:
    // `renderer` is not owned and must outlive this.
    explicit Documento_Relatorio(const sheet::render::PageRenderer& renderer)
        : renderer_(renderer)
    {
    }

    int pageCount() const override { return renderer_.pageCount(); }
    QSizeF pageSize(int page) const override { return renderer_.pageLayout(page).fullRect(QPageLayout::Point).size(); }
    QPageLayout pageLayout(int page) const override { return renderer_.pageLayout(page); }
    void paintPage(QPainter& painter, int page) const override { renderer_.paintPage(painter, page); }

private:
    const sheet::render::PageRenderer& renderer_;
};

} // namespace app
