// What a group keeps beside its markers (order, enabled count, hot-key
// slots) must give the same answers as looking at every marker: random
// runs of the operations that change a group, each followed by every
// lookup compared with a plain scan of the group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "markers/marker_store.h"
#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

using testing::addMarker;

class GroupLookups : public testing::FreshStore {
 protected:
  MarkerGroup &group() { return *groupAt(markerStore, 0); }
  MarkerGroup &other() { return *groupAt(markerStore, 1); }

  void SetUp() override {
    testing::FreshStore::SetUp();
    addGroup(markerStore);
    markerStore.currentGroup = 0;
  }

  // Frame times at 24 fps with repeats, some a hair apart (the same
  // moment), now and then a NaN.
  double someTime() {
    if (pick(20) == 0) return std::numeric_limits<double>::quiet_NaN();
    const double nudges[] = {0.0, 0.0, 4e-10, -8e-10, 2e-9};
    return static_cast<double>(pick(30)) / 24 + nudges[pick(5)];
  }
  int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  Marker *someMarker(MarkerGroup &in) {
    if (in.markers.count == 0) return nullptr;
    return markerAt(in, static_cast<uint32_t>(pick(static_cast<int>(in.markers.count))));
  }

  void changeAtRandom() {
    switch (pick(9)) {
      case 0:
      case 1:
        addMarker(group(), someTime(), 0, nullptr, static_cast<uint8_t>(pick(2)));
        break;
      case 2:
        removeMarker(group(), someMarker(group()));
        break;
      case 3:
        if (group().markers.count > 0) removeMarkerAt(group(), pick(group().markers.count));
        break;
      case 4:
        if (Marker *marker = someMarker(group())) setEnabled(group(), *marker, marker->enabled == 1 ? 0 : 1);
        break;
      case 5:
        if (Marker *marker = someMarker(group())) {  // as the marking commands give a key
          int32_t key = 1 + pick(hotKeySlots);
          clearKey(group(), key);
          marker->key = key;
        }
        break;
      case 6:
        if (Marker *marker = someMarker(group())) marker->key = 0;  // the Key field set to none
        break;
      case 7:
        if (Marker *marker = someMarker(group())) {  // the When field
          marker->time = someTime();
          sortMarkers(group());
        }
        break;
      default:
        if (group().markers.count > 0) {
          moveMarker(markerStore, pick(group().markers.count), other());
          markerStore.currentGroup = 1;
          moveMarker(markerStore, 0, group());
          markerStore.currentGroup = 0;
        }
    }
  }

  static void expectSameAsScans(const MarkerGroup &in) {
    uint32_t enabled = 0;
    for (uint32_t index = 0; index < in.markers.count; ++index) {
      const Marker *marker = markerAt(in, index);
      if (marker->enabled == 1) ++enabled;
      EXPECT_EQ(indexOfMarker(in, marker), indexOf(in.markers, marker));
      EXPECT_EQ(findMarkerAtTime(in, marker->time), firstAtTime(in, marker->time));
    }
    EXPECT_EQ(in.enabledCount, enabled);
    for (int step = 0; step <= 60; ++step) {
      for (double offset : {0.0, 5e-10, -1e-9, 1.5e-9, -3e-9}) {
        double time = static_cast<double>(step) / 48 + offset;
        EXPECT_EQ(findMarkerAtTime(in, time), firstAtTime(in, time)) << time;
      }
    }
    for (int32_t key = 0; key <= hotKeySlots + 1; ++key) {
      EXPECT_EQ(findMarkerWithKey(in, key), firstWithKey(in, key)) << key;
    }
  }

  static const Marker *firstAtTime(const MarkerGroup &in, double time) {
    for (uint32_t index = 0; index < in.markers.count; ++index) {
      if (sameMoment(markerAt(in, index)->time, time)) return markerAt(in, index);
    }
    return nullptr;
  }
  static const Marker *firstWithKey(const MarkerGroup &in, int32_t key) {
    for (uint32_t index = 0; index < in.markers.count; ++index) {
      if (markerAt(in, index)->key == key) return markerAt(in, index);
    }
    return nullptr;
  }

  std::mt19937 random_{12};
};

TEST_F(GroupLookups, AgreeWithScansThroughRandomChanges) {
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    changeAtRandom();
    expectSameAsScans(group());
    expectSameAsScans(other());
    if (HasFailure()) return;
  }
  testing::expectStoreSound();
}

// A new marker goes after the markers of its time; equal times keep the
// order in which they came.
TEST_F(GroupLookups, InsertionGoesAfterEqualTimes) {
  Marker *first = addMarker(group(), 1.0);
  addMarker(group(), 2.0);
  Marker *second = addMarker(group(), 1.0);
  addMarker(group(), 0.5);
  EXPECT_EQ(testing::timesOf(group()), (std::vector<double>{0.5, 1.0, 1.0, 2.0}));
  EXPECT_EQ(markerAt(group(), 1), first);
  EXPECT_EQ(markerAt(group(), 2), second);
  EXPECT_EQ(findMarkerIndexAtTime(group(), 1.0), 1);
  EXPECT_EQ(indexOfMarker(group(), second), 2);
}

// A loaded block may give one slot to several markers: the jump takes the
// first in time order, as a search from the start does.
TEST_F(GroupLookups, LoadedDuplicateKeysGiveTheFirstInTimeOrder) {
  ASSERT_EQ(testing::loadBlock({"TallyMarker 1 {", "  Group {", "    Marker {", "      Key 4",
                                "      Time 3", "    }", "    Marker {", "      Key 4",
                                "      Time 1", "      Enabled", "    }", "  }", "}"}),
            nullptr);
  MarkerGroup &loaded = *groupAt(markerStore, markerStore.groups.count - 1);
  EXPECT_EQ(loaded.enabledCount, 1u);
  Marker *first = findMarkerWithKey(loaded, 4);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, firstWithKey(loaded, 4));
  first->key = 0;
  EXPECT_EQ(findMarkerWithKey(loaded, 4), firstWithKey(loaded, 4));
  EXPECT_NE(findMarkerWithKey(loaded, 4), nullptr);
}

// Marker arrays double as they grow and halve once no more than a quarter
// of their slots is used.
TEST_F(GroupLookups, MarkerArraysGrowAndShrinkGeometrically) {
  for (int index = 0; index < 41; ++index) addMarker(group(), index);
  EXPECT_EQ(group().markers.capacity, 80);
  while (group().markers.count > 21) removeMarkerAt(group(), 0);
  EXPECT_EQ(group().markers.capacity, 80);
  removeMarkerAt(group(), 0);
  EXPECT_EQ(group().markers.capacity, 40);
  while (group().markers.count > 0) removeMarkerAt(group(), 0);
  EXPECT_EQ(group().markers.capacity, 10);
  testing::expectStoreSound();
}

}  // namespace
}  // namespace tallymarker
