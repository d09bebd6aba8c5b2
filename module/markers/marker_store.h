// The module-wide marker store: groups of time markers, the growable pointer
// array they live in, and the owned texts that name them.  The store record
// is also the master handler's instance record, so it carries the master's
// own fields beside the marker data.
#pragma once

#include <cstdint>

#include "markers/kept_records.h"
#include "module_header.h"

namespace tallymarker {

struct PointerArray {
  int32_t growStep;
  int32_t shrinkSlack;
  uint32_t count;
  int32_t capacity;
  uint8_t keepOrder;
  void **items;
};

// Arrays whose buffer cannot be allocated have capacity 0 and grow again on
// the next append.
void init(PointerArray &array, int32_t capacity, int32_t growStep, int32_t shrinkSlack);
// Grows a full array by growStep; false when that fails (nothing changes).
bool makeRoom(PointerArray &array);
// The same for an array that may hold very many items (a group's markers):
// a full array doubles (growing by at least growStep), so that n appends
// copy O(n) slots in all instead of O(n * n / growStep).
bool makeRoomForMany(PointerArray &array);
// Drops the item, leaving the array unchanged, when the array cannot grow.
void append(PointerArray &array, void *item);
int32_t indexOf(const PointerArray &array, const void *item);
void removeAt(PointerArray &array, int32_t index);
// removeAt for an array grown by makeRoomForMany: it halves once no more
// than a quarter of its slots are in use, so that removals copy O(1) slots
// each on average (the shrinkSlack rule would copy the whole array at every
// removal from a doubled one).
void removeFromMany(PointerArray &array, int32_t index);
bool resize(PointerArray &array, int32_t newCapacity);
bool reset(PointerArray &array, int32_t newCapacity);
void freeAll(PointerArray &markers);  // frees every record with freeMarker
void release(PointerArray &array);

// Owned texts: an empty text is stored as none (null).
char *duplicateText(const char *text);
void replaceText(char *&slot, const char *text);

struct Marker {
  char *name;
  int32_t key;
  double time;
  uint8_t enabled;
  // What editors' markers carry besides: a colour (markers/marker_colours.h),
  // a length in seconds (0 for a marker at one moment) and a note.
  uint8_t colour;
  // Bytes from the start of the chunk holding the record (markers/
  // marker_chunks.h); 0 for a record of its own allocation.
  uint32_t chunkOffset;
  double length;
  char *note;
  KeptRecord *kept;
};

inline constexpr int32_t hotKeySlots = 12;

// The first marker (index) holding each hot-key slot 1 to 12, learnt in one
// pass over the group and forgotten whenever the group changes.
struct KeySlots {
  uint8_t known;
  uint32_t markerCount;  // the group's count when learnt
  int32_t first[hotKeySlots + 1];
};

struct MarkerGroup {
  char *name;
  int32_t selectedIndex;
  PointerArray markers;
  // Kept by the operations below, so that no operation on one marker has to
  // look at every marker of the group: whether the markers are known to be
  // in time order (binary search, insertion with one move), how many are
  // enabled, and the hot-key slots.
  uint8_t inOrder;
  uint32_t enabledCount;
  mutable KeySlots keySlots;
  KeptRecord *kept;
};

struct MarkerStore {
  GlobalLookup masterLookup;
  PointerArray groups;
  uint32_t currentGroup;
  char *PendingCommand;
  int32_t InstanceCount;
  // The master handler's load and save guard: the kind of the pass under
  // way, and how many more calls of that pass to skip (master/persist_guard.h).
  uint8_t PersistGuard;
  int32_t persistSkips;
  KeptRecord *kept;  // the block's own
};

inline constexpr char defaultGroupName[] = "Default";

// Both give null when the record cannot be allocated; freeing accepts null.
Marker *createMarker();
void freeMarker(Marker *marker);
MarkerGroup *createGroup();
void freeGroup(MarkerGroup *group);
int compareMarkerTimes(const Marker *a, const Marker *b);

// Whether the marker's name lives just after its record, in the room of a
// marker read from a block (it goes with the record and is never freed on
// its own).
inline bool nameSharesRecord(const Marker &marker) {
  return marker.name != nullptr &&
         marker.name == reinterpret_cast<const char *>(&marker) + sizeof(Marker);
}
// Gives the marker a name of its own allocation (none when null or empty).
void renameMarker(Marker &marker, const char *name);

inline Marker *markerAt(const MarkerGroup &group, uint32_t index) {
  return static_cast<Marker *>(group.markers.items[index]);
}
inline MarkerGroup *groupAt(const MarkerStore &store, uint32_t index) {
  return static_cast<MarkerGroup *>(store.groups.items[index]);
}

// Two times no more than this many seconds apart are the same moment: far
// below one frame at any rate, far above the rounding that a jump leaves
// (the time of "GoToFrame time x fps" is time x fps / fps).
inline constexpr double sameMomentTolerance = 1e-9;
// Beyond about 4.5e6 s one bit of a time is more than 1e-9 s, and a jump's
// rounding may leave its last bit: times that close are the same moment too.
bool sameMoment(double a, double b);
// The first marker of the group at the same moment as `time`, or null.
Marker *findMarkerAtTime(const MarkerGroup &group, double time);
// The same marker's index, or -1.
int32_t findMarkerIndexAtTime(const MarkerGroup &group, double time);
Marker *findMarkerWithKey(const MarkerGroup &group, int32_t key);
// The same marker's index, or -1.
int32_t findMarkerIndexWithKey(const MarkerGroup &group, int32_t key);
// indexOf for a marker of the group, found by its time when in order.
int32_t indexOfMarker(const MarkerGroup &group, const Marker *marker);
void clearKey(MarkerGroup &group, int32_t key);
// The one way to change a marker's enabled flag once it is in a group.
void setEnabled(MarkerGroup &group, Marker &marker, uint8_t enabled);
// Stable, and well defined for every time value (NaN times go last).
void sortMarkers(MarkerGroup &group);
// After markers were appended without the operations above: learns again
// what the group keeps beside its markers.
void relearnMarkers(MarkerGroup &group);
// The scene loader's append, for a group with room made for the marker: the
// group learns its order and enabled count as the markers come, and
// settleAppendedMarkers then forgets its key slots and sorts it if a marker
// came out of order, as relearnMarkers and sortMarkers after the appends.
void appendMarker(MarkerGroup &group, Marker *marker);
void settleAppendedMarkers(MarkerGroup &group);
// Takes ownership of the marker in every case: returns its index in the
// re-sorted group, or -1 when the group could not take it, in which case the
// marker has been freed (a null marker gives -1).  Callers use the returned
// index and do not touch the marker after a -1.
int32_t insertMarker(MarkerGroup &group, Marker *marker);
void removeMarker(MarkerGroup &group, Marker *marker);
// Removes (and frees) the marker at the index; nothing for an index outside.
void removeMarkerAt(MarkerGroup &group, int32_t index);
// Removes the marker at the index without freeing it; null for an index
// outside the group.
Marker *takeMarkerAt(MarkerGroup &group, int32_t index);

// None of these leaves the store without a group, even when allocation
// fails: addGroup then adds nothing, and deleting the last group or clearing
// keeps an emptied old group named "Default" when no new one can be made.
MarkerGroup &current(MarkerStore &store);
void addGroup(MarkerStore &store);
void deleteCurrentGroup(MarkerStore &store);
// Does nothing when target is another group that cannot grow.
void moveMarker(MarkerStore &store, int32_t index, MarkerGroup &target);
void clear(MarkerStore &store);

void constructStore(MarkerStore &store);
void teardownStore(MarkerStore &store);

// The one store of the module.  It is constructed during the module's static
// initialisation and torn down when the module unloads (store_lifetime.cpp);
// no other code constructs it.
extern MarkerStore markerStore;

}  // namespace tallymarker
