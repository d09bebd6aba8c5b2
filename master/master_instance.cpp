// The master handler's instances: every one is the module's store record.
#include "markers/allocation.h"
#include "markers/marker_store.h"
#include "master/master_callbacks.h"
#include "master/persist_guard.h"
#include "panel/panel_state.h"

namespace tallymarker {

namespace {

void tearDownPanel() {
  // The panel is closed while its state still exists, and the pointer is cleared last, so a later
  // call finds null and returns.
  PanelState *state = activePanelState;
  if (state == nullptr) return;
  if (state->isOpen == 1 && state->panelServices != nullptr) {
    state->panelServices->closePanel(state->panel);
  }
  destroyPanelState(*state);
  freeMemory(state);
  activePanelState = nullptr;
}

}  // namespace

void *createInstance(void *, void *, const char **) {
  ++markerStore.InstanceCount;
  noteInstanceCreated(markerStore);
  return &markerStore;
}

void destroyInstance(void *) {
  --markerStore.InstanceCount;
  // The store is shared, so its contents go only with the last instance: from a count of 2, the
  // first destroy leaves 1 and returns.
  if (markerStore.InstanceCount >= 1) return;
  markerStore.InstanceCount = 0;
  clear(markerStore);
  endPersistPass(markerStore);
  tearDownPanel();
}

const char *copyInstance(void *, void *) {
  // Both arguments stand for the same store record, so nothing has to be copied.
  return nullptr;
}

uint32_t masterFlags(void *) {
  return 0;
}

}  // namespace tallymarker
