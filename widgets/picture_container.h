#pragma once
// A set of named pictures (drawn from SVG) that buttons and banners take by name.
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

namespace widgets {

class PictureContainer : public QObject {
    Q_OBJECT
public:
    explicit PictureContainer(QObject* parent = nullptr);

    // Registers a picture under `name` from an SVG file or resource path.
    void add(const QString& name, const QString& svgPath);
    bool contains(const QString& name) const;
    QStringList names() const;
    // The picture drawn at `size` device-independent pixels for the given pixel ratio.
    // A null pixmap when the name is unknown.
    QPixmap pixmap(const QString& name, const QSize& size, qreal devicePixelRatio = 1.0) const;

    // The program's two containers, filled from the compiled-in pictures:
    // menu and bottom-bar pictures (with their "_B" dark variants) ...
    static PictureContainer* menuPictures();
    // ... and the banner pictures ("Calcular", "Relatorio", "Confirmacao", "Alerta",
    // "Undo", "Checkbox", "Checkoff") plus the logo: "Logo" for light grounds,
    // "Logo_B" with a light wordmark for dark ones.
    static PictureContainer* bannerPictures();

private:
    QHash<QString, QString> paths_;
    mutable QHash<QString, QPixmap> cache_;
};

} // namespace widgets
