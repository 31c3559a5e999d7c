#pragma once
// Colours of the model as painters take them: RGB as stored, theme colours
// with their tint resolved, automatic colours as the caller says.
#include "sheet/model/color.h"
#include "sheet/model/workbook.h"
#include <QColor>

namespace sheet::render {

QColor toQColor(const Workbook& wb, const Color& color, const QColor& automatic);

} // namespace sheet::render
