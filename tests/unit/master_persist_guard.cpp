// The save guard: every save runs while there is one instance; with several,
// each of the host's passes over them saves the store once.  Every load runs,
// each reading its own entry, and a save right after a load writes the
// whole store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/master_test_support.h"

namespace tallymarker {
namespace {

using testing::addMarker;
using testing::BlockSink;
using testing::BlockSource;
using testing::FakeHost;
using testing::FreshStore;
using testing::loadBlock;
using Lines = std::vector<std::string>;

class PersistGuardTest : public FreshStore {
 protected:
  void TearDown() override {
    while (markerStore.InstanceCount > 0) destroyInstance(&markerStore);
    FreshStore::TearDown();
  }

  static void createInstances(int count) {
    for (int i = 0; i < count; ++i) createInstance(nullptr, nullptr, nullptr);
  }

  // One save per instance, as the host saves a scene; the blocks written.
  static std::vector<Lines> savePass() {
    std::vector<Lines> blocks;
    for (int32_t i = 0; i < markerStore.InstanceCount; ++i) {
      BlockSink sink;
      EXPECT_EQ(saveInstance(&markerStore, sink.state()), nullptr);
      blocks.push_back(sink.lines());
    }
    return blocks;
  }

  static void loadPass(const std::vector<Lines> &blocks) {
    for (const Lines &block : blocks) EXPECT_EQ(loadBlock(block), nullptr);
  }
};

const Lines twoGroups{"TallyMarker 1 {", "  Group {", "    Name A", "    Marker {",
                      "      Time 1",    "    }",     "  }",        "  Group {",
                      "    Name B",      "  }",       "}"};

TEST_F(PersistGuardTest, WithOneInstanceEveryLoadAndSaveRuns) {
  createInstances(1);
  loadBlock(twoGroups);
  loadBlock(twoGroups);  // appended: the store is no longer in its start state
  EXPECT_EQ(markerStore.groups.count, 4u);
  Lines first = savePass().at(0);
  Lines second = savePass().at(0);
  EXPECT_EQ(first.size(), 21u);
  EXPECT_EQ(second, first);
}

TEST_F(PersistGuardTest, WithSeveralInstancesEachPassSavesTheStoreOnce) {
  addMarker(current(markerStore), 2.0);
  Lines whole = testing::saveBlock();
  createInstances(3);
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<Lines> blocks = savePass();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0], whole) << "pass " << pass;
    EXPECT_TRUE(blocks[1].empty());
    EXPECT_TRUE(blocks[2].empty());
  }
}

// Two entries of the master in one scene: the second's groups follow the
// first's, whether the instances are made at once or one by one.
TEST_F(PersistGuardTest, EveryInstanceLoadsItsOwnEntry) {
  createInstances(2);
  loadPass({twoGroups, twoGroups});
  EXPECT_EQ(markerStore.groups.count, 4u);
  while (markerStore.InstanceCount > 0) destroyInstance(&markerStore);
  createInstances(1);
  loadBlock(twoGroups);
  createInstances(1);
  loadBlock(twoGroups);
  EXPECT_EQ(markerStore.groups.count, 4u);
}

TEST_F(PersistGuardTest, SaveRightAfterLoadWritesTheWholeStore) {
  for (int instances : {1, 2}) {
    testing::resetStore();
    while (markerStore.InstanceCount > 0) destroyInstance(&markerStore);
    createInstances(instances);
    loadPass(std::vector<Lines>(static_cast<std::size_t>(instances), twoGroups));
    std::vector<Lines> blocks = savePass();
    EXPECT_EQ(blocks.at(0).size(), 1 + (twoGroups.size() - 2) * instances + 2)
        << instances << " instances";
    EXPECT_EQ(blocks.at(0).front(), "TallyMarker 1 {");
  }
}

TEST_F(PersistGuardTest, AnEventEndsThePass) {
  FakeHost host;  // no lookup kept, so duplicates are not removed here
  createInstances(2);
  Lines whole = testing::saveBlock();
  BlockSink skipped;
  saveInstance(&markerStore, skipped.state());
  EXPECT_TRUE(skipped.lines().empty());
  masterEvent(&markerStore, &host.access);
  EXPECT_EQ(testing::saveBlock(), whole);
}

TEST_F(PersistGuardTest, ARefusedLoadLeavesTheNextToRun) {
  createInstances(2);
  EXPECT_NE(loadBlock({"TallyMarker 2 {", "}"}), nullptr);
  EXPECT_EQ(loadBlock(twoGroups), nullptr);  // the second instance's entry
  EXPECT_EQ(markerStore.groups.count, 2u);
}

}  // namespace
}  // namespace tallymarker
