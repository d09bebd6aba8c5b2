// Finding, sorting, inserting and removing the markers of a group.
//
// A group in time order (inOrder) is searched by bisection and takes a new
// marker with one move of the markers after it, so that no operation on one
// marker looks at the whole group.  Only a group whose markers were
// appended as they came (the scene loader) is out of order until it is
// sorted.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "markers/key_slots.h"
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

void **itemsEnd(const MarkerGroup &group) {
  return group.markers.items + group.markers.count;
}

// The first slot of an ordered group whose marker's time is not below
// `time` (NaN times count as above every time).
void **firstNotBelow(const MarkerGroup &group, double time) {
  return std::partition_point(group.markers.items, itemsEnd(group), [time](const void *item) {
    return static_cast<const Marker *>(item)->time < time;
  });
}

int32_t indexIn(const MarkerGroup &group, void **slot) {
  return static_cast<int32_t>(slot - group.markers.items);
}

bool countsAsEnabled(const Marker &marker) {
  return marker.enabled == 1;
}

// The widest gap between two times near `time` that still counts as one
// moment: the tolerance, or one bit of the time where that is wider.
double momentTolerance(double time) {
  if (!std::isfinite(time)) return sameMomentTolerance;
  return std::fmax(sameMomentTolerance, std::fabs(time) * std::numeric_limits<double>::epsilon());
}

}  // namespace

bool sameMoment(double a, double b) {
  return a == b || std::fabs(a - b) <= momentTolerance(std::fmax(std::fabs(a), std::fabs(b)));
}

int32_t findMarkerIndexAtTime(const MarkerGroup &group, double time) {
  if (group.inOrder == 0) {
    for (uint32_t index = 0; index < group.markers.count; ++index) {
      if (sameMoment(markerAt(group, index)->time, time)) return static_cast<int32_t>(index);
    }
    return -1;
  }
  // The markers at the same moment stand together in an ordered group,
  // within twice the tolerance of the time (which leaves room for the
  // rounding of the differences).
  const double margin = 2 * momentTolerance(time);
  for (void **slot = firstNotBelow(group, time - margin); slot != itemsEnd(group); ++slot) {
    double markerTime = static_cast<const Marker *>(*slot)->time;
    if (sameMoment(markerTime, time)) return indexIn(group, slot);
    if (!(markerTime <= time + margin)) break;
  }
  return -1;
}

Marker *findMarkerAtTime(const MarkerGroup &group, double time) {
  int32_t index = findMarkerIndexAtTime(group, time);
  return index < 0 ? nullptr : markerAt(group, static_cast<uint32_t>(index));
}

// In an ordered group the marker stands among those of its own time (a NaN
// time among the NaN times at the end).
int32_t indexOfMarker(const MarkerGroup &group, const Marker *marker) {
  if (group.inOrder == 0 || marker == nullptr) return indexOf(group.markers, marker);
  void **slot = std::isnan(marker->time)
                    ? std::partition_point(group.markers.items, itemsEnd(group),
                                           [](const void *item) {
                                             return !std::isnan(
                                                 static_cast<const Marker *>(item)->time);
                                           })
                    : firstNotBelow(group, marker->time);
  for (; slot != itemsEnd(group) && !sortsBefore(marker, *slot); ++slot) {
    if (*slot == marker) return indexIn(group, slot);
  }
  return -1;
}

void setEnabled(MarkerGroup &group, Marker &marker, uint8_t enabled) {
  group.enabledCount -= countsAsEnabled(marker) ? 1 : 0;
  marker.enabled = enabled;
  group.enabledCount += countsAsEnabled(marker) ? 1 : 0;
}

// Stable: markers of equal time keep their order.
void sortMarkers(MarkerGroup &group) {
  void **first = group.markers.items;
  void **last = itemsEnd(group);
  if (!std::is_sorted(first, last, sortsBefore)) {
    std::stable_sort(first, last, sortsBefore);
    forgetKeySlots(group);
  }
  group.inOrder = 1;
}

// One pass over the group, which a loaded group may fill by the million.
void relearnMarkers(MarkerGroup &group) {
  group.inOrder = 1;
  group.enabledCount = 0;
  const Marker *previous = nullptr;
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    const Marker *marker = markerAt(group, index);
    if (previous != nullptr && sortsBefore(marker, previous)) group.inOrder = 0;
    if (countsAsEnabled(*marker)) ++group.enabledCount;
    previous = marker;
  }
  forgetKeySlots(group);
}

void appendMarker(MarkerGroup &group, Marker *marker) {
  const uint32_t count = group.markers.count;
  if (count > 0 && sortsBefore(marker, group.markers.items[count - 1])) group.inOrder = 0;
  if (countsAsEnabled(*marker)) ++group.enabledCount;
  append(group.markers, marker);
}

void settleAppendedMarkers(MarkerGroup &group) {
  forgetKeySlots(group);
  if (group.inOrder == 0) sortMarkers(group);
}

// The same order as appending and then sorting: a marker added to a group
// in order goes straight to its place, after the markers of equal time.
int32_t insertMarker(MarkerGroup &group, Marker *marker) {
  if (marker == nullptr) return -1;
  if (!makeRoomForMany(group.markers)) {
    freeMarker(marker);
    return -1;
  }
  forgetKeySlots(group);
  if (countsAsEnabled(*marker)) ++group.enabledCount;
  if (group.inOrder == 0) {
    append(group.markers, marker);
    sortMarkers(group);
    return indexOf(group.markers, marker);
  }
  void **last = itemsEnd(group);
  void **place = std::upper_bound(group.markers.items, last, static_cast<void *>(marker),
                                  sortsBefore);
  std::memmove(place + 1, place, static_cast<std::size_t>(last - place) * sizeof(void *));
  *place = marker;
  ++group.markers.count;
  return indexIn(group, place);
}

Marker *takeMarkerAt(MarkerGroup &group, int32_t index) {
  if (index < 0 || static_cast<uint32_t>(index) >= group.markers.count) return nullptr;
  Marker *marker = markerAt(group, static_cast<uint32_t>(index));
  if (countsAsEnabled(*marker)) --group.enabledCount;
  forgetKeySlots(group);
  removeFromMany(group.markers, index);
  return marker;
}

void removeMarkerAt(MarkerGroup &group, int32_t index) {
  freeMarker(takeMarkerAt(group, index));
}

void removeMarker(MarkerGroup &group, Marker *marker) {
  int32_t index = indexOfMarker(group, marker);
  if (index < 0) return;
  removeMarkerAt(group, index);
}

}  // namespace tallymarker
