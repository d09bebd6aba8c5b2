// The scene block reader: errors, keywords, depth, values and how a block
// joins what the store already holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "master/block_limits.h"
#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

using testing::addMarker;
using testing::BlockSource;
using testing::expectStoreSound;
using testing::FreshStore;
using testing::loadBlock;
using testing::saveBlock;
using testing::timesOf;
using Lines = std::vector<std::string>;

using SceneBlockReaderTest = FreshStore;

constexpr char unrecognized[] =
    "TallyMarker Error:  Unrecognized TallyMarker data found; aborting load.";
constexpr char versionMissing[] = "TallyMarker Load Error:  Version Number Missing; aborting load.";
constexpr char unsupported[] = "TallyMarker Load Error:  Unsupported Version; aborting load.";
constexpr char outOfMemory[] = "TallyMarker Load Error:  Out of memory; aborting load.";

Lines startState() {
  return saveBlock();
}

std::string groupName(uint32_t index) {
  const char *name = groupAt(markerStore, index)->name;
  return name ? name : "(none)";
}

TEST_F(SceneBlockReaderTest, HeaderErrorsLeaveTheStoreUnchanged) {
  struct Case {
    const char *header;
    const char *error;
  };
  const Case cases[] = {
      {"Tally 1 {", unrecognized},        {"", unrecognized},
      {"Group {", unrecognized},          {"TallyMarker", versionMissing},
      {"TallyMarker   ", versionMissing}, {"TallyMarker 2 {", unsupported},
      {"TallyMarker 0 {", unsupported},   {"TallyMarker x {", unsupported},
      {"TallyMarker 1.5 {", nullptr},     {"  tallymarker 1{", nullptr},
      {"TALLYMARKER +1 {", nullptr},
  };
  for (const Case &c : cases) {
    testing::resetStore();
    Lines before = startState();
    const char *error = loadBlock({c.header, "  Group {", "    Name Loaded", "  }", "}"});
    if (c.error == nullptr) {
      EXPECT_EQ(error, nullptr) << c.header;
      EXPECT_EQ(groupName(0), "Loaded") << c.header;
    } else {
      EXPECT_STREQ(error, c.error) << c.header;
      EXPECT_EQ(saveBlock(), before) << c.header;
    }
  }
}

// Each allocation of the load fails in turn, into the start state and into
// a store that already holds markers: the load reads the whole block or
// says it ran out of memory and leaves the store as it was.
void expectFailedLoadsLeaveTheStore(const Lines &block) {
  const std::function<void()> setUps[] = {
      [] {},
      [] {
        addMarker(current(markerStore), 2, 1, "Kept");
        addGroup(markerStore);
      },
  };
  for (const auto &setUp : setUps) {
    testing::resetStore();
    setUp();
    loadBlock(block);
    const Lines loaded = saveBlock();
    for (uint64_t k = 1;; ++k) {
      testing::resetStore();
      setUp();
      const Lines before = saveBlock();
      const int64_t liveBefore = liveAllocationCount();
      failAllocation(k, false);
      const char *error = loadBlock(block);
      stopFailingAllocations();
      if (failedAllocationCount() == 0) break;
      if (error == nullptr) {
        EXPECT_EQ(saveBlock(), loaded) << k;
      } else {
        EXPECT_STREQ(error, outOfMemory) << k;
        EXPECT_EQ(saveBlock(), before) << k;
        EXPECT_EQ(liveAllocationCount(), liveBefore) << k;
      }
      expectStoreSound();
    }
  }
}

TEST_F(SceneBlockReaderTest, ALoadThatRunsOutOfMemoryLeavesTheStoreAsItWas) {
  expectFailedLoadsLeaveTheStore(
      {"TallyMarker 1 {", "  Group {", "    Name Dialogue", "    Marker {", "      Name Take 1",
       "      Key 2", "      Time 1.5", "      Enabled", "    }", "    Marker {", "      Time 0.5",
       "    }", "  }", "  Group {", "    Name Music", "  }", "  CurrentGroup 1", "}"});
}

