// The activations of the master handler, its interface and the Properties
// command, and the interface's options operation that opens the panel.
#include <cstdio>

#include "panel/marker_panel.h"
#include "markers/marker_store.h"
#include "support/host_notice.h"
#include "support/server_names.h"
#include "master/master_callbacks.h"
#include "master/master_servers.h"
#include "generic_command.h"
#include "master_handler.h"

namespace tallymarker {

namespace {

void fillMasterHandler(MasterHandlerLocal &local) {
  if (local.instance != nullptr) {
    local.instance->createInstance = createInstance;
    local.instance->destroyInstance = destroyInstance;
    local.instance->copyInstance = copyInstance;
    local.instance->loadInstance = loadInstance;
    local.instance->saveInstance = saveInstance;
    local.instance->describeInstance = describeInstance;
  }
  if (local.item != nullptr) {
    local.item->useItems = nullptr;
    local.item->changeId = nullptr;
  }
  local.masterType = MASTER_TYPE_SCENE;
  local.masterEvent = masterEvent;
  local.masterFlags = masterFlags;
}

}  // namespace

int32_t activateMaster(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  if (version != MASTER_HANDLER_VERSION) return ACTIVATION_BAD_VERSION;
  fillMasterHandler(*static_cast<MasterHandlerLocal *>(localRecord));
  markerStore.masterLookup = lookup;
  return ACTIVATION_OK;
}

int32_t activateInterface(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  if (version != MASTER_HANDLER_VERSION) return ACTIVATION_BAD_VERSION;
  auto &local = *static_cast<MasterInterfaceLocal *>(localRecord);
  local.panel = nullptr;
  local.options = ensurePanelOpen;
  local.command = nullptr;
  keepPanelLookup(lookup);
  return ACTIVATION_OK;
}

namespace {

const char masterRefusedText[] =
    "TallyMarker:  The marker panel was not opened: the scene could not take the TallyMarker "
    "master that keeps its markers.";

// The panel commands first apply the master when the scene has none.
// False when the host refused it (a scene older than plug-in entries): the
// markers made in the panel could never be saved, so it is not opened.
bool applyMasterIfMissing(const GenericCommandLocal &local, GlobalLookup lookup) {
  if (markerStore.InstanceCount != 0 || local.evaluateCommand == nullptr) return true;
  char command[256];
  std::snprintf(command, sizeof command, "ApplyServer %s %s", masterHandlerClass, masterServerName);
  if (local.evaluateCommand(local.context, command) != 0) return true;
  showHostNotice(lookup, masterRefusedText, nullptr);
  return false;
}

}  // namespace

int32_t activateProperties(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  if (!applyMasterIfMissing(*static_cast<GenericCommandLocal *>(localRecord), lookup))
    return ACTIVATION_OK;
  keepPanelLookup(lookup);
  ensurePanelOpen(&markerStore);
  return ACTIVATION_OK;
}

int32_t activateDetails(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  if (!applyMasterIfMissing(*static_cast<GenericCommandLocal *>(localRecord), lookup))
    return ACTIVATION_OK;
  keepPanelLookup(lookup);
  ensureDetailsPanelOpen();
  return ACTIVATION_OK;
}

const char *ensurePanelOpen(void *) {
  ensureMarkerPanelOpen();
  return nullptr;
}

}  // namespace tallymarker
