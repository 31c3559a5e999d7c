#include "theme.h"
#include "color.h"
#include <algorithm>
#include <cmath>

namespace sheet {

Theme Theme::office()
{
    Theme t;
    t.colors = {0x000000, 0xFFFFFF, 0x44546A, 0xE7E6E6, 0x4472C4, 0xED7D31,
                0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47, 0x0563C1, 0x954F72};
    t.majorFont = QStringLiteral("Calibri Light");
    t.minorFont = QStringLiteral("Calibri");
    return t;
}

int themeSlotOfIndex(int index)
{
    if (index < 0 || index >= kThemeSlotCount)
        return -1;
    // lt1/dk1 and lt2/dk2 trade places; the rest keep the scheme's order.
    return index < 4 ? index ^ 1 : index;
}

uint32_t resolveThemeColor(const Theme& theme, int index, double tint)
{
    const int slot = themeSlotOfIndex(index);
    if (slot < 0)
        return 0xFF000000u;
    tint = std::isnan(tint) ? 0.0 : std::clamp(tint, -1.0, 1.0);
    const uint32_t rgb = applyTint(theme.colors[static_cast<size_t>(slot)], tint);
    return 0xFF000000u | rgb;
}

} // namespace sheet
