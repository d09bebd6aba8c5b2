// Panel updates after a command changed the selection or the current group.
#include "markers/marker_panel.h"

#include "markers/marker_store.h"
#include "panel/panel_state.h"

namespace tallymarker {

void showSelection(int32_t index) {
  PanelState *state = activePanelState;
  if (state == nullptr) return;
  setControlInt(state->markerListControl, index);
  markerListEvent(state->markerListControl, refreshOnly);
}

void showCurrentGroup() {
  PanelState *state = activePanelState;
  if (state == nullptr) return;
  setControlInt(state->groupControl, static_cast<int32_t>(markerStore.currentGroup));
  groupPopupEvent(state->groupControl, nullptr);
}

}  // namespace tallymarker
