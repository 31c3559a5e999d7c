#pragma once
// The theme part of the package (xl/theme/theme1.xml): written from the
// model's theme and read back into it.
#include "sheet/model/theme.h"
#include <QByteArray>
#include <QString>

namespace sheet::xlsx {

// The whole part: the colour scheme and the font scheme of `theme`, and the
// format scheme (fills, lines, effects) of the Office theme.
QByteArray themePartXml(const Theme& theme);

// The colours and Latin typefaces of a theme part. What the part leaves out
// keeps the Office theme's value. Throws ReadError on malformed XML.
Theme readThemePart(const QByteArray& xml, const QString& part);

} // namespace sheet::xlsx
