// The growable array of record pointers the store is built from.
#include <algorithm>
#include <cstring>
#include <limits>

#include "markers/marker_store.h"
#include "support/allocation.h"

namespace tallymarker {

namespace {

void **allocateSlots(int32_t capacity) {
  if (capacity <= 0) return nullptr;
  return static_cast<void **>(allocateMemory(static_cast<std::size_t>(capacity) * sizeof(void *)));
}

bool isFull(const PointerArray &array) {
  return static_cast<int64_t>(array.count) >= static_cast<int64_t>(array.capacity);
}

// The slot goes, the items after it kept in order or the last moved in.
bool dropSlot(PointerArray &array, int32_t index) {
  if (index < 0 || static_cast<uint32_t>(index) >= array.count) return false;
  uint32_t last = array.count - 1;
  if (array.keepOrder != 0) {
    std::memmove(array.items + index, array.items + index + 1,
                 (last - static_cast<uint32_t>(index)) * sizeof(void *));
  } else {
    array.items[index] = array.items[last];
  }
  array.count = last;
  return true;
}

}  // namespace

void init(PointerArray &array, int32_t capacity, int32_t growStep, int32_t shrinkSlack) {
  array.growStep = growStep;
  array.shrinkSlack = shrinkSlack;
  array.count = 0;
  array.keepOrder = 1;
  array.items = allocateSlots(capacity);
  // Without a buffer the array must not claim any slots, or the next append
  // would write through a null buffer; an empty capacity grows on append.
  array.capacity = array.items == nullptr ? 0 : capacity;
}

bool makeRoom(PointerArray &array) {
  if (!isFull(array)) return true;
  if (array.capacity > std::numeric_limits<int32_t>::max() - array.growStep) return false;
  return resize(array, array.capacity + array.growStep);
}

bool makeRoomForMany(PointerArray &array) {
  if (!isFull(array) || array.capacity < array.growStep) return makeRoom(array);
  if (array.capacity > std::numeric_limits<int32_t>::max() / 2) return makeRoom(array);
  return resize(array, array.capacity * 2);
}

void append(PointerArray &array, void *item) {
  if (!makeRoom(array)) return;
  array.items[array.count] = item;
  ++array.count;
}

int32_t indexOf(const PointerArray &array, const void *item) {
  for (uint32_t index = 0; index < array.count; ++index) {
    if (array.items[index] == item) return static_cast<int32_t>(index);
  }
  return -1;
}

void removeAt(PointerArray &array, int32_t index) {
  if (!dropSlot(array, index)) return;
  int32_t threshold = array.capacity - array.shrinkSlack;
  if (static_cast<int64_t>(array.count) < threshold && threshold >= 1) resize(array, threshold);
}

void removeFromMany(PointerArray &array, int32_t index) {
  if (!dropSlot(array, index)) return;
  int32_t half = array.capacity / 2;
  if (static_cast<int64_t>(array.count) * 4 <= array.capacity && half >= array.growStep) {
    resize(array, half);
  }
}

// The slots are reallocated rather than copied: a group's large array
// grows in place or is moved by the system, its pages not touched again.
bool resize(PointerArray &array, int32_t newCapacity) {
  if (newCapacity < 0) return false;
  if (newCapacity == 0) {
    release(array);
    return true;
  }
  void *items =
      reallocateMemory(array.items, static_cast<std::size_t>(newCapacity) * sizeof(void *));
  if (items == nullptr) return false;
  array.items = static_cast<void **>(items);
  array.capacity = newCapacity;
  array.count = std::min(array.count, static_cast<uint32_t>(newCapacity));
  return true;
}

bool reset(PointerArray &array, int32_t newCapacity) {
  freeMemory(array.items);
  array.count = 0;
  array.items = allocateSlots(newCapacity);
  array.capacity = array.items == nullptr ? 0 : newCapacity;
  return array.items != nullptr || newCapacity == 0;
}

void release(PointerArray &array) {
  freeMemory(array.items);
  array.items = nullptr;
  array.count = 0;
  array.capacity = 0;
}

}  // namespace tallymarker
