// Master handlers in the scene: applying and removing them, their events,
// instance updates, and a list that changes while the host walks it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <string_view>

#include "host.h"
#include "system_library.h"
#include "instance_update.h"

namespace {

// Checks how a Host keeps its list of master handlers while commands, events and the masters
// themselves change it. loadMasters writes a small scene, loads it and sets mark to the end of the
// log, so that logSinceMark gives what happened after the load. The block lines steer the fixture
// master: "remove 1", "clear" or "update-self" makes it call back into the host during its event.
// Instances are numbered from 1 in the order they are made, so the log tells which one was called
// or destroyed.
const std::string masterModule = std::string(TALLYMARKER_FIXTURE_DIR) + "/fixture_master_module.p";

class Masters : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(host.loadModule(masterModule, error)) << error;
  }

  // Loads a scene whose masters hold the given blocks, one line each.
  void loadMasters(const std::vector<std::string> &blocks) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("host_masters_test_" + std::to_string(::getpid()) + ".lws");
    std::ofstream file(path, std::ios::binary);
    file << "LWSC\n3\n\n";
    for (std::size_t i = 0; i < blocks.size(); ++i)
      file << "Plugin MasterHandler " << i + 1 << " Fixture_Master\n"
           << blocks[i] << "\nEndPlugin\n";
    // Closed by hand, as the load below reads the file while the stream is still in scope; text
    // left in its buffer would be missing.
    file.close();
    std::string error;
    ASSERT_TRUE(host.loadScene(path.string(), error)) << error;
    std::filesystem::remove(path);
    // Set last, so that the lines logged by the load itself stay out of logSinceMark.
    mark = host.log().size();
  }

  std::vector<std::string> logSinceMark() const {
    return {host.log().begin() + static_cast<long>(mark), host.log().end()};
  }

  tallyhost::Host host;
  std::size_t mark = 0;
};

TEST_F(Masters, ApplyAppendsAndRemoveCountsFromOne) {
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  ASSERT_EQ(host.masterCount(), 3);
  EXPECT_EQ(host.masterServerName(2), "Fixture_Master");
  // The command counts masters from 1 and describeMaster from 0: this removes the master at index
  // 1, and #3 moves up into its place.
  ASSERT_TRUE(host.evaluate("RemoveServer MasterHandler 2"));
  EXPECT_EQ(host.log().back(), "Error: destroyed #2");
  ASSERT_EQ(host.masterCount(), 2);
  EXPECT_EQ(host.describeMaster(0), "Fixture #1 with 0 lines");
  EXPECT_EQ(host.describeMaster(1), "Fixture #3 with 0 lines");
  EXPECT_EQ(host.describeMaster(2), "");
  // Two masters are left, so number 3, valid a moment ago, is now past the end and must be refused
  // without a change.
  EXPECT_FALSE(host.evaluate("RemoveServer MasterHandler 3"));
  EXPECT_EQ(host.masterCount(), 2);
}

TEST_F(Masters, AMasterMayRemoveItselfDuringItsOwnEvent) {
  loadMasters({"remove 1", "keep"});
  // The removal moves #2 into the first place while the walk stands there. A walk that simply went
  // on to the second place would skip #2, yet the expected log holds its event.
  ASSERT_TRUE(host.runCommand("GoToFrame 1"));
  EXPECT_EQ(logSinceMark(),
            (std::vector<std::string>{"GoToFrame 1", "Error: event 1 of #1",
                                      "RemoveServer MasterHandler 1", "Error: destroyed #1",
                                      "Error: event done of #1", "Error: event 1 of #2",
                                      "Error: event done of #2"}));
  ASSERT_EQ(host.masterCount(), 1);
  EXPECT_EQ(host.describeMaster(0), "Fixture #2 with 1 lines");
}

TEST_F(Masters, AMasterRemovedDuringAnothersEventGetsNoEvent) {
  loadMasters({"remove 2", "keep", "keep"});
  // #2 is gone before its turn and #3 has taken its place: the first must get no event, and the
  // second must still get one.
  ASSERT_TRUE(host.runCommand("GoToFrame 1"));
  EXPECT_EQ(logSinceMark(),
            (std::vector<std::string>{"GoToFrame 1", "Error: event 1 of #1",
                                      "RemoveServer MasterHandler 2", "Error: destroyed #2",
                                      "Error: event done of #1", "Error: event 1 of #3",
                                      "Error: event done of #3"}));
  EXPECT_EQ(host.masterCount(), 2);
}

TEST_F(Masters, ClearingTheSceneDuringAnEventEndsTheWalk) {
  loadMasters({"clear", "keep"});
  // Both instances are destroyed inside the event of #1, which still runs to its end; after it the
  // walk finds nobody left to call.
  ASSERT_TRUE(host.runCommand("GoToFrame 1"));
  EXPECT_EQ(logSinceMark(),
            (std::vector<std::string>{"GoToFrame 1", "Error: event 1 of #1", "ClearScene",
                                      "Error: destroyed #1", "Error: destroyed #2",
                                      "Error: event done of #1"}));
  EXPECT_EQ(host.masterCount(), 0);
}

TEST_F(Masters, AnUpdateComesOnceAfterTheCallbackThatAsked) {
  loadMasters({"keep", "keep"});
  // The request is made while the command runs, so its own line comes first and event 3 follows
  // when it is done. #2 did not ask and gets nothing.
  ASSERT_TRUE(host.evaluate("Fixture_AskUpdate"));
  EXPECT_EQ(logSinceMark(),
            (std::vector<std::string>{"Fixture_AskUpdate", "Error: asked for an update",
                                      "Error: event 3 of #1", "Error: event done of #1"}));
}

