/*
 * Copies the named functions out of a toolkit table, which must not be null, and draws dividers
 * through such a copy.
 */
#include "support/draw_table.h"

namespace tallymarker {

DrawTable copyDrawTable(const DrawFuncs *table) {
  return DrawTable{table->putPixelRGB,
                   table->strokeLine,
                   table->fillBoxRGB,
                   table->measureText,
                   table->writeText,
                   table->screenMetrics,
                   table};
}

void drawDivider(PanelId panel, const DrawTable &table, int32_t x, int32_t y, int32_t width,
                 int32_t thickness) {
  int32_t strip = thickness / 3;
  if (strip < 1) strip = 1;
  // The strips start one row apart, so each fill covers part of the one before: at thickness 9
  // they are 3 high, and mostly one grey row, one black and three light remain.
  table.fillBoxRGB(panel, 100, 100, 100, x + 1, y - 1, width - 2, strip);
  table.fillBoxRGB(panel, 0, 0, 0, x, y, width, strip);
  table.fillBoxRGB(panel, 200, 200, 200, x + 1, y + 1, width - 2, strip);
}

}  // namespace tallymarker
