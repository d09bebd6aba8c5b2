// The marker panel as the master handler and the commands see it.
#include "panel/marker_panel.h"

#include "support/allocation.h"
#include "markers/marker_store.h"
#include "panel/details_panel.h"
#include "panel/panel_state.h"

namespace tallymarker {

void keepPanelLookup(GlobalLookup lookup) {
  if (panelLookup == nullptr) panelLookup = lookup;
}

// Once created, the state is published and belongs to the master's
// instances: the last one to go frees it (closeMarkerPanel).
void ensureMarkerPanelOpen() {
  if (activePanelState == nullptr) {
    auto *state = allocateRecord<PanelState>();
    if (state == nullptr) return;
    if (!createPanelState(*state, nullptr)) {
      reportPanelFailure(*state);
      return;
    }
  }
  if (activePanelState->isOpen == 0) openMarkerPanel(*activePanelState);
}

void ensureDetailsPanelOpen() {
  ensureMarkerPanelOpen();
  openDetailsPanel();
}

void closeMarkerPanel() {
  PanelState *state = activePanelState;
  if (state == nullptr) return;
  destroyDetailsPanel();
  if (state->isOpen == 1 && state->panelServices != nullptr) {
    state->panelServices->closePanel(state->panel);
  }
  destroyPanelState(*state);
  freeMemory(state);
  activePanelState = nullptr;
}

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
