// The markers of a loaded block share chunks of memory: each marker can
// still be freed, moved, renamed and cleared on its own, the chunks go with
// their last marker, and a load that runs out of memory in any chunk gives
// everything back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

using testing::expectStoreSound;
using testing::FreshStore;
using testing::loadBlock;
using Lines = std::vector<std::string>;

using SceneBlockChunksTest = FreshStore;

std::string nameOf(int index) {
  return "Take " + std::to_string(index);
}

// Enough markers to fill the growing chunks and several of the largest.
constexpr int manyMarkers = 12000;

Lines blockOf(int markers) {
  Lines block = {"TallyMarker 1 {", "  Group {", "    Name Default"};
  for (int index = 0; index < markers; ++index) {
    block.insert(block.end(), {"    Marker {", "      Name " + nameOf(index),
                               "      Time " + std::to_string(index) + ".5", "    }"});
  }
  block.insert(block.end(), {"  }", "}"});
  return block;
}

// Each marker of the group still holds its own name and time.
void expectMarkersIntact(const MarkerGroup &group) {
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    const Marker &marker = *markerAt(group, index);
    ASSERT_NE(marker.name, nullptr) << index;
    const int taken = std::stoi(std::string(marker.name).substr(5));
    EXPECT_EQ(marker.time, taken + 0.5) << marker.name;
  }
}

TEST_F(SceneBlockChunksTest, ALargeLoadMakesFewAllocations) {
  const int64_t before = liveAllocationCount();
  ASSERT_EQ(loadBlock(blockOf(manyMarkers)), nullptr);
  EXPECT_LT(liveAllocationCount() - before, 20) << "one allocation per marker";
  expectMarkersIntact(current(markerStore));
  expectStoreSound();
}

// Markers taken from every chunk are freed, moved to another group and
// renamed; the others keep their names and times, and every chunk is still
// held while one of its markers lives.
TEST_F(SceneBlockChunksTest, LoadedMarkersAreFreedMovedAndRenamedOneByOne) {
  ASSERT_EQ(loadBlock(blockOf(manyMarkers)), nullptr);
  addGroup(markerStore);
  MarkerGroup &other = current(markerStore);
  markerStore.currentGroup = 0;
  MarkerGroup &loaded = current(markerStore);
  for (int32_t index = static_cast<int32_t>(loaded.markers.count) - 1; index >= 0; index -= 7) {
    if (index % 3 == 0) removeMarkerAt(loaded, index);
    if (index % 3 == 1) moveMarker(markerStore, index, other);
    if (index % 3 == 2)
      renameMarker(*markerAt(loaded, static_cast<uint32_t>(index)), nameOf(index).c_str());
  }
  EXPECT_LT(loaded.markers.count, static_cast<uint32_t>(manyMarkers));
  EXPECT_GT(other.markers.count, 0u);
  expectMarkersIntact(loaded);
  expectMarkersIntact(other);
  expectStoreSound();
}

// All but one marker of each chunk freed, then the store cleared: nothing
// is left behind once the next load has had its chance at the spare room.
TEST_F(SceneBlockChunksTest, AStoreClearedWithChunksPartlyFreedLeavesNothing) {
  const int64_t before = liveAllocationCount();
  ASSERT_EQ(loadBlock(blockOf(manyMarkers)), nullptr);
  MarkerGroup &loaded = current(markerStore);
  for (int32_t index = static_cast<int32_t>(loaded.markers.count) - 1; index >= 0; --index) {
    if (index % 1000 != 0) removeMarkerAt(loaded, index);
  }
  ASSERT_EQ(loaded.markers.count, static_cast<uint32_t>(manyMarkers / 1000));
  expectMarkersIntact(loaded);
  expectStoreSound();
  clear(markerStore);
  ASSERT_EQ(loadBlock({"TallyMarker 1 {", "}"}), nullptr);
  EXPECT_EQ(liveAllocationCount(), before);
}

// A block loaded over a cleared store of the same size reuses its room and
// reads back the same; what it does not need is freed.
TEST_F(SceneBlockChunksTest, ALoadAfterAClearReadsTheSameAndKeepsNoSpareRoom) {
  const int64_t before = liveAllocationCount();
  ASSERT_EQ(loadBlock(blockOf(manyMarkers)), nullptr);
  const int64_t loaded = liveAllocationCount();
  const Lines saved = testing::saveBlock();
  clear(markerStore);
  ASSERT_EQ(loadBlock(blockOf(manyMarkers)), nullptr);
  EXPECT_EQ(testing::saveBlock(), saved);
  EXPECT_EQ(liveAllocationCount(), loaded);
  expectStoreSound();
  clear(markerStore);
  ASSERT_EQ(loadBlock(blockOf(10)), nullptr);
  expectMarkersIntact(current(markerStore));
  expectStoreSound();
  clear(markerStore);
  ASSERT_EQ(loadBlock({"TallyMarker 1 {", "}"}), nullptr);
  EXPECT_EQ(liveAllocationCount(), before);
}

// Each allocation of a load of several chunks fails in turn, into the start
// state and after a clear that left spare room: the load says it ran out of
// memory and leaves the store as it was, or reads the whole block.
TEST_F(SceneBlockChunksTest, ALoadOfManyChunksThatRunsOutOfMemoryLeavesTheStoreAsItWas) {
  const Lines block = blockOf(manyMarkers);
  ASSERT_EQ(loadBlock(block), nullptr);
  const Lines loaded = testing::saveBlock();
  for (const bool afterClear : {false, true}) {
    for (uint64_t k = 1;; ++k) {
      testing::resetStore();
      if (afterClear) {
        ASSERT_EQ(loadBlock(block), nullptr);
        clear(markerStore);
      }
      const Lines before = testing::saveBlock();
      failAllocation(k, false);
      const char *error = loadBlock(block);
      stopFailingAllocations();
      if (failedAllocationCount() == 0) break;
      if (error == nullptr) {
        EXPECT_EQ(testing::saveBlock(), loaded) << k;
      } else {
        EXPECT_STREQ(error, "TallyMarker Load Error:  Out of memory; aborting load.") << k;
        EXPECT_EQ(testing::saveBlock(), before) << k;
      }
      expectStoreSound();
    }
  }
}

}  // namespace
}  // namespace tallymarker
