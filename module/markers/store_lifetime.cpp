// The module's one store: built while the module loads, torn down as it
// unloads.
#include "support/allocation.h"
#include "markers/marker_chunks.h"
#include "markers/marker_store.h"

namespace tallymarker {

MarkerStore markerStore{};

namespace {

struct StoreLifetime {
  StoreLifetime() { constructStore(markerStore); }
  ~StoreLifetime() { teardownStore(markerStore); }
  StoreLifetime(const StoreLifetime &) = delete;
  StoreLifetime &operator=(const StoreLifetime &) = delete;
};

// The module's one object with a constructor: built while the library loads,
// before the host can call into the module, and torn down as it unloads.
StoreLifetime storeLifetime;

}  // namespace

void constructStore(MarkerStore &store) {
  init(store.groups, 10, 10, 20);
  store.currentGroup = 0;
  store.PendingCommand = nullptr;
  store.InstanceCount = 0;
  store.PersistGuard = 0;
  store.persistSkips = 0;
  store.kept = nullptr;
  MarkerGroup *group = createGroup();
  if (group == nullptr) return;
  append(store.groups, group);
  if (store.groups.count == 0) {
    freeGroup(group);
    return;
  }
  replaceText(group->name, defaultGroupName);
}

void teardownStore(MarkerStore &store) {
  for (uint32_t index = 0; index < store.groups.count; ++index) freeGroup(groupAt(store, index));
  release(store.groups);
  freeSpareChunks();
  freeKept(store.kept);
  store.currentGroup = 0;
  freeMemory(store.PendingCommand);
  store.PendingCommand = nullptr;
}

}  // namespace tallymarker
