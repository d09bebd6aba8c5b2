// Finding and clearing hot keys.  The slots 1 to 12 are looked up in the
// group's KeySlots, learnt in one pass when first asked for after a change:
// the first marker in the group's order holding each slot, as a search from
// the start finds it.  A learnt slot is checked before use, so a key taken
// off its marker directly (the panel's Key field set to none) is seen.
#include "markers/key_slots.h"

namespace tallymarker {

namespace {

bool isHotKey(int32_t key) {
  return key >= 1 && key <= hotKeySlots;
}

void learnKeySlots(const MarkerGroup &group) {
  KeySlots &slots = group.keySlots;
  for (int32_t &first : slots.first) first = -1;
  for (uint32_t index = group.markers.count; index-- > 0;) {
    int32_t key = markerAt(group, index)->key;
    if (isHotKey(key)) slots.first[key] = static_cast<int32_t>(index);
  }
  slots.markerCount = group.markers.count;
  slots.known = 1;
}

bool slotHolds(const MarkerGroup &group, int32_t key) {
  const KeySlots &slots = group.keySlots;
  if (slots.known == 0 || slots.markerCount != group.markers.count) return false;
  int32_t index = slots.first[key];
  return index < 0 || markerAt(group, static_cast<uint32_t>(index))->key == key;
}

int32_t scanForKey(const MarkerGroup &group, int32_t key) {
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    if (markerAt(group, index)->key == key) return static_cast<int32_t>(index);
  }
  return -1;
}

}  // namespace

void forgetKeySlots(const MarkerGroup &group) {
  group.keySlots.known = 0;
}

int32_t findMarkerIndexWithKey(const MarkerGroup &group, int32_t key) {
  if (!isHotKey(key)) return scanForKey(group, key);
  if (!slotHolds(group, key)) learnKeySlots(group);
  return group.keySlots.first[key];
}

Marker *findMarkerWithKey(const MarkerGroup &group, int32_t key) {
  int32_t index = findMarkerIndexWithKey(group, key);
  return index < 0 ? nullptr : markerAt(group, static_cast<uint32_t>(index));
}

void clearKey(MarkerGroup &group, int32_t key) {
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    if (markerAt(group, index)->key == key) markerAt(group, index)->key = 0;
  }
  forgetKeySlots(group);
}

}  // namespace tallymarker
