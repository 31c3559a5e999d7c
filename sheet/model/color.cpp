#include "color.h"
#include "theme.h"
#include <algorithm>
#include <cmath>

namespace sheet {

std::optional<uint32_t> indexedRgb(int index)
{
    static constexpr uint32_t palette[64] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF, 0xFF0000,
        0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080,
        0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080,
        0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99,
        0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699,
        0x969696, 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    if (index < 0 || index >= static_cast<int>(std::size(palette)))
        return std::nullopt;
    return palette[index];
}

namespace {
// RGB <-> HLS on the 0..1 scale, as the tint rule of SpreadsheetML defines it.
void rgbToHls(double r, double g, double b, double& h, double& l, double& s)
{
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    l = (mx + mn) / 2.0;
    if (mx == mn) {
        h = s = 0.0;
        return;
    }
    const double d = mx - mn;
    s = l > 0.5 ? d / (2.0 - mx - mn) : d / (mx + mn);
    if (mx == r)
        h = (g - b) / d + (g < b ? 6.0 : 0.0);
    else if (mx == g)
        h = (b - r) / d + 2.0;
    else
        h = (r - g) / d + 4.0;
    h /= 6.0;
}

double hueToRgb(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}
} // namespace

uint32_t applyTint(uint32_t rgb, double tint)
{
    if (tint == 0.0)
        return rgb & 0xFFFFFF;
    double h, l, s;
    rgbToHls(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, h, l, s);
    if (tint < 0)
        l = l * (1.0 + tint);
    else
        l = l * (1.0 - tint) + tint;
    double r, g, b;
    if (s == 0) {
        r = g = b = l;
    } else {
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        r = hueToRgb(p, q, h + 1.0 / 3);
        g = hueToRgb(p, q, h);
        b = hueToRgb(p, q, h - 1.0 / 3);
    }
    auto to8 = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return (to8(r) << 16) | (to8(g) << 8) | to8(b);
}

Color Color::fromTheme(int theme, double tint)
{
    static const Theme office = Theme::office();
    return Color{Kind::Theme, resolveThemeColor(office, theme, tint) & 0xFFFFFFu, theme, tint};
}

} // namespace sheet
