#pragma once
// Fonts for painting and for measuring text.
//
// Measuring works in points on the fonts' design metrics (no hinting, no
// device), so a text wraps, overflows and fits its cell the same way on the
// screen, in a PDF and on paper. Painting gets a Qt font sized for a painter
// whose unit is one point, whatever the resolution of its device.
//
// A family that is not installed is drawn with a metric-compatible one when
// there is such (Calibri with Carlito, Cambria with Caladea, Arial with
// Liberation Sans ...), so layouts keep their measures.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>

class QPaintDevice;

namespace sheet::render {

struct FontSpec {
    QString family = QStringLiteral("Calibri");
    double size = 11.0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// The installed family that draws `family`.
QString drawnFamily(const QString& family);

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // A font that draws `spec` at its size on a painter of `device` whose unit
    // is one point (kept: painting asks for the same few fonts again and again).
    const QFont& paintFont(const FontSpec& spec, const QPaintDevice* device) const;

    // Measures in points.
    double width(const FontSpec& spec, QStringView text) const;
    double ascent(const FontSpec& spec) const;
    double descent(const FontSpec& spec) const;
    double lineHeight(const FontSpec& spec) const { return ascent(spec) + descent(spec); }

private:
    struct Face;
    Face& face(const FontSpec& spec) const;
    mutable std::unordered_map<QString, std::unique_ptr<Face>> faces_;
    struct LastFace {
        QString family;
        bool bold, italic;
        Face* face;
    };
    mutable std::optional<LastFace> last_;
    struct LastPaintFont {
        FontSpec spec;
        int dpi;
        const QFont* font;
    };
    mutable std::optional<LastPaintFont> lastPaint_;
    mutable std::unordered_map<QString, QFont> paintFonts_;
};

} // namespace sheet::render
