// Jumping Layout's current time to a marker: the marker of a hot-key slot,
// or the next or previous enabled marker of the current group.
#include "commands/command_context.h"
#include "commands/command_servers.h"
#include "panel/marker_panel.h"
#include "markers/marker_store.h"
#include "support/time_text.h"

namespace tallymarker {

namespace {

void goToMarker(const CommandContext &context, const Marker &marker) {
  char frame[timeTextSize];
  formatTime(marker.time * context.sceneInfo->framesPerSecond, frame);
  evaluateFormatted(context, "GoToFrame %s", frame);
}

void selectMarker(MarkerGroup &group, int32_t index) {
  group.selectedIndex = index;
  showSelection(index);
}

// The first enabled marker at or after `from`, or -1.
int32_t enabledFrom(const MarkerGroup &group, int64_t from) {
  for (int64_t index = from; index < group.markers.count; ++index)
    if (markerAt(group, static_cast<uint32_t>(index))->enabled != 0)
      return static_cast<int32_t>(index);
  return -1;
}

// The last enabled marker at or before `from`, or -1.
int32_t enabledDownFrom(const MarkerGroup &group, int64_t from) {
  for (int64_t index = from; index >= 0; --index)
    if (markerAt(group, static_cast<uint32_t>(index))->enabled != 0)
      return static_cast<int32_t>(index);
  return -1;
}

enum class Direction { next, previous };

// Selection first, then the jump.  A negative selection counts as none; a
// selection beyond the last marker searches down from the last one.
int32_t jumpToNeighbour(Direction direction, int32_t version, GlobalLookup lookup,
                        void *localRecord) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  CommandContext context{};
  if (!readMarkerCommandContext(lookup, localRecord, context)) return ACTIVATION_OK;
  MarkerGroup &group = current(markerStore);
  int64_t selected = group.selectedIndex < 0 ? -1 : group.selectedIndex;
  int64_t last = int64_t{group.markers.count} - 1;
  int32_t index = direction == Direction::next
                      ? enabledFrom(group, selected + 1)
                      : enabledDownFrom(group, selected <= last ? selected - 1 : last);
  if (index < 0) return ACTIVATION_OK;
  selectMarker(group, index);
  goToMarker(context, *markerAt(group, static_cast<uint32_t>(index)));
  return ACTIVATION_OK;
}

}  // namespace

// The jump comes first, then the selection; a disabled marker is found too.
int32_t jumpToKey(int32_t key, int32_t version, GlobalLookup lookup, void *localRecord) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  CommandContext context{};
  if (!readMarkerCommandContext(lookup, localRecord, context)) return ACTIVATION_OK;
  MarkerGroup &group = current(markerStore);
  if (group.markers.count == 0) return ACTIVATION_OK;
  int32_t index = findMarkerIndexWithKey(group, key);
  if (index < 0) return ACTIVATION_OK;
  goToMarker(context, *markerAt(group, static_cast<uint32_t>(index)));
  selectMarker(group, index);
  return ACTIVATION_OK;
}

int32_t jumpToNextMarker(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return jumpToNeighbour(Direction::next, version, lookup, localRecord);
}

int32_t jumpToPreviousMarker(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return jumpToNeighbour(Direction::previous, version, lookup, localRecord);
}

}  // namespace tallymarker
