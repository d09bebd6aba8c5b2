/*
 * Draws the panel's decorations: a divider below the button row while Modify is on, and a grip in
 * the bottom right corner. Sizes are read anew on each call, so the drawing follows a resize.
 */
#include "support/draw_table.h"
#include "panel/panel_state.h"

namespace tallymarker {

namespace {

void drawGrip(PanelId panel, const DrawTable &table, int32_t width, int32_t height) {
  struct GripLine {
    int32_t colour;
    int32_t inset;
  };
  constexpr GripLine lines[] = {
      {PALETTE_SHADOW, 18},   {PALETTE_SHADOW, 14},    {PALETTE_SHADOW, 10},
      {PALETTE_SHADOW, 6},    {PALETTE_HIGHLIGHT, 17}, {PALETTE_HIGHLIGHT, 13},
      {PALETTE_HIGHLIGHT, 9}, {PALETTE_HIGHLIGHT, 5},
  };
  for (const GripLine &line : lines) {
    // Runs from the bottom edge up to the right edge: in a panel 300 by 200, an inset of 18 gives
    // (282, 198) to (298, 182).
    table.strokeLine(panel, line.colour, width - line.inset, height - 2, width - 2,
                     height - line.inset);
  }
}

}  // namespace

void panelDraw(PanelId, void *, int32_t) {
  const PanelState *state = activePanelState;
  if (!state || !state->panel) return;
  const DrawTable table = copyDrawTable(state->panelServices->drawFuncs);
  const int32_t height = getPanelInt(*state, PANEL_ATTR_HEIGHT);
  const int32_t width = getPanelInt(*state, PANEL_ATTR_WIDTH);
  if (getControlInt(state->modifyControl) == 1) {
    const int32_t y = getControlAttrInt(state->modifyControl, CONTROL_ATTR_Y) +
                      getControlAttrInt(state->modifyControl, CONTROL_ATTR_HEIGHT) + 3;
    drawDivider(state->panel, table, 0, y, width, 1);
  }
  drawGrip(state->panel, table, width, height);
}

}  // namespace tallymarker
