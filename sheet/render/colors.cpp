#include "colors.h"

namespace sheet::render {

QColor toQColor(const Workbook& wb, const Color& color, const QColor& automatic)
{
    Q_UNUSED(wb);
    switch (color.kind) {
    case Color::Kind::Auto: return automatic;
    case Color::Kind::Rgb: return QColor::fromRgb(color.rgb);
    case Color::Kind::Theme: return QColor::fromRgb(applyTint(defaultThemeRgb(color.theme), color.tint));
    }
    return automatic;
}

} // namespace sheet::render
