// Switching to the next or previous marker group.  The current time stays:
// no Layout command is evaluated.
#include "commands/command_servers.h"
#include "panel/marker_panel.h"
#include "markers/marker_store.h"
#include "generic_command.h"

namespace tallymarker {

int32_t jumpToNextMarkerGroup(int32_t version, GlobalLookup, void *, void *) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  if (markerStore.InstanceCount == 0) return ACTIVATION_OK;
  if (markerStore.currentGroup + 1 >= markerStore.groups.count) return ACTIVATION_OK;
  ++markerStore.currentGroup;
  showCurrentGroup();
  return ACTIVATION_OK;
}

int32_t jumpToPreviousMarkerGroup(int32_t version, GlobalLookup, void *, void *) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  if (markerStore.InstanceCount == 0) return ACTIVATION_OK;
  if (markerStore.currentGroup == 0) return ACTIVATION_OK;
  --markerStore.currentGroup;
  showCurrentGroup();
  return ACTIVATION_OK;
}

}  // namespace tallymarker
