#pragma once
// The pages of a laid-out report as the PDF writer and the printer take them:
// each page's sheet of paper and a way to paint it. The same pages feed the
// preview, so the report looks the same on screen, in the PDF and on paper.
#include "sheet/render/paged_output.h"

namespace report {

using Paginas = sheet::render::PagedDocument;

} // namespace report