// The same when the block holds records the reader keeps without reading.
TEST_F(SceneBlockReaderTest, ALoadThatRunsOutOfMemoryKeepingRecordsLeavesTheStoreAsItWas) {
  expectFailedLoadsLeaveTheStore(
      {"TallyMarker 1 {",  "  Layout {",        "    Width 3",   "  }",
       "  Group {",        "    Name Dialogue", "    Filter {",  "    }",
       "    Marker {",     "      Time 1.5",    "      Extra {", "        Inner {",
       "        }",        "      }",           "    }",         "  }",
       "  CurrentGroup 0", "  Settings {",      "  }",           "}"});
}

// The same when the marker's name comes after its other lines, twice, and
// the marker holds a note and a record of its own.
TEST_F(SceneBlockReaderTest, ALoadThatRunsOutOfMemoryInANamedMarkerLeavesTheStoreAsItWas) {
  expectFailedLoadsLeaveTheStore({"TallyMarker 1 {", "  Group {", "    Marker {", "      Time 2",
                                  "      Name First", "      Note Look here", "      Extra {",
                                  "      }", "      Name Second", "    }", "    Marker {",
                                  "      Name Only", "    }", "  }", "}"});
}

// Records the reader does not know are written back by the writer where
// they stood, line for line: in the block, in a group and in a marker, at
// the start, between lines and at the end, nested or not; also a record
// that the block ends inside of (closed, so that it cannot take the
// block's own closing lines at the next load), and the records of a block
// read after another block's groups.
TEST_F(SceneBlockReaderTest, UnknownRecordsAreWrittenBackWhereTheyStood) {
  const Lines first = {"TallyMarker 1 {",
                       "  Layout {",
                       "    Width 3",
                       "  }",
                       "  Group {",
                       "    Filter {",
                       "    }",
                       "    Name G",
                       "    Marker {",
                       "      Name A",
                       "\tOdd  {",
                       "  }  ",
                       "      Time 1",
                       "      Enabled",
                       "      Extra {",
                       "        Inner {",
                       "        }",
                       "      }",
                       "    }",
                       "    Gap {",
                       "    }",
                       "    Marker {",
                       "      Time 2",
                       "      Enabled",
                       "    }",
                       "    Tail {",
                       "    }",
                       "  }",
                       "  Between {",
                       "  }",
                       "  Group {",
                       "    Name H",
                       "  }",
                       "  CurrentGroup 1",
                       "  Settings {",
                       "    On",
                       "  }",
                       "}"};
  ASSERT_EQ(loadBlock(first), nullptr);
  EXPECT_EQ(saveBlock(), first);
  expectStoreSound();
  // A second block's records follow the first block's groups.
  ASSERT_EQ(loadBlock({"TallyMarker 1 {", "  Group {", "    Name Late", "    Marker {",
                       "      Time 3", "      Enabled", "    }", "  }", "  After {", "  }",
                       "  CurrentGroup 0", "  Open {", "    Line"}),
            nullptr);
  Lines both(first.begin(), first.end() - 5);
  for (const char *line : {"  Group {", "    Name Late", "    Marker {", "      Time 3",
                           "      Enabled", "    }", "  }", "  After {", "  }", "  CurrentGroup 1",
                           "  Settings {", "    On", "  }", "  Open {", "    Line", "  }", "}"})
    both.emplace_back(line);
  EXPECT_EQ(saveBlock(), both);
  expectStoreSound();
  // Read again, the block is written as it stands.
  testing::resetStore();
  ASSERT_EQ(loadBlock(both), nullptr);
  EXPECT_EQ(saveBlock(), both);
}

TEST_F(SceneBlockReaderTest, ATimeThatIsNotFiniteRefusesTheBlock) {
  for (const char *time : {"1e400", "-1e999", "nan", "inf", "-INFINITY"}) {
    testing::resetStore();
    addMarker(current(markerStore), 2, 1, "Kept");
    const Lines before = saveBlock();
    const char *error =
        loadBlock({"TallyMarker 1 {", "  Group {", "    Marker {", "      Time 1", "    }",
                   "    Marker {", std::string("      Time ") + time, "    }", "  }", "}"});
    EXPECT_STREQ(error,
                 "TallyMarker Load Error:  Time not finite on line 7 of the block; aborting load.")
        << time;
    EXPECT_EQ(saveBlock(), before) << time;
    expectStoreSound();
  }
}

