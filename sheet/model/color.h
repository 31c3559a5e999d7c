#pragma once
// A colour as a spreadsheet stores it: automatic, an RGB value, or a theme
// colour with a tint. Theme colours carry the RGB they resolve to in the
// workbook's theme (theme.h; the Office theme until a reader resolves them
// against a file's own), so code that only needs pixels reads `rgb`.
#include <cstdint>
#include <optional>

namespace sheet {

struct Color {
    enum class Kind : uint8_t { Auto, Rgb, Theme };
    Kind kind = Kind::Auto;
    uint32_t rgb = 0;   // 0xRRGGBB; meaningful for Rgb and Theme
    int theme = -1;     // theme index (0 lt1/bg1, 1 dk1/tx1, 2 lt2, 3 dk2, 4..9 accent1..6, 10 hlink, 11 folHlink)
    double tint = 0.0;  // -1 .. 1

    static Color fromRgb(uint32_t rgb) { return Color{Kind::Rgb, rgb & 0xFFFFFFu, -1, 0.0}; }
    // A theme colour with a tint; rgb is resolved in the Office theme.
    static Color fromTheme(int theme, double tint = 0.0);
    bool isAuto() const { return kind == Kind::Auto; }
    friend bool operator==(const Color&, const Color&) = default;
};

// RGB of the legacy indexed palette (0..63; 8..63 are also the [Color1] ..
// [Color56] of number formats); nothing outside it.
std::optional<uint32_t> indexedRgb(int index);
// Applies an OOXML tint (HSL luminance shift) to an RGB value.
uint32_t applyTint(uint32_t rgb, double tint);

} // namespace sheet
