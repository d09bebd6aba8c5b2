// Helpers shared by the store, master and scene block unit tests: a fixture
// that gives every test a fresh store, fake load and save states, and a
// check of the store's invariants that also accounts for every allocation.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "support/allocation.h"
#include "markers/marker_store.h"
#include "master/master_callbacks.h"
#include "scene_io.h"

namespace tallymarker::testing {

inline void resetStore() {
  stopFailingAllocations();
  teardownStore(markerStore);
  constructStore(markerStore);
}

class FreshStore : public ::testing::Test {
 protected:
  void SetUp() override { resetStore(); }
  void TearDown() override { resetStore(); }
};

// A load state that hands out the given lines, then reports the end.
class BlockSource {
 public:
  explicit BlockSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  const LoadState *state() { return &state_; }
  std::size_t linesRead() const { return next_; }

 private:
  static int32_t readLine(void *data, char *buffer, int32_t size) {
    auto &source = *static_cast<BlockSource *>(data);
    if (source.next_ >= source.lines_.size()) return -1;
    const std::string &line = source.lines_[source.next_++];
    std::size_t length = std::min(line.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, line.data(), length);
    buffer[length] = '\0';
    return static_cast<int32_t>(length);
  }

  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  LoadState state_{SCENE_IO_TEXT, this, readLine};
};

// A save state that collects the written lines.
class BlockSink {
 public:
  const SaveState *state() { return &state_; }
  const std::vector<std::string> &lines() const { return lines_; }

 private:
  static void writeLine(void *data, const char *text, int32_t length) {
    static_cast<BlockSink *>(data)->lines_.emplace_back(text, static_cast<std::size_t>(length));
  }

  std::vector<std::string> lines_;
  SaveState state_{SCENE_IO_TEXT, this, writeLine};
};

inline const char *loadBlock(std::vector<std::string> lines) {
  BlockSource source(std::move(lines));
  return loadInstance(&markerStore, source.state());
}

inline std::vector<std::string> saveBlock() {
  BlockSink sink;
  saveInstance(&markerStore, sink.state());
  return sink.lines();
}

// A marker put into the group with insertMarker; null if it could not be.
inline Marker *addMarker(MarkerGroup &group, double time, int32_t key = 0,
                         const char *name = nullptr, uint8_t enabled = 1) {
  Marker *marker = createMarker();
  if (marker == nullptr) return nullptr;
  marker->time = time;
  marker->key = key;
  marker->enabled = enabled;
  replaceText(marker->name, name);
  int32_t index = insertMarker(group, marker);
  return index < 0 ? nullptr : marker;
}

inline std::vector<double> timesOf(const MarkerGroup &group) {
  std::vector<double> times;
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    times.push_back(markerAt(group, index)->time);
  }
  return times;
}

inline uint32_t totalMarkers() {
  uint32_t total = 0;
  for (uint32_t index = 0; index < markerStore.groups.count; ++index) {
    total += groupAt(markerStore, index)->markers.count;
  }
  return total;
}

// The array's own rules; returns the allocations it holds (its buffer).
inline int64_t checkArray(const PointerArray &array) {
  EXPECT_GE(array.capacity, 0);
  EXPECT_LE(static_cast<int64_t>(array.count), array.capacity);
  EXPECT_EQ(array.growStep, 10);
  EXPECT_EQ(array.shrinkSlack, 20);
  EXPECT_EQ(array.keepOrder, 1);
  EXPECT_EQ(array.items == nullptr, array.capacity == 0);
  return array.items != nullptr ? 1 : 0;
}

// The allocations of a list of kept records: each record and its lines.
inline int64_t keptAllocations(const KeptRecord *record) {
  int64_t count = 0;
  for (; record != nullptr; record = record->next) count += 1 + (record->lines != nullptr ? 1 : 0);
  return count;
}

// Checks invariants 1 to 3 of the store (sorted groups and unique keys only
// when asked: a loaded block keeps its own order and keys) and that every
// allocation still made is reachable from the store: nothing leaked.
inline void expectStoreSound(bool sortedAndKeyed = true) {
  const MarkerStore &store = markerStore;
  ASSERT_GE(store.groups.count, 1u);
  ASSERT_LT(store.currentGroup, store.groups.count);
  int64_t reachable = checkArray(store.groups) + (store.PendingCommand != nullptr ? 1 : 0) +
                      keptAllocations(store.kept);
  std::set<const char *> chunks;
  for (uint32_t g = 0; g < store.groups.count; ++g) {
    const MarkerGroup *group = groupAt(store, g);
    ASSERT_NE(group, nullptr);
    reachable += 1 + (group->name != nullptr ? 1 : 0) + checkArray(group->markers) +
                 keptAllocations(group->kept);
    std::vector<int> keyHolders(13, 0);
    for (uint32_t m = 0; m < group->markers.count; ++m) {
      const Marker *marker = markerAt(*group, m);
      ASSERT_NE(marker, nullptr);
      if (marker->chunkOffset != 0)
        chunks.insert(reinterpret_cast<const char *>(marker) - marker->chunkOffset);
      reachable += (marker->chunkOffset == 0 ? 1 : 0) +
                   (marker->name != nullptr && !nameSharesRecord(*marker) ? 1 : 0) +
                   (marker->note != nullptr ? 1 : 0) +
                   keptAllocations(marker->kept);
      if (marker->key >= 1 && marker->key <= 12) ++keyHolders[marker->key];
      if (sortedAndKeyed && m > 0) {
        EXPECT_LE(compareMarkerTimes(markerAt(*group, m - 1), marker), 0);
      }
    }
    if (sortedAndKeyed) {
      for (int holders : keyHolders) EXPECT_LE(holders, 1);
    }
  }
  reachable += static_cast<int64_t>(chunks.size());
  EXPECT_EQ(liveAllocationCount(), reachable) << "allocations not reachable from the store";
}

}  // namespace tallymarker::testing