TEST_F(Masters, AnUpdateAskedDuringAnEventFollowsIt) {
  loadMasters({"update-self"});
  // Event 2 ends before event 3 begins, so the update is not nested in the callback that asked for
  // it. The log stops there: the update does not lead to another one.
  host.setCurrentTime(0.5);
  EXPECT_EQ(logSinceMark(),
            (std::vector<std::string>{"Error: event 2 of #1", "Error: event done of #1",
                                      "Error: event 3 of #1", "Error: event done of #1"}));
}

TEST_F(Masters, AnUpdateAskedOutsideAHostCallWaitsForDelivery) {
  loadMasters({"keep"});
  std::string reason;
  const auto library = tallyhost::SystemLibrary::open(masterModule, reason);  // the loaded one
  ASSERT_NE(library, nullptr) << reason;
  // find gives a bare address, so the cast must repeat the exported function's real signature; the
  // compiler cannot check it.
  const auto firstInstance =
      reinterpret_cast<void *(*)()>(library->find("fixtureFirstInstance"));
  ASSERT_NE(firstInstance, nullptr);
  const auto update =
      reinterpret_cast<InstanceUpdate>(host.globalLookup()(INSTANCE_UPDATE_GLOBAL, 0));
  // The test calls this directly, outside any callback of the host, so there is no end of a
  // callback at which the update could be delivered.
  EXPECT_EQ(update("MasterHandler", firstInstance()), 1);
  EXPECT_EQ(host.log().size(), mark) << "nothing is delivered while the asker runs";
  host.deliverUpdates();
  EXPECT_EQ(logSinceMark(),
            (std::vector<std::string>{"Error: event 3 of #1", "Error: event done of #1"}));
  update("MasterHandler", firstInstance());
  ASSERT_TRUE(host.evaluate("GoToFrame 3"));
  // Third from the end: the end of event 3 and the command's own line come after it.
  EXPECT_EQ(host.log()[host.log().size() - 3], "Error: event 3 of #1") << "delivered first";
}

TEST_F(Masters, UpdatesOnlyForInstancesInTheScene) {
  int stranger = 0;
  // A valid address that belongs to no instance must be refused just like null.
  EXPECT_FALSE(host.requestInstanceUpdate("MasterHandler", &stranger));
  EXPECT_FALSE(host.requestInstanceUpdate("MasterHandler", nullptr));
}

TEST_F(Masters, ClearingTheSceneDestroysEveryInstance) {
  loadMasters({"a", "b"});
  host.clearScene();
  EXPECT_EQ(logSinceMark(),
            (std::vector<std::string>{"Error: destroyed #1", "Error: destroyed #2"}));
  EXPECT_EQ(host.masterCount(), 0);
}

TEST_F(Masters, OptionsGoToTheInterfaceOfTheSameName) {
  loadMasters({"a", "b"});
  // Options count from 0, so index 1 is instance #2, while 2 and -1 lie outside the list.
  EXPECT_TRUE(host.openMasterOptions(1));
  EXPECT_EQ(host.log().back(), "Error: options of #2");
  EXPECT_FALSE(host.openMasterOptions(2));
  EXPECT_FALSE(host.openMasterOptions(-1));
}

TEST_F(Masters, TheBlockIsWhatTheMasterSavesNow) {
  loadMasters({"first line"});
  EXPECT_EQ(host.masterBlock(0), std::vector<std::string>{"first line"});
  EXPECT_TRUE(host.masterBlock(1).empty());
}

TEST_F(Masters, TheBlockTextEndsEachSavedLine) {
  // The first string becomes two lines of one block; the blanks before "second" must survive the
  // load and the save.
  loadMasters({"first line\n  second", "third"});
  EXPECT_EQ(host.masterBlockText(0), "first line\n  second\n");
  EXPECT_EQ(host.masterBlockText(1), "third\n");
  EXPECT_EQ(host.masterBlockText(2), "");
  EXPECT_EQ(host.masterBlockText(-1), "");
}

TEST_F(Masters, EachBlocksTextIsItsLinesEachEndedByALineBreak) {
  loadMasters({"first line\nsecond line", "only line"});
  EXPECT_EQ(host.masterBlockTexts(),
            (std::vector<std::string>{"first line\nsecond line\n", "only line\n"}));
}

TEST_F(Masters, TheBlockLinesAreHandedOutOneByOneAsTheSaveWritesThem) {
  loadMasters({"first line\n  second", "third"});
  // 2 and -1 name no master: nothing is handed out, which matches the empty block.
  for (int index : {0, 1, 2, -1}) {
    std::vector<std::string> handed;
    host.masterBlockLines(index, [&](std::string_view line) { handed.emplace_back(line); });
    EXPECT_EQ(handed, host.masterBlock(index)) << "master " << index;
  }
}

TEST_F(Masters, ALineTheHandOutCannotTakeFailsTheWholePass) {
  loadMasters({"first line\n  second\nthird"});
  int taken = 0;
  const auto full = [&](std::string_view) {
    // Throws at the second of three lines. The count must stay at 2, and the exception must reach
    // the caller instead of being swallowed on the way.
    if (++taken == 2) throw std::bad_alloc();
  };
  EXPECT_THROW(host.masterBlockLines(0, full), std::bad_alloc);
  EXPECT_EQ(taken, 2) << "no line is taken after the one that failed";
}

}  // namespace
