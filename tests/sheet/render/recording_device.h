#pragma once
// A paint device that keeps the texts painted on it, each with where its
// baseline starts and the clip it was drawn in, in device units. At its 72 dpi
// a page painted with one painter unit a point comes back in points on the
// paper, so tests check where words go rather than compare pixels.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace sheet::testing {

struct DrawnText {
    QString text;
    QPointF at;                  // start of the baseline
    std::optional<QRectF> clip;  // the painter's clip, when there is one
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSizeF points = {595, 842}) : size_(points), engine_(this) {}

    std::vector<DrawnText> texts;

    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&engine_); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return qRound(size_.width());
        case PdmHeight: return qRound(size_.height());
        case PdmWidthMM: return qRound(size_.width() * 25.4 / 72);
        case PdmHeightMM: return qRound(size_.height() * 25.4 / 72);
        case PdmNumColors: return 0x7FFFFFFF;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(RecordingDevice* device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QTransform t = painter()->combinedTransform();
            std::optional<QRectF> clip;
            if (painter()->hasClipping())
                clip = t.mapRect(painter()->clipBoundingRect());
            device_->texts.push_back({item.text(), t.map(p), clip});
        }
        Type type() const override { return User; }

    private:
        RecordingDevice* device_;
    };

    QSizeF size_;
    Engine engine_;
};

} // namespace sheet::testing
