#include "units.h"
#include <cmath>

namespace sheet {

int columnWidthPixels(double width)
{
    if (!(width > 0))
        return 0;
    // trunc(128/7) is the padding a spreadsheet program adds, in 1/256 of a
    // character; the width is kept in 1/256 of a character before scaling.
    return static_cast<int>(std::trunc((256.0 * width + std::trunc(128.0 / kMaxDigitWidthPixels)) / 256.0 *
                                       kMaxDigitWidthPixels));
}

double columnWidthPoints(double width)
{
    return width > 0 ? width * kMaxDigitWidthMillimetres / 25.4 * kPointsPerInch : 0.0;
}

double columnWidthFromShown(double shown)
{
    if (!(shown > 0))
        return 0;
    const double pixels = shown < 1 ? std::round(shown * (kMaxDigitWidthPixels + 5))
                                    : std::round(shown * kMaxDigitWidthPixels) + 5;
    return std::trunc(pixels / kMaxDigitWidthPixels * 256.0) / 256.0;
}

double columnShownWidth(int pixels)
{
    if (pixels <= 0)
        return 0;
    // Up to 12 px (one digit plus the padding) the shown width grows in
    // twelfths; beyond, one character per digit width after the padding.
    return pixels >= 12 ? (pixels - 5) / kMaxDigitWidthPixels : pixels / (kMaxDigitWidthPixels + 5);
}

int rowHeightPixels(double points)
{
    return points > 0 ? static_cast<int>(std::lround(pointsToPixels(points))) : 0;
}

} // namespace sheet
