#pragma once
// Reads the charts of a drawing part (DrawingML) into the chart model.
#include "sheet/model/chart.h"
#include "package.h"
#include <vector>

namespace sheet::xlsx {

// The column charts anchored in a drawing; pictures and shapes are skipped.
// Throws ReadError on damage.
std::vector<Chart> readDrawingCharts(const Package& package, const QString& drawingPart);

Chart readChart(const QByteArray& xml, const QString& part);

} // namespace sheet::xlsx