TEST_F(SceneBlockReaderTest, KeywordsMatchInAnyCaseAndIndentation) {
  EXPECT_EQ(loadBlock({"TallyMarker 1 {", "group {", "\tNAME  Shots", "MARK {", "tIME 2.5", "kEy 4",
                       "  enabled", "    nAmE Wide shot", "}", "}", "curre 0", "}"}),
            nullptr);
  const MarkerGroup &group = current(markerStore);
  EXPECT_STREQ(group.name, "Shots");
  ASSERT_EQ(group.markers.count, 1u);
  const Marker &marker = *markerAt(group, 0);
  EXPECT_EQ(marker.time, 2.5);
  EXPECT_EQ(marker.key, 4);
  EXPECT_EQ(marker.enabled, 1);
  EXPECT_STREQ(marker.name, "Wide shot");
}

TEST_F(SceneBlockReaderTest, ValuesAreReadAsTheFormatSays) {
  loadBlock({"TallyMarker 1 {", "  Group {", "    Marker {", "      Key 40", "      Time -1.5e1x",
             "      Name Take 2  ", "      Enabled", "    }", "    Marker {", "      Time",
             "      Key", "      Name     ", "    }", "    Marker {", "      Key 7.9",
             "      Time abc", "    }", "  }", "}"});
  const MarkerGroup &group = current(markerStore);
  ASSERT_EQ(group.markers.count, 3u);
  EXPECT_EQ(markerAt(group, 0)->key, 40);  // no range test
  EXPECT_EQ(markerAt(group, 0)->time, -15.0);
  EXPECT_STREQ(markerAt(group, 0)->name, "Take 2  ");  // trailing blanks kept
  EXPECT_EQ(markerAt(group, 1)->time, 0.0);            // keywords without a value
  EXPECT_EQ(markerAt(group, 1)->key, 0);
  EXPECT_EQ(markerAt(group, 1)->name, nullptr);
  EXPECT_EQ(markerAt(group, 2)->key, 7);
  EXPECT_EQ(markerAt(group, 2)->time, 0.0);
}

// Each number is read from its own line alone, never from what is left of
// a longer line read before it.
TEST_F(SceneBlockReaderTest, NumbersAfterLongerLinesAreTheirOwn) {
  loadBlock({"TallyMarker 1 {", "  Group {", "    Marker {",
             "      Name 99999999999999999999999999", "      Time 2",
             "      Note 1e999999999999999999999", "      Length 3", "    }", "    Marker {",
             "      Time 4.000000000000000000001", "      Time 5", "    }", "  }", "}"});
  const MarkerGroup &group = current(markerStore);
  ASSERT_EQ(group.markers.count, 2u);
  EXPECT_EQ(markerAt(group, 0)->time, 2.0);
  EXPECT_EQ(markerAt(group, 0)->length, 3.0);
  EXPECT_EQ(markerAt(group, 1)->time, 5.0);
}

TEST_F(SceneBlockReaderTest, OnlyTheEnabledLineEnablesAMarker) {
  loadBlock({"TallyMarker 1 {", "  Group {", "    Marker {", "      Time 1", "      Enabled",
             "    }", "    Marker {", "      Time 2", "    }", "  }", "}"});
  const MarkerGroup &group = current(markerStore);
  ASSERT_EQ(group.markers.count, 2u);
  EXPECT_EQ(markerAt(group, 0)->enabled, 1);
  EXPECT_EQ(markerAt(group, 1)->enabled, 0);  // saved disabled, so it stays so
}

TEST_F(SceneBlockReaderTest, MarkersComeBackInTimeOrder) {
  loadBlock({"TallyMarker 1 {", "  Group {", "    Marker {", "      Time 3", "    }",
             "    Marker {", "      Time 1", "    }", "  }", "}"});
  EXPECT_EQ(timesOf(current(markerStore)), (std::vector<double>{1.0, 3.0}));
}

