#pragma once
// Paints every page of a renderer onto a paged device (a PDF writer or a
// printer), each page on paper of its own size and orientation, the page's
// corner at the paper's corner. The device should have no margins of its own
// (a printer in full-page mode). Returns false, painting nothing, when there
// is no page or the device cannot be painted on.
#include "page_renderer.h"

class QPagedPaintDevice;

namespace sheet::render {

bool paintPages(const PageRenderer& renderer, QPagedPaintDevice& device);

} // namespace sheet::render
