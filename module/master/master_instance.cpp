// The master handler's instances: every one is the module's store record.
#include "panel/marker_panel.h"
#include "markers/marker_store.h"
#include "master/master_callbacks.h"
#include "master/persist_guard.h"

namespace tallymarker {

void *createInstance(void *, void *, const char **) {
  ++markerStore.InstanceCount;
  return &markerStore;
}

void destroyInstance(void *) {
  --markerStore.InstanceCount;
  if (markerStore.InstanceCount >= 1) return;
  markerStore.InstanceCount = 0;
  clear(markerStore);
  endPersistPass(markerStore);
  closeMarkerPanel();
}

const char *copyInstance(void *, void *) {
  return nullptr;
}

uint32_t masterFlags(void *) {
  return 0;
}

}  // namespace tallymarker
