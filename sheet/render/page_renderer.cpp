#include "page_renderer.h"
#include "page_painter.h"
#include <QLocale>
#include <QPainter>

namespace sheet::render {

namespace {

numfmt::Separators regionalSeparators()
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint(), group = locale.groupSeparator();
    return {decimal.isEmpty() ? QChar(u',') : decimal.front(), group.isEmpty() ? QChar(u'.') : group.front()};
}

} // namespace

PageRenderer::PageRenderer() : separators_(regionalSeparators()) {}
PageRenderer::~PageRenderer() = default;

void PageRenderer::setWorkbook(const sheet::Workbook* workbook)
{
    painter_.reset();
    workbook_ = workbook;
    layout_ = workbook ? layoutWorkbook(*workbook) : Layout{};
    if (workbook)
        painter_ = std::make_unique<PagePainter>(*workbook, layout_, separators_);
    now_ = QDateTime::currentDateTime();
}

int PageRenderer::pageCount() const
{
    return static_cast<int>(layout_.pages.size());
}

QPageLayout PageRenderer::pageLayout(int page) const
{
    if (page < 0 || page >= pageCount())
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const Page& p = layout_.pages[static_cast<size_t>(page)];
    return QPageLayout(p.paper, p.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void PageRenderer::paintPage(QPainter& painter, int page) const
{
    if (!painter_ || page < 0 || page >= pageCount())
        return;
    const Page& p = layout_.pages[static_cast<size_t>(page)];
    HeaderFooterFields fields;
    fields.page = p.number;
    fields.pages = p.count;
    fields.sheetName = workbook_->sheet(p.sheet).name;
    fields.documentName = documentName_;
    fields.documentFolder = documentFolder_;
    fields.now = now_;
    painter_->paint(painter, p, fields);
}

void PageRenderer::setDocumentName(const QString& name, const QString& folder)
{
    documentName_ = name;
    documentFolder_ = folder;
}

void PageRenderer::setDateTime(const QDateTime& when)
{
    now_ = when;
}

} // namespace sheet::render
