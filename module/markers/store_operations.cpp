// The store's group operations: the current group, adding, deleting,
// moving markers between groups and clearing.
//
// The store must always hold at least one group.  Where the last group
// gives way to a fresh "Default" one, the fresh group is allocated first;
// when it cannot be, the old group is kept and emptied instead, so an
// allocation failure never leaves the store without a group.
#include <algorithm>
#include <string_view>

#include "markers/marker_store.h"

namespace tallymarker {

namespace {

MarkerGroup *createDefaultGroup() {
  MarkerGroup *group = createGroup();
  if (group != nullptr) replaceText(group->name, defaultGroupName);
  return group;
}

// Turns a group into what createDefaultGroup gives, without a new record.
void emptyAsDefault(MarkerGroup &group) {
  freeAll(group.markers);
  freeKept(group.kept);
  relearnMarkers(group);
  group.selectedIndex = -1;
  if (group.name == nullptr || std::string_view(group.name) != defaultGroupName) {
    replaceText(group.name, defaultGroupName);
  }
}

void replaceOnlyGroup(MarkerStore &store) {
  MarkerGroup *fresh = createDefaultGroup();
  store.currentGroup = 0;
  if (fresh == nullptr) {
    emptyAsDefault(*groupAt(store, 0));
    return;
  }
  freeGroup(groupAt(store, 0));
  removeAt(store.groups, 0);
  append(store.groups, fresh);  // the slot just freed takes it
}

}  // namespace

MarkerGroup &current(MarkerStore &store) {
  return *groupAt(store, store.currentGroup);
}

void addGroup(MarkerStore &store) {
  MarkerGroup *group = createGroup();
  if (group == nullptr) return;
  if (!makeRoom(store.groups)) {
    freeGroup(group);
    return;
  }
  append(store.groups, group);
  store.currentGroup = store.groups.count - 1;
}

void deleteCurrentGroup(MarkerStore &store) {
  if (store.groups.count <= 1) {
    replaceOnlyGroup(store);
    return;
  }
  freeGroup(&current(store));
  removeAt(store.groups, static_cast<int32_t>(store.currentGroup));
  if (store.currentGroup > 0) --store.currentGroup;
}

// When the target is another group that cannot grow to take the marker,
// nothing changes: the marker stays where it is, keys included.
void moveMarker(MarkerStore &store, int32_t index, MarkerGroup &target) {
  MarkerGroup &source = current(store);
  if (index < 0 || static_cast<uint32_t>(index) >= source.markers.count) return;
  if (&target != &source && !makeRoomForMany(target.markers)) return;
  Marker *marker = markerAt(source, static_cast<uint32_t>(index));
  if (marker->key != 0) clearKey(target, marker->key);
  insertMarker(target, takeMarkerAt(source, index));
}

void clear(MarkerStore &store) {
  freeKept(store.kept);
  MarkerGroup *fresh = createDefaultGroup();
  uint32_t kept = fresh == nullptr ? 1 : 0;
  for (uint32_t index = kept; index < store.groups.count; ++index) {
    freeGroup(groupAt(store, index));
  }
  store.groups.count = std::min(kept, store.groups.count);
  store.currentGroup = 0;
  if (fresh == nullptr) {
    if (store.groups.count == 1) emptyAsDefault(*groupAt(store, 0));
    return;
  }
  // As reset(10), but a failed allocation keeps the old buffer, which has
  // room for the fresh group.
  if (store.groups.capacity != 10) resize(store.groups, 10);
  if (!makeRoom(store.groups)) {
    freeGroup(fresh);
    return;
  }
  append(store.groups, fresh);
}

}  // namespace tallymarker
