#include "colors.h"
#include "sheet/model/theme.h"

namespace sheet::render {

QColor toQColor(const Workbook& wb, const Color& color, const QColor& automatic)
{
    switch (color.kind) {
    case Color::Kind::Auto: return automatic;
    case Color::Kind::Rgb: return QColor::fromRgb(color.rgb);
    case Color::Kind::Theme: return QColor::fromRgb(resolveThemeColor(wb.theme, color.theme, color.tint));
    }
    return automatic;
}

} // namespace sheet::render
