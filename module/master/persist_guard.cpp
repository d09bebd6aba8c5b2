/*
 * Keeps its countdown of repeated saves in the store itself.
 */
#include "master/persist_guard.h"

namespace tallymarker {

bool beginPersist(MarkerStore &store, PersistKind kind) {
  if (store.PersistGuard == static_cast<uint8_t>(kind) && store.persistSkips > 0) {
    --store.persistSkips;
    return false;
  }
  store.PersistGuard = static_cast<uint8_t>(kind);
  // With three instances this is 2: one save runs, two are skipped and the fourth runs.
  store.persistSkips = store.InstanceCount > 1 ? store.InstanceCount - 1 : 0;
  return true;
}

void endPersistPass(MarkerStore &store) {
  store.PersistGuard = static_cast<uint8_t>(PersistKind::none);
  store.persistSkips = 0;
}

}  // namespace tallymarker
