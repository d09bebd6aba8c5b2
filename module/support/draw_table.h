// A by-value copy of the toolkit's drawing table, and the divider line that
// the marker panel and the About panel draw with it.
#pragma once

#include <cstdint>

#include "panel_services.h"

namespace tallymarker {

struct DrawTable {
  decltype(DrawFuncs::putPixelRGB) putPixelRGB;
  decltype(DrawFuncs::strokeLine) strokeLine;
  decltype(DrawFuncs::fillBoxRGB) fillBoxRGB;
  decltype(DrawFuncs::measureText) measureText;
  decltype(DrawFuncs::writeText) writeText;
  decltype(DrawFuncs::screenMetrics) screenMetrics;
  const DrawFuncs *source;
};

DrawTable copyDrawTable(const DrawFuncs *table);

// Three strips: grey above, black at y, light below; s = thickness / 3, at least 1.
void drawDivider(PanelId panel, const DrawTable &table, int32_t x, int32_t y, int32_t width,
                 int32_t thickness);

}  // namespace tallymarker
