// The master's event: runs the command the panel left and keeps the scene to
// one instance of the master.
#include <cstdio>

#include "support/allocation.h"
#include "markers/marker_store.h"
#include "support/server_names.h"
#include "support/text_compare.h"
#include "master/master_callbacks.h"
#include "master/persist_guard.h"
#include "item_info.h"

namespace tallymarker {

namespace {

// Keeps the first of this master in the scene's master list and removes the
// others.  A removal shortens the list, so the same index is looked at
// again; should the host not remove the master (no instance went away), the
// walk goes on past it rather than asking again for ever.
void removeDuplicateMasters(const MasterAccess &access) {
  if (markerStore.masterLookup == nullptr) return;
  auto *itemInfo =
      static_cast<ItemInfo *>(markerStore.masterLookup(ITEM_INFO_GLOBAL, GLOBAL_USE_TRANSIENT));
  if (itemInfo == nullptr || itemInfo->serverName == nullptr) return;
  bool kept = false;
  int32_t index = 1;
  while (const char *name = itemInfo->serverName(nullptr, masterHandlerClass, index)) {
    if (!equalsIgnoringCase(name, masterServerName)) {
      ++index;
    } else if (!kept) {
      kept = true;
      ++index;
    } else {
      char command[256];
      std::snprintf(command, sizeof command, "RemoveServer %s %i", masterHandlerClass,
                    static_cast<int>(index));
      int32_t countBefore = markerStore.InstanceCount;
      access.evaluateCommand(access.context, command);
      if (markerStore.InstanceCount >= countBefore) ++index;
    }
  }
}

}  // namespace

double masterEvent(void *, const MasterAccess *access) {
  endPersistPass(markerStore);
  if (access == nullptr || access->evaluateCommand == nullptr) return 0.0;
  // The text leaves the store before it runs, so a command that leads back
  // into the module can neither run it twice nor lose a newer one.
  if (char *command = markerStore.PendingCommand) {
    markerStore.PendingCommand = nullptr;
    access->evaluateCommand(access->context, command);
    freeMemory(command);
  }
  if (markerStore.InstanceCount <= 1) return 0.0;
  removeDuplicateMasters(*access);
  return 0.0;
}

}  // namespace tallymarker
