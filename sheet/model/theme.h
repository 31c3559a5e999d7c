#pragma once
// The workbook's theme: the twelve colours of its colour scheme and the
// Latin typefaces of its font scheme, and the one rule that turns a theme
// colour reference (index and tint) into a colour.
//
// Theme colour indexes are those of SpreadsheetML files and of the &K codes
// of page headers and footers: 0 lt1 (background 1), 1 dk1 (text 1), 2 lt2,
// 3 dk2, 4..9 accent1..6, 10 hlink, 11 folHlink. The first four are swapped
// against the order of the colour scheme itself (dk1, lt1, dk2, lt2, ...),
// as spreadsheet programs read them.
#include <QString>
#include <array>
#include <cstdint>

namespace sheet {

// A slot of the colour scheme, in the scheme's own order.
enum class ThemeSlot : uint8_t { Dk1, Lt1, Dk2, Lt2, Accent1, Accent2, Accent3, Accent4, Accent5, Accent6, Hlink,
                                 FolHlink };
inline constexpr int kThemeSlotCount = 12;

struct Theme {
    QString name = QStringLiteral("Office Theme");
    QString colorSchemeName = QStringLiteral("Office");
    // 0xRRGGBB by slot, in the order of ThemeSlot.
    std::array<uint32_t, kThemeSlotCount> colors{};
    QString fontSchemeName = QStringLiteral("Office");
    QString majorFont;  // headings
    QString minorFont;  // body text: the workbook's default font

    uint32_t color(ThemeSlot slot) const { return colors[static_cast<size_t>(slot)]; }
    void setColor(ThemeSlot slot, uint32_t rgb) { colors[static_cast<size_t>(slot)] = rgb & 0xFFFFFFu; }

    // The Office theme of the 2013 and later versions: accent 1 4472C4,
    // accent 4 FFC000, accent 6 70AD47, Calibri Light for headings and
    // Calibri for the body. Workbooks start with it.
    static Theme office();

    friend bool operator==(const Theme&, const Theme&) = default;
};

// The scheme slot a SpreadsheetML theme colour index names (0 lt1, 1 dk1,
// 2 lt2, 3 dk2, then in scheme order); -1 when the index is out of range.
int themeSlotOfIndex(int index);

// The colour of theme colour `index` with `tint` (-1 darkest .. 0 as is ..
// 1 lightest; the lightness moves in HLS, the hue and saturation stay) as
// 0xAARRGGBB with an opaque alpha. An index out of range gives opaque black.
uint32_t resolveThemeColor(const Theme& theme, int index, double tint = 0.0);

} // namespace sheet
