// Marking the current time (with or without a hot-key slot) and removing
// the marker that stands there.
#include "commands/command_context.h"
#include "commands/command_servers.h"
#include "panel/marker_panel.h"
#include "markers/marker_store.h"
#include "support/host_notice.h"
#include "support/server_names.h"

namespace tallymarker {

namespace {

// Reuses the marker standing exactly at `time`, giving it `key` unless key
// is 0, or inserts a new enabled one; returns its index, -1 when a new
// marker could not be added.
int32_t markAt(MarkerGroup &group, double time, int32_t key) {
  int32_t index = findMarkerIndexAtTime(group, time);
  if (index >= 0) {
    if (key != 0) markerAt(group, static_cast<uint32_t>(index))->key = key;
    return index;
  }
  Marker *marker = createMarker();
  if (marker != nullptr) {
    marker->key = key;
    marker->enabled = 1;
    marker->time = time;
  }
  return insertMarker(group, marker);
}

const char masterRefusedText[] =
    "TallyMarker:  The frame was not marked: the scene could not take the TallyMarker master that "
    "keeps its markers.";

// The body of "Mark Frame" (key 0) and "Mark Frame As Key N".  The first
// mark adds the master handler, so that the scene keeps the markers; a
// scene that refuses it (one older than plug-in entries) could never save
// the marker, so none is made.
int32_t markCurrentTime(int32_t key, int32_t version, GlobalLookup lookup, void *localRecord) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  CommandContext context{};
  if (!readCommandContext(lookup, localRecord, context)) return ACTIVATION_OK;
  double time = context.interfaceInfo->currentTime;
  if (markerStore.InstanceCount == 0 &&
      evaluateFormatted(context, "ApplyServer %s %s", masterHandlerClass, masterServerName) == 0) {
    showHostNotice(lookup, masterRefusedText, nullptr);
    return ACTIVATION_OK;
  }
  MarkerGroup &group = current(markerStore);
  if (key > 0) clearKey(group, key);
  group.selectedIndex = markAt(group, time, key);
  showSelection(group.selectedIndex);
  return ACTIVATION_OK;
}

}  // namespace

int32_t markFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return markCurrentTime(0, version, lookup, localRecord);
}

int32_t markFrameAsKey(int32_t key, int32_t version, GlobalLookup lookup, void *localRecord) {
  return markCurrentTime(key, version, lookup, localRecord);
}

// Removes the first marker standing exactly at the current time; the
// group's selection is left as it was.
int32_t unmarkFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  CommandContext context{};
  if (!readMarkerCommandContext(lookup, localRecord, context)) return ACTIVATION_OK;
  MarkerGroup &group = current(markerStore);
  if (group.markers.count == 0) return ACTIVATION_OK;
  int32_t index = findMarkerIndexAtTime(group, context.interfaceInfo->currentTime);
  if (index < 0) return ACTIVATION_OK;
  removeMarkerAt(group, index);
  refreshMarkerList();
  return ACTIVATION_OK;
}

}  // namespace tallymarker