TEST_F(SceneBlockReaderTest, StartStateGroupIsReused) {
  current(markerStore).selectedIndex = 0;
  loadBlock({"TallyMarker 1 {", "  Group {", "    Marker {", "      Time 1", "    }", "  }",
             "  Group {", "  }", "}"});
  ASSERT_EQ(markerStore.groups.count, 2u);
  EXPECT_EQ(groupName(0), "Default");  // no Name line keeps the name
  EXPECT_EQ(groupAt(markerStore, 0)->selectedIndex, 0);
  EXPECT_EQ(groupAt(markerStore, 0)->markers.count, 1u);
  EXPECT_EQ(groupName(1), "(none)");
  expectStoreSound(false);

  testing::resetStore();
  loadBlock({"TallyMarker 1 {", "  Group {", "  }", "  Group {", "  }", "}"});
  EXPECT_EQ(markerStore.groups.count, 2u);
}

TEST_F(SceneBlockReaderTest, CurrentGroupAppliesWithinRange) {
  struct Case {
    const char *line;
    uint32_t current;
  };
  for (Case c :
       {Case{"  CurrentGroup 2", 2}, Case{"  CurrentGroup 3", 0}, Case{"  CurrentGroup -1", 0},
        Case{"  CurrentGroup", 1}, Case{"  CurrentGroup 1", 1}}) {
    testing::resetStore();
    markerStore.currentGroup = 0;
    // A value-less line leaves the index as it was: 1, set by the first line.
    loadBlock({"TallyMarker 1 {", "  Group {", "  }", "  Group {", "  }", "  Group {", "  }",
               "  CurrentGroup 1", c.line, "}"});
    EXPECT_EQ(markerStore.currentGroup, c.current) << c.line;
  }
}

TEST_F(SceneBlockReaderTest, BlockIsAppendedToAStoreThatHoldsMarkers) {
  addMarker(current(markerStore), 1.0);
  addGroup(markerStore);
  replaceText(current(markerStore).name, "Mine");
  markerStore.currentGroup = 1;
  loadBlock({"TallyMarker 1 {", "  Group {", "    Name A", "  }", "  Group {", "    Name B", "  }",
             "  CurrentGroup 0", "}"});
  ASSERT_EQ(markerStore.groups.count, 4u);
  EXPECT_EQ(groupName(0), "Default");
  EXPECT_EQ(groupName(1), "Mine");
  EXPECT_EQ(groupName(2), "A");
  EXPECT_EQ(groupName(3), "B");
  EXPECT_EQ(markerStore.currentGroup, 1u);
}

TEST_F(SceneBlockReaderTest, StopsAtTheClosingBrace) {
  BlockSource source({"TallyMarker 1 {", "  Group {", "    Name A", "  }", "}", "  Group {",
                      "    Name Not read", "  }"});
  EXPECT_EQ(loadInstance(&markerStore, source.state()), nullptr);
  EXPECT_EQ(source.linesRead(), 5u);
  EXPECT_EQ(markerStore.groups.count, 1u);
}

TEST_F(SceneBlockReaderTest, BlockEndingEarlyKeepsWhatWasRead) {
  EXPECT_EQ(
      loadBlock({"TallyMarker 1 {", "  Group {", "    Name Cut", "    Marker {", "      Time 2"}),
      nullptr);
  EXPECT_EQ(groupName(0), "Cut");
  EXPECT_EQ(timesOf(current(markerStore)), (std::vector<double>{2.0}));
  expectStoreSound();

  testing::resetStore();
  Lines before = startState();
  EXPECT_EQ(loadBlock({}), nullptr);  // an empty block loads nothing
  EXPECT_EQ(saveBlock(), before);
}

TEST_F(SceneBlockReaderTest, UnknownLinesAndBracesAreSkipped) {
  loadBlock({"TallyMarker 1 {", "", "  Colour red", "  Name Ignored", "  Marker {", "  Group {",
             "    {", "    Time 5", "    Name G", "    Marker {", "      Group {", "      Marker {",
             "    }", "  }", "}"});
  ASSERT_EQ(markerStore.groups.count, 1u);
  EXPECT_EQ(groupName(0), "G");
  EXPECT_EQ(current(markerStore).markers.count, 1u);
  expectStoreSound();
}

