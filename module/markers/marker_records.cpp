// Creating and freeing markers and groups, and ordering markers by time.
#include "support/allocation.h"
#include "markers/marker_chunks.h"
#include "markers/marker_store.h"

namespace tallymarker {

namespace {

void freeEveryMarker(PointerArray &markers) {
  for (uint32_t index = 0; index < markers.count; ++index) {
    freeMarker(static_cast<Marker *>(markers.items[index]));
  }
}

}  // namespace

Marker *createMarker() {
  Marker *marker = allocateRecord<Marker>();
  if (marker != nullptr) marker->enabled = 1;
  return marker;
}

void renameMarker(Marker &marker, const char *name) {
  if (nameSharesRecord(marker)) marker.name = nullptr;
  replaceText(marker.name, name);
}

void freeMarker(Marker *marker) {
  if (marker == nullptr) return;
  if (!nameSharesRecord(*marker)) {
    freeMemory(marker->name);
    marker->name = nullptr;
  }
  freeMemory(marker->note);
  freeKept(marker->kept);
  freeMarkerRoom(marker);
}

MarkerGroup *createGroup() {
  MarkerGroup *group = allocateRecord<MarkerGroup>();
  if (group == nullptr) return nullptr;
  group->selectedIndex = -1;
  init(group->markers, 10, 10, 20);
  group->inOrder = 1;
  return group;
}

void freeAll(PointerArray &markers) {
  freeEveryMarker(markers);
  reset(markers, 10);
}

// The group's array goes with it, so it is released without the fresh
// buffer that freeAll would allocate.
void freeGroup(MarkerGroup *group) {
  if (group == nullptr) return;
  freeMemory(group->name);
  freeKept(group->kept);
  freeEveryMarker(group->markers);
  release(group->markers);
  freeMemory(group);
}

int compareMarkerTimes(const Marker *a, const Marker *b) {
  if (a->time < b->time) return -1;
  if (a->time > b->time) return 1;
  return 0;
}

}  // namespace tallymarker
