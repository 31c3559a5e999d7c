/*
 * Registers SVG pictures by name and renders them on demand into pixmaps, cached by name, size and
 * pixel ratio. add records a path and drops that name's cached renderings; pixmap consults the
 * cache before rendering. The two shared containers are created on first use, parented to the
 * application object, and filled once.
 */
#include "widgets/picture_container.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QtMath>

// The pictures are compiled into this static library; the call keeps the
// linker from dropping them.
static void initIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace widgets {

namespace {

// Each menu name is registered twice, as itself and with "_B" appended, each from the resource of
// the same name.
const char* const kMenuNames[] = {
    "Financiamento", "Financiamento_SAC", "Investimento", "Definicoes", "Manual", "Informacoes",
    "btBack", "btSalvar", "btLer", "btLimpar", "btAnalisar", "btToFit", "btToWidth", "bt100",
    "btZoomIn", "btZoomOut", "btPDF", "btXLS", "btPrint", "btUndo", "btConfirmar", "btAnalise",
    "Comparar", "btCSV",
};

const char* const kBannerNames[] = {
    "Calcular", "Relatorio", "Confirmacao", "Alerta", "Undo", "Checkbox", "Checkoff", "Logo", "Logo_B",
};

// For example, "btPDF" gives ":/icons/btPDF.svg".
QString iconPath(const QString& name)
{
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

// The two program-wide containers live as long as the application object, so
// their pixmaps are released while the GUI still exists.
PictureContainer* sharedContainer(QPointer<PictureContainer>& slot, void (*fill)(PictureContainer*))
{
    // The QPointer turns null once the container is deleted, so a later call creates and fills a
    // new one.
    if (!slot) {
        initIconResources();
        slot = new PictureContainer(QCoreApplication::instance());
        fill(slot);
    }
    return slot;
}

} // namespace

PictureContainer::PictureContainer(QObject* parent)
    : QObject(parent)
{
}

void PictureContainer::add(const QString& name, const QString& svgPath)
{
    paths_.insert(name, svgPath);
    // Cache keys begin with the name followed by '|', so section 0 is the name, and renderings of
    // the replaced path are dropped.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it.key().section(u'|', 0, 0) == name)
            it = cache_.erase(it);
        else
            ++it;
    }
}

bool PictureContainer::contains(const QString& name) const
{
    return paths_.contains(name);
}

QStringList PictureContainer::names() const
{
    QStringList out = paths_.keys();
    out.sort();
    return out;
}

QPixmap PictureContainer::pixmap(const QString& name, const QSize& size, qreal devicePixelRatio) const
{
    const auto path = paths_.constFind(name);
    if (path == paths_.cend() || size.isEmpty())
        return {};
    // A zero or negative ratio is treated as 1.
    if (devicePixelRatio <= 0)
        devicePixelRatio = 1.0;
    // For example, "Logo" at 32x16 and ratio 2 gives the key "Logo|32|16|2".
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(name).arg(size.width()).arg(size.height()).arg(devicePixelRatio);
    if (const auto cached = cache_.constFind(key); cached != cache_.cend())
        return *cached;

    QSvgRenderer renderer(*path);
    // A failed load is not cached, so every call for that picture tries the file again.
    if (!renderer.isValid())
        return {};
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    // Partial pixels round up: 20x10 at ratio 1.5 gives 30x15, and 15x15 at 1.25 gives 19x19.
    const QSize pixels(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    // With the ratio set, the pixmap reports the logical size that was asked for.
    result.setDevicePixelRatio(devicePixelRatio);
    cache_.insert(key, result);
    return result;
}

PictureContainer* PictureContainer::menuPictures()
{
    static QPointer<PictureContainer> container;
    return sharedContainer(container, [](PictureContainer* c) {
        for (const char* name : kMenuNames) {
            const QString light = QString::fromLatin1(name);
            c->add(light, iconPath(light));
            c->add(light + QStringLiteral("_B"), iconPath(light + QStringLiteral("_B")));
        }
    });
}

PictureContainer* PictureContainer::bannerPictures()
{
    static QPointer<PictureContainer> container;
    return sharedContainer(container, [](PictureContainer* c) {
        for (const char* name : kBannerNames)
            c->add(QString::fromLatin1(name), iconPath(QString::fromLatin1(name)));
    });
}

} // namespace widgets
