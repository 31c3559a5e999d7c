#pragma once
// The report's pages as the previewer takes them: the very pages that the PDF
// export and the printer put on paper, so the three look the same.
#include "report/paginas.h"
#include "widgets/page_source.h"

#include <QRectF>

namespace app {

class Documento_Relatorio : public widgets::PageSource {
public:
    // `paginas` is not owned and may be null (no report yet: no pages).
    explicit Documento_Relatorio(const report::Paginas* paginas = nullptr)
        : paginas_(paginas)
    {
    }
    void setPaginas(const report::Paginas* paginas) { paginas_ = paginas; }
    const report::Paginas* paginas() const { return paginas_; }

    int pageCount() const override { return paginas_ ? paginas_->pageCount() : 0; }
    QSizeF pageSize(int page) const override { return paginas_->pageLayout(page).fullRect(QPageLayout::Point).size(); }
    void paintPage(QPainter& painter, int page) const override { paginas_->paintPage(painter, page); }

private:
    const report::Paginas* paginas_;
};

} // namespace app
