// Finding, keying, sorting, inserting and removing the markers of a group.
#include <algorithm>
#include <cmath>

#include "markers/marker_store.h"

namespace tallymarker {

namespace {

// The sort's ordering.  compareMarkerTimes holds a NaN time equal to every
// time, which a sort cannot use: "equal" would not be transitive (1 = NaN =
// 2, yet 1 < 2), and std::stable_sort needs a strict weak ordering.  This one
// agrees with compareMarkerTimes on every pair of numbers and places NaN
// times after all numbers, equal among themselves, so any time value gives a
// well-defined, stable result that is ascending by compareMarkerTimes.
bool sortsBefore(const void *a, const void *b) {
  double first = static_cast<const Marker *>(a)->time;
  double second = static_cast<const Marker *>(b)->time;
  if (std::isnan(first)) return false;
  return std::isnan(second) || first < second;
}

}  // namespace

bool sameMoment(double a, double b) {
  return a == b || std::fabs(a - b) <= sameMomentTolerance;
}

Marker *findMarkerAtTime(const MarkerGroup &group, double time) {
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    if (sameMoment(markerAt(group, index)->time, time)) return markerAt(group, index);
  }
  return nullptr;
}

Marker *findMarkerWithKey(const MarkerGroup &group, int32_t key) {
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    if (markerAt(group, index)->key == key) return markerAt(group, index);
  }
  return nullptr;
}

void clearKey(MarkerGroup &group, int32_t key) {
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    if (markerAt(group, index)->key == key) markerAt(group, index)->key = 0;
  }
}

// Stable: markers of equal time keep their order.
void sortMarkers(MarkerGroup &group) {
  void **first = group.markers.items;
  void **last = first + group.markers.count;
  if (!std::is_sorted(first, last, sortsBefore)) std::stable_sort(first, last, sortsBefore);
}

// The same order as appending and then sorting, but a marker added to a
// group that is already in order is moved straight to its place (after the
// markers of equal time), which keeps marking into a large group linear.
int32_t insertMarker(MarkerGroup &group, Marker *marker) {
  if (marker == nullptr) return -1;
  if (!makeRoom(group.markers)) {
    freeMarker(marker);
    return -1;
  }
  void **first = group.markers.items;
  void **last = first + group.markers.count;
  append(group.markers, marker);
  if (!std::is_sorted(first, last, sortsBefore)) {
    std::stable_sort(first, last + 1, sortsBefore);
    return indexOf(group.markers, marker);
  }
  void **place = std::upper_bound(first, last, static_cast<void *>(marker), sortsBefore);
  std::rotate(place, last, last + 1);
  return static_cast<int32_t>(place - first);
}

void removeMarker(MarkerGroup &group, Marker *marker) {
  int32_t index = indexOf(group.markers, marker);
  if (index < 0) return;
  removeAt(group.markers, index);
  freeMarker(marker);
}

}  // namespace tallymarker
