#pragma once
// Shows a short HTML text with inline pictures taken by name
// (<IMG src="Calcular">) from a PictureContainer. A click on a link emits
// anchorClicked with its href; the banner never opens a link itself.
#include <QWidget>

class QTextDocument;

namespace widgets {

class PictureContainer;

class HtmlBanner : public QWidget {
    Q_OBJECT
public:
    explicit HtmlBanner(PictureContainer* pictures, QWidget* parent = nullptr);
    ~HtmlBanner() override;

    void setHtml(const QString& html);
    QString html() const { return html_; }
    void setBold(bool bold);
    bool isBold() const;
    // The hrefs of the links in the current text, in order, and where each sits
    // (in widget coordinates), so a test can click one.
    QStringList anchors() const;
    QRect anchorRect(const QString& href) const;

    // The document drawn, with the pictures loaded as its image resources.
    const QTextDocument* document() const { return document_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void anchorClicked(const QString& href);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString anchorAt(const QPointF& pos) const;
    void relayout();
    void loadPictures();
    void applyFont();
    void readHtml();
    QPointF documentOffset() const;

    PictureContainer* pictures_;
    QString html_;
    QTextDocument* document_;
    QString pressedAnchor_;
    bool bold_ = false;
    qreal loadedRatio_ = 1.0;
};

} // namespace widgets
