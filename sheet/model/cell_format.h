#pragma once
// Everything that decides how a cell looks: font, fill, borders, number
// format, alignment, wrapping and rotation.
#include "color.h"
#include <QString>

namespace sheet {

// Justify spreads every wrapped line but a paragraph's last over the cell's
// width, Distributed every line (with the indent on both sides); CenterAcross
// centres over the cell and the empty center-across cells to its right.
// Vertically, Justify and Distributed spread the lines over the height.
enum class HAlign : uint8_t { General, Left, Center, Right, Fill, Justify, CenterAcross, Distributed };
enum class VAlign : uint8_t { Bottom, Top, Center, Justify, Distributed };
enum class BorderStyle : uint8_t {
    None, Thin, Medium, Thick, Dashed, Dotted, Double, Hair,
    MediumDashed, DashDot, MediumDashDot, DashDotDot, MediumDashDotDot, SlantDashDot
};

// The pattern of a cell fill: the pattern drawn in the fill colour over the
// background colour (Solid: the fill colour alone).
enum class FillPattern : uint8_t {
    None, Solid, DarkGray, MediumGray, LightGray, Gray125, Gray0625,
    DarkHorizontal, DarkVertical, DarkDown, DarkUp, DarkGrid, DarkTrellis,
    LightHorizontal, LightVertical, LightDown, LightUp, LightGrid, LightTrellis
};

struct Border {
    BorderStyle style = BorderStyle::None;
    Color color;
    friend bool operator==(const Border&, const Border&) = default;
};

struct Font {
    QString name = QStringLiteral("Calibri");
    double size = 11.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color;  // Auto = the theme's dark text colour
    friend bool operator==(const Font&, const Font&) = default;
};

struct CellFormat {
    Font font;
    Color fill;  // fill colour (the pattern's foreground); Auto = no fill
    FillPattern fillPattern = FillPattern::Solid;
    Color fillBackground;  // behind a pattern other than Solid
    Border left, right, top, bottom;
    QString numberFormat = QStringLiteral("General");
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;
    int indent = 0;  // levels of indentation of left, right or distributed text
    // OOXML textRotation: 0..90 counter-clockwise, 91..180 clockwise
    // (180 = text turned downwards), 255 = stacked.
    int rotation = 0;
    friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

// A named cell style such as the built-in "Currency" (builtinId 4) or
// "Percent" (builtinId 5); `name` is the name stored in the file, which may be
// a local name ("Moeda", "Porcentagem").
struct NamedStyle {
    QString name;
    int builtinId = -1;
    CellFormat format;
    friend bool operator==(const NamedStyle&, const NamedStyle&) = default;
};

} // namespace sheet