// A record the reader does not know, at any depth and nested (also under a
// word the block uses), is passed over whole: its closing lines end neither
// the marker nor the group.
TEST_F(SceneBlockReaderTest, UnknownRecordsArePassedOverWhole) {
  loadBlock({"TallyMarker 1 {", "  Layout {",    "    Group {",
             "    }",           "  }",           "  Group {",
             "    Name G",      "    Marker {",  "      Extra {",
             "        Inner {", "        }",     "      }",
             "      Time 5",    "      Enabled", "    }",
             "    Look { }",    "    Marker {",  "      Time 6",
             "    }",           "  }",           "}"});
  ASSERT_EQ(markerStore.groups.count, 1u);
  EXPECT_EQ(groupName(0), "G");
  ASSERT_EQ(timesOf(current(markerStore)), (std::vector<double>{5, 6}));
  EXPECT_EQ(markerAt(current(markerStore), 0)->enabled, 1);
  expectStoreSound();
}

// A loaded marker's name comes in its record's allocation: naming the
// markers of a block adds no allocation.
TEST_F(SceneBlockReaderTest, ALoadedMarkerIsOneAllocationWithItsName) {
  const auto liveAfterLoading = [](const std::vector<std::string> &names) {
    testing::resetStore();
    Lines block = {"TallyMarker 1 {", "  Group {"};
    for (const std::string &name : names)
      block.insert(block.end(), {"    Marker {", name, "    }"});
    block.insert(block.end(), {"  }", "}"});
    EXPECT_EQ(loadBlock(block), nullptr);
    expectStoreSound();
    return liveAllocationCount();
  };
  EXPECT_EQ(liveAfterLoading({"      Name A", "      Name Take 2", "      Name x"}),
            liveAfterLoading({"      Time 1", "      Time 2", "      Time 3"}));
}

// A later Name line of a marker replaces an earlier one, wherever it
// stands among the marker's lines; an empty one leaves no name.
TEST_F(SceneBlockReaderTest, TheLastNameLineOfAMarkerNamesIt) {
  struct Case {
    Lines lines;
    const char *name;
  };
  const Case cases[] = {
      {{"      Time 1", "      Name Late"}, "Late"},
      {{"      Name First", "      Time 1", "      Name Second"}, "Second"},
      {{"      Name Long name", "      Name Short"}, "Short"},
      {{"      Name First", "      Name"}, nullptr},
      {{"      Name First", "      Name   "}, nullptr},
  };
  for (const Case &c : cases) {
    testing::resetStore();
    Lines block = {"TallyMarker 1 {", "  Group {", "    Marker {"};
    block.insert(block.end(), c.lines.begin(), c.lines.end());
    block.insert(block.end(), {"    }", "  }", "}"});
    ASSERT_EQ(loadBlock(block), nullptr);
    const Marker &marker = *markerAt(current(markerStore), 0);
    if (c.name == nullptr)
      EXPECT_EQ(marker.name, nullptr) << c.lines.back();
    else
      EXPECT_STREQ(marker.name, c.name) << c.lines.back();
    expectStoreSound();
  }
}

// A rename gives a loaded marker a name of its own and never frees the one
// that came with its record; the marker's own name may be its new one.
TEST_F(SceneBlockReaderTest, RenamingALoadedMarkerKeepsItsRecordWhole) {
  ASSERT_EQ(loadBlock({"TallyMarker 1 {", "  Group {", "    Marker {", "      Name Take 1",
                       "      Time 1", "    }", "    Marker {", "      Name Take 2", "      Time 2",
                       "    }", "  }", "}"}),
            nullptr);
  MarkerGroup &group = current(markerStore);
  Marker &first = *markerAt(group, 0);
  renameMarker(first, first.name);
  EXPECT_STREQ(first.name, "Take 1");
  renameMarker(first, "Wide");
  EXPECT_STREQ(first.name, "Wide");
  renameMarker(first, "");
  EXPECT_EQ(first.name, nullptr);
  renameMarker(*markerAt(group, 1), "Close");
  expectStoreSound();
  EXPECT_EQ(saveBlock()[7], "      Name Close");
  removeMarkerAt(group, 1);
  expectStoreSound();
}

TEST_F(SceneBlockReaderTest, OverlongLinesAreCutByTheLoadState) {
  std::string name(longestBlockLine + 100, 'x');
  loadBlock({"TallyMarker 1 {", "  Group {", "    Name " + name, "  }", "}"});
  EXPECT_EQ(std::string(current(markerStore).name).size(), longestBlockLine - 9u);
}

}  // namespace
}  // namespace tallymarker
