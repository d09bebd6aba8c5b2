// Makes each allocation of a scenario fail in turn (k = 1, 2, ... until the
// scenario runs without a failure), once failing only allocation k and once
// every allocation from k on.  After each run the store must keep its
// invariants, hold every allocation it made (nothing leaks), have lost no
// marker it should keep, and take the next operation normally.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

using testing::addMarker;
using testing::expectStoreSound;
using testing::FreshStore;
using testing::loadBlock;
using testing::totalMarkers;

struct Scenario {
  const char *name;
  std::function<void()> setUp;
  std::function<void()> run;
  // Checks the outcome against the marker count before the run.
  std::function<void(uint32_t markersBefore)> check;
};

std::vector<std::string> blockOfGroups(int groups, int markersEach) {
  std::vector<std::string> lines{"TallyMarker 1 {"};
  for (int g = 0; g < groups; ++g) {
    lines.insert(lines.end(), {"  Group {", "    Name Group " + std::to_string(g)});
    for (int m = 0; m < markersEach; ++m) {
      lines.insert(lines.end(),
                   {"    Marker {", "      Name Take " + std::to_string(m),
                    "      Key " + std::to_string(m % 12 + 1),
                    "      Time " + std::to_string(m) + ".5", "      Enabled", "    }"});
    }
    lines.emplace_back("  }");
  }
  lines.insert(lines.end(), {"  CurrentGroup 1", "}"});
  return lines;
}

void fillCurrentGroup(int markers) {
  for (int m = 0; m < markers; ++m) {
    addMarker(current(markerStore), m, m % 12 + 1, ("M" + std::to_string(m)).c_str());
  }
}

const Scenario scenarios[] = {
    {"loading a block", [] {},
     [] {
       loadBlock(blockOfGroups(3, 12));  // into the start state
       loadBlock(blockOfGroups(2, 11));  // appended after what is there
     },
     [](uint32_t) { EXPECT_LE(totalMarkers(), 5u * 12u); }},
    {"marking into a full array", [] { fillCurrentGroup(10); },
     [] {
       MarkerGroup &group = current(markerStore);
       clearKey(group, 3);
       group.selectedIndex = insertMarker(group, [] {
         Marker *marker = createMarker();
         if (marker != nullptr) {
           marker->time = 4.25;
           marker->key = 3;
           replaceText(marker->name, "new");
         }
         return marker;
       }());
     },
     [](uint32_t before) {
       const MarkerGroup &group = current(markerStore);
       EXPECT_GE(group.markers.count, before);
       EXPECT_LE(group.markers.count, before + 1);
       if (group.markers.count == before) {
         EXPECT_EQ(group.selectedIndex, -1);
       } else {
         EXPECT_EQ(group.selectedIndex, 5);
         EXPECT_EQ(markerAt(group, 5)->time, 4.25);
       }
     }},
    {"moving a marker between groups",
     [] {
       fillCurrentGroup(21);  // capacity 30
       MarkerGroup &source = current(markerStore);
       while (source.markers.count > 11) removeMarker(source, markerAt(source, 0));
       addGroup(markerStore);
       fillCurrentGroup(10);  // full at capacity 10, keys 1 to 10
       markerStore.currentGroup = 0;
     },
     [] {
       // Both moves shrink the source and the first has to grow the target.
       moveMarker(markerStore, 0, *groupAt(markerStore, 1));
       moveMarker(markerStore, 0, *groupAt(markerStore, 1));
     },
     [](uint32_t before) { EXPECT_EQ(totalMarkers(), before); }},
    {"deleting groups",
     [] {
       for (int g = 0; g < 24; ++g) {
         addGroup(markerStore);
         replaceText(current(markerStore).name, "G");
         fillCurrentGroup(2);
       }
     },
     [] {
       while (markerStore.groups.count > 1) deleteCurrentGroup(markerStore);
       deleteCurrentGroup(markerStore);
       clear(markerStore);
     },
     [](uint32_t) { EXPECT_EQ(markerStore.groups.count, 1u); }},
};

class AllocationFailureLoop : public FreshStore,
                              public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(AllocationFailureLoop, EveryFailedAllocationLeavesASoundStore) {
  const Scenario &scenario = scenarios[std::get<0>(GetParam())];
  const bool fromThenOn = std::get<1>(GetParam());
  SCOPED_TRACE(scenario.name);
  bool completed = false;
  for (uint64_t k = 1; k <= 10000 && !completed; ++k) {
    SCOPED_TRACE("failing allocation " + std::to_string(k));
    testing::resetStore();
    scenario.setUp();
    uint32_t before = totalMarkers();
    failAllocation(k, fromThenOn);
    scenario.run();
    uint64_t failed = failedAllocationCount();
    stopFailingAllocations();
    if (k == 1) {
      ASSERT_GT(failed, 0u) << "the scenario allocates nothing";
    }
    completed = failed == 0;

    expectStoreSound();
    scenario.check(before);
    ASSERT_FALSE(HasFailure());

    // The next operation works normally.
    MarkerGroup &group = current(markerStore);
    uint32_t count = group.markers.count;
    clearKey(group, 12);
    ASSERT_NE(addMarker(group, 1000.0, 12, "after"), nullptr);
    EXPECT_EQ(group.markers.count, count + 1);
    expectStoreSound();
  }
  EXPECT_TRUE(completed) << "the scenario never ran without a failure";
}

std::string scenarioName(const ::testing::TestParamInfo<std::tuple<int, bool>> &info) {
  std::string name = scenarios[std::get<0>(info.param)].name;
  for (char &c : name) {
    if (c == ' ') c = '_';
  }
  return name + (std::get<1>(info.param) ? "_fromThenOn" : "_once");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, AllocationFailureLoop,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Bool()),
                         scenarioName);

}  // namespace
}  // namespace tallymarker
