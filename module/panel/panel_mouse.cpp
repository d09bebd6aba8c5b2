/*
 * Resizes the panel while its bottom right corner is dragged. The first drag event records the
 * starting point, size and row count in `drag`, and the height and rows follow from the distance
 * moved since then. The first event without the drag qualifier ends the drag, and after a resize
 * the panel is rebuilt with the new row count.
 */
#include "panel/panel_state.h"

namespace tallymarker {

namespace {

// A press this close to the right and bottom edges (strictly) starts a resize.
constexpr int32_t cornerSize = 20;
// Vertical pixels per list row while resizing.
constexpr int32_t pixelsPerRow = 15;
constexpr int32_t minimumRows = 2;
constexpr int32_t minimumHeight = 170;
constexpr int32_t minimumModifyHeight = 247;

struct DragState {
  uint8_t dragActive = 0;
  uint8_t resizeActive = 0;
  int32_t dragStartX = 0;
  int32_t dragStartY = 0;
  int32_t dragStartWidth = 0;
  int32_t dragStartHeight = 0;
  int32_t dragStartRows = 0;
};

DragState drag;

void beginDrag(const PanelState &state, int32_t x, int32_t y) {
  drag.dragActive = 1;
  drag.dragStartX = x;
  drag.dragStartY = y;
  drag.dragStartWidth = getPanelInt(state, PANEL_ATTR_WIDTH);
  drag.dragStartHeight = getPanelInt(state, PANEL_ATTR_HEIGHT);
  drag.dragStartRows = state.visibleRows;
  // Decided once per drag, so a drag begun elsewhere does not become a resize on reaching the
  // corner. With a width of 300, x must be at least 281.
  if (drag.dragStartX > drag.dragStartWidth - cornerSize &&
      drag.dragStartY > drag.dragStartHeight - cornerSize) {
    drag.resizeActive = 1;
  }
}

void resizeStep(PanelState &state, int32_t y) {
  const int32_t moved = y - drag.dragStartY;
  const int32_t minimum =
      getControlInt(state.modifyControl) != 0 ? minimumModifyHeight : minimumHeight;
  int32_t height = drag.dragStartHeight + moved;
  if (height < minimum) height = minimum;
  // Counting from the start of the drag keeps rounding from adding up: 40 pixels down is 2 rows,
  // so 11 become 13.
  int32_t rows = drag.dragStartRows + moved / pixelsPerRow;
  if (rows < minimumRows) rows = minimumRows;
  state.visibleRows = rows;
  setPanelInt(state, PANEL_ATTR_HEIGHT, height);
}

// Rebuilds the panel with the new row count at its remembered position.
void finishResize(PanelState &state) {
  // Closing first lets panelClosed save the position and choices while the controls still exist.
  if (state.panel) state.panelServices->closePanel(state.panel);
  if (!buildPanel(state)) {
    reportPanelFailure(state);
    return;
  }
  openMarkerPanel(state);
}

}  // namespace

void panelMouse(PanelId, void *, int32_t qualifiers, int32_t x, int32_t y) {
  PanelState *state = activePanelState;
  if (!state) return;
  if (qualifiers & PANEL_QUALIFIER_DRAG) {
    if (!drag.dragActive) beginDrag(*state, x, y);
    if (drag.resizeActive) resizeStep(*state, y);
    return;
  }
  const bool resized = drag.resizeActive;
  drag.dragActive = 0;
  drag.resizeActive = 0;
  if (resized) finishResize(*state);
}

}  // namespace tallymarker
