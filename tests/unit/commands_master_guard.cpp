// The marker commands against the store directly: without a master
// instance only marking acts, and marking adds the master before it
// touches the store.  A failed marker allocation leaves no selection.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/command_servers.h"
#include "support/allocation.h"
#include "markers/marker_store.h"
#include "generic_command.h"
#include "interface_info.h"
#include "scene_info.h"

namespace tallymarker {
namespace {

// Runs the marker commands against the global store with a fake host that answers two lookups, for
// scene and interface information, and records the command texts it is asked to evaluate. The
// fixture rebuilds the store around each test, and run hands a command the fake's lookup and
// evaluate functions. Some tests set InstanceCount by hand to stand for an existing master, then
// look at the texts, the markers and the selection.
struct FakeHost {
  static inline SceneInfo scene{1, 60, 1, 10.0};
  static inline InterfaceInfo interface { 2.0, 1, 60, 1 };
  static inline std::vector<std::string> texts;
  // The marker count at each evaluate call, which shows whether a command text was sent before or
  // after the store changed.
  static inline std::vector<uint32_t> markersWhenEvaluated;

  static void *lookup(const char *name, int32_t) {
    if (std::strcmp(name, SCENE_INFO_GLOBAL) == 0) return &scene;
    if (std::strcmp(name, INTERFACE_INFO_GLOBAL) == 0) return &interface;
    return nullptr;
  }
  static int32_t evaluate(void *, const char *text) {
    texts.emplace_back(text);
    markersWhenEvaluated.push_back(current(markerStore).markers.count);
    return 1;
  }
};

using Activation = int32_t (*)(int32_t, GlobalLookup, void *, void *);

class CommandsOnTheStore : public ::testing::Test {
 protected:
  GenericCommandLocal local{nullptr, FakeHost::evaluate};

  void SetUp() override {
    resetStore();
    FakeHost::texts.clear();
    FakeHost::markersWhenEvaluated.clear();
  }
  void TearDown() override { resetStore(); }

  static void resetStore() {
    // Ends any failure a test left armed, so that it cannot hit the rebuilding of the store.
    stopFailingAllocations();
    teardownStore(markerStore);
    constructStore(markerStore);
  }

  // Two groups, the first current with markers at 1, 2 and 3 s, key 1 on
  // the second, the middle one selected.
  static void fillStore() {
    MarkerGroup &group = current(markerStore);
    for (double time : {1.0, 2.0, 3.0}) {
      Marker *marker = createMarker();
      marker->time = time;
      marker->key = time == 2.0 ? 1 : 0;
      ASSERT_GE(insertMarker(group, marker), 0);
    }
    group.selectedIndex = 1;
    addGroup(markerStore);
    // Set after addGroup, so that the group with the markers is current whatever addGroup selects.
    markerStore.currentGroup = 0;
  }

  int32_t run(Activation activation) {
    return activation(GENERIC_COMMAND_VERSION, FakeHost::lookup, &local, nullptr);
  }
};

// Binds key 1 so that jumpToKey fits the Activation signature.
int32_t jumpToMarker1(int32_t version, GlobalLookup lookup, void *record, void *) {
  return jumpToKey(1, version, lookup, record);
}

const std::vector<Activation> &guardedCommands() {
  static const std::vector<Activation> commands = {
      unmarkFrame,          jumpToMarker1,         jumpToNextMarker,
      jumpToPreviousMarker, jumpToNextMarkerGroup, jumpToPreviousMarkerGroup};
  return commands;
}

TEST_F(CommandsOnTheStore, WithoutAMasterNothingButMarkingActs) {
  fillStore();
  // The selected marker is at 2 s, so unmarkFrame would have one to remove if it acted.
  FakeHost::interface.currentTime = 2.0;
  for (Activation command : guardedCommands()) {
    EXPECT_EQ(run(command), 0);
    EXPECT_TRUE(FakeHost::texts.empty());
    EXPECT_EQ(current(markerStore).markers.count, 3u);
    EXPECT_EQ(current(markerStore).selectedIndex, 1);
    EXPECT_EQ(markerStore.currentGroup, 0u);
  }
}

// The same commands do act once a master exists, so the test above fails
// when the guard is missing.
TEST_F(CommandsOnTheStore, WithAMasterEachOfThemActs) {
  fillStore();
  markerStore.InstanceCount = 1;
  FakeHost::interface.currentTime = 3.0;
  EXPECT_EQ(run(unmarkFrame), 0);
  EXPECT_EQ(current(markerStore).markers.count, 2u);
  EXPECT_EQ(run(jumpToMarker1), 0);
  EXPECT_EQ(run(jumpToPreviousMarker), 0);
  EXPECT_EQ(run(jumpToNextMarker), 0);
  // At 10 frames a second, key 1's marker at 2 s is frame 20. The previous and next moves start
  // from that selection, not from the current time, which is still 3 s, and so give frames 10 and
  // 20.
  EXPECT_EQ(FakeHost::texts,
            (std::vector<std::string>{"GoToFrame 20", "GoToFrame 10", "GoToFrame 20"}));
  EXPECT_EQ(run(jumpToNextMarkerGroup), 0);
  EXPECT_EQ(markerStore.currentGroup, 1u);
  EXPECT_EQ(run(jumpToPreviousMarkerGroup), 0);
  EXPECT_EQ(markerStore.currentGroup, 0u);
  markerStore.InstanceCount = 0;
}

TEST_F(CommandsOnTheStore, MarkingAddsTheMasterBeforeTheMarker) {
  FakeHost::interface.currentTime = 2.0;
  EXPECT_EQ(run(markFrame), 0);
  EXPECT_EQ(FakeHost::texts,
            std::vector<std::string>{"ApplyServer MasterHandler RX-D_TallyMarker"});
  // The store held no marker when the host was asked to add the master. The fake creates no
  // instance, yet the marker is still added.
  EXPECT_EQ(FakeHost::markersWhenEvaluated, std::vector<uint32_t>{0});
  ASSERT_EQ(current(markerStore).markers.count, 1u);
  EXPECT_EQ(current(markerStore).selectedIndex, 0);
}

TEST_F(CommandsOnTheStore, AMarkerThatCannotBeMadeLeavesNoSelection) {
  fillStore();
  markerStore.InstanceCount = 1;
  FakeHost::interface.currentTime = 5.0;
  // No marker lies at 5 s, so marking has to allocate one. The failure costs the selection that
  // fillStore made but none of its markers, and the command still returns 0.
  failAllocation(1, true);
  EXPECT_EQ(run(markFrame), 0);
  stopFailingAllocations();
  EXPECT_EQ(current(markerStore).markers.count, 3u);
  EXPECT_EQ(current(markerStore).selectedIndex, -1);
  markerStore.InstanceCount = 0;
}

TEST_F(CommandsOnTheStore, OtherVersionsAreRefused) {
  fillStore();
  markerStore.InstanceCount = 1;
  for (Activation command : guardedCommands()) {
    // A master exists here, so the 1 comes from the version check; the master guard returns 0.
    EXPECT_EQ(command(3, FakeHost::lookup, &local, nullptr), 1);
  }
  EXPECT_EQ(markFrame(3, FakeHost::lookup, &local, nullptr), 1);
  EXPECT_TRUE(FakeHost::texts.empty());
  EXPECT_EQ(current(markerStore).markers.count, 3u);
  markerStore.InstanceCount = 0;
}

}  // namespace
}  // namespace tallymarker
