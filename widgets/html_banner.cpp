#include "widgets/html_banner.h"

#include "widgets/picture_container.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

namespace widgets {

namespace {

// Picture links should look like pictures, not like blue underlined text.
const char* const kStyleSheet = "a { text-decoration: none; color: #FFFFFF; }";

template <typename F>
void forEachFragment(const QTextDocument* document, F&& f)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid())
                f(block, it.fragment());
}

} // namespace

HtmlBanner::HtmlBanner(PictureContainer* pictures, QWidget* parent)
    : QWidget(parent)
    , pictures_(pictures)
    , document_(new QTextDocument(this))
{
    setMouseTracking(true);
    setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    document_->setDocumentMargin(2);
    document_->setDefaultStyleSheet(QString::fromLatin1(kStyleSheet));
    document_->setDefaultFont(font());
}

HtmlBanner::~HtmlBanner() = default;

void HtmlBanner::setHtml(const QString& html)
{
    html_ = html;
    readHtml();
}

void HtmlBanner::setBold(bool bold)
{
    if (bold_ == bold)
        return;
    bold_ = bold;
    applyFont();
}

bool HtmlBanner::isBold() const
{
    return bold_;
}

void HtmlBanner::applyFont()
{
    QFont f = font();
    f.setBold(bold_);
    document_->setDefaultFont(f);
    // Re-read the text so every run picks up the new default weight.
    readHtml();
}

void HtmlBanner::readHtml()
{
    document_->setHtml(html_);
    // Pictures stand in the middle of their line rather than on its baseline,
    // so the words beside a 40-pixel picture read level with its centre.
    QList<QPair<int, int>> images;
    forEachFragment(document_, [&](const QTextBlock&, const QTextFragment& fragment) {
        if (fragment.charFormat().isImageFormat())
            images.append({fragment.position(), fragment.length()});
    });
    QTextCharFormat middle;
    middle.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    for (const auto& [position, length] : images) {
        QTextCursor cursor(document_);
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(middle);
    }
    loadPictures();
    relayout();
    updateGeometry();  // a new text or font may need another height
}

void HtmlBanner::loadPictures()
{
    if (!pictures_)
        return;
    // Each <IMG> names a picture and the size to show it at; the document keeps
    // one pixmap per name, drawn for this screen's pixel ratio.
    QHash<QString, QSize> sizes;
    forEachFragment(document_, [&](const QTextBlock&, const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        if (!format.isImageFormat())
            return;
        const QTextImageFormat image = format.toImageFormat();
        const QSize size(qMax(1, qRound(image.width() > 0 ? image.width() : 40)),
                         qMax(1, qRound(image.height() > 0 ? image.height() : 40)));
        QSize& known = sizes[image.name()];
        known = known.expandedTo(size);
    });
    const qreal ratio = devicePixelRatioF();
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        const QPixmap picture = pictures_->pixmap(it.key(), it.value(), ratio);
        if (!picture.isNull())
            document_->addResource(QTextDocument::ImageResource, QUrl(it.key()), picture);
    }
    loadedRatio_ = ratio;
}

QStringList HtmlBanner::anchors() const
{
    QStringList out;
    forEachFragment(document_, [&](const QTextBlock&, const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        if (format.isAnchor() && !format.anchorHref().isEmpty() && !out.contains(format.anchorHref()))
            out << format.anchorHref();
    });
    return out;
}

QRect HtmlBanner::anchorRect(const QString& href) const
{
    QRectF found;
    const QPointF offset = documentOffset();
    forEachFragment(document_, [&](const QTextBlock& block, const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        if (!format.isAnchor() || format.anchorHref() != href)
            return;
        const QTextLayout* layout = block.layout();
        if (!layout)
            return;
        const int start = fragment.position() - block.position();
        const int end = start + fragment.length();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int from = qMax(start, line.textStart());
            const int to = qMin(end, line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const qreal x1 = line.cursorToX(from);
            const qreal x2 = line.cursorToX(to);
            const QRectF piece(QPointF(qMin(x1, x2), line.y()), QPointF(qMax(x1, x2), line.y() + line.height()));
            found |= piece.translated(layout->position() + offset);
        }
    });
    return found.toAlignedRect();
}

QSize HtmlBanner::sizeHint() const
{
    const int width = qMax(100, qCeil(document_->idealWidth()));
    return {width, heightForWidth(width)};
}

int HtmlBanner::heightForWidth(int width) const
{
    const qreal saved = document_->textWidth();
    document_->setTextWidth(width);
    const int height = qCeil(document_->size().height());
    document_->setTextWidth(saved);
    return height;
}

QPointF HtmlBanner::documentOffset() const
{
    // Short texts sit in the middle of a taller banner strip.
    const qreal spare = height() - document_->size().height();
    return {0.0, spare > 0 ? spare / 2.0 : 0.0};
}

void HtmlBanner::paintEvent(QPaintEvent*)
{
    if (!qFuzzyCompare(loadedRatio_, devicePixelRatioF()))
        loadPictures();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(documentOffset());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // Text without a colour of its own takes the widget's foreground.
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    document_->documentLayout()->draw(&painter, context);
}

QString HtmlBanner::anchorAt(const QPointF& pos) const
{
    return document_->documentLayout()->anchorAt(pos - documentOffset());
}

void HtmlBanner::mouseMoveEvent(QMouseEvent* event)
{
    if (anchorAt(event->position()).isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

void HtmlBanner::mousePressEvent(QMouseEvent* event)
{
    pressedAnchor_ = event->button() == Qt::LeftButton ? anchorAt(event->position()) : QString();
    QWidget::mousePressEvent(event);
}

void HtmlBanner::mouseReleaseEvent(QMouseEvent* event)
{
    const QString pressed = std::exchange(pressedAnchor_, QString());
    // A click counts only when it is released over the link it began on.
    if (event->button() == Qt::LeftButton && !pressed.isEmpty() && anchorAt(event->position()) == pressed)
        emit anchorClicked(pressed);
    QWidget::mouseReleaseEvent(event);
}

void HtmlBanner::resizeEvent(QResizeEvent* event)
{
    relayout();
    QWidget::resizeEvent(event);
}

void HtmlBanner::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        applyFont();
    QWidget::changeEvent(event);
}

void HtmlBanner::relayout()
{
    document_->setTextWidth(width());
    update();
}

} // namespace widgets
