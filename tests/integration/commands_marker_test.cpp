// The marker commands through the host, without the marker panel: marking,
// unmarking, jumps to slots and neighbours, and group switching.
#include "integration/commands_fixture.h"
#include "support/test_name.h"

namespace {

// Runs the marker commands through the host and checks both what each one evaluates and what the
// scene then holds. textsOf() returns the texts a command caused, such as the GoToFrame of a jump,
// and an empty Texts means it evaluated nothing further; markerSummaries(), markersPerGroup() and
// block() show the stored markers. The frame in a jump is the marker's time multiplied by the
// frame rate, so tests that jump set the rate first. The order of commands matters, because
// marking and jumping move the selection from which next and previous go on.
class MarkerCommands : public CommandTest {};

TEST_F(MarkerCommands, MarkFrameAddsOneEnabledUnnamedMarkerAndSelectsIt) {
  applyMaster();
  at(2.0);
  EXPECT_EQ(textsOf("RX-D_MarkFrame"), Texts{});
  // A summary joins the marker's inner lines with bars, so a missing Name or Key part means that
  // the marker has none.
  EXPECT_EQ(markerSummaries(), Texts{"Time 2|Enabled"});
  // Selected: there is no next marker to go to, and the previous search has
  // nothing below index 0.
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{});
}

TEST_F(MarkerCommands, MarkingWithoutAMasterAppliesItFirst) {
  at(1.0);
  // The command applies the master itself, and that is the one text it evaluates. The second mark
  // finds the master in place, so it evaluates nothing and the count stays at 1.
  EXPECT_EQ(textsOf("RX-D_MarkFrameAs7"), Texts{"ApplyServer MasterHandler RX-D_TallyMarker"});
  EXPECT_EQ(mh.masterCount(), 1);
  EXPECT_EQ(markerSummaries(), Texts{"Key 7|Time 1|Enabled"});
  at(2.0);
  EXPECT_EQ(textsOf("RX-D_MarkFrame"), Texts{});
  EXPECT_EQ(mh.masterCount(), 1);
  EXPECT_EQ(markerSummaries(), (Texts{"Key 7|Time 1|Enabled", "Time 2|Enabled"}));
}

TEST_F(MarkerCommands, MarkingSortsByTimeAndSelectsTheNewMarker) {
  applyMaster();
  setFps(10);
  for (double seconds : {3.0, 1.0, 2.0}) {
    at(seconds);
    mh.run("RX-D_MarkFrame");
  }
  EXPECT_EQ(markerSummaries(), (Texts{"Time 1|Enabled", "Time 2|Enabled", "Time 3|Enabled"}));
  // The marker made last, at 2 s, ends up at index 1 after sorting. Next therefore goes to 3 s,
  // frame 3 * 10 = 30; a selection left on the last index would find nothing.
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{"GoToFrame 30"});
}

TEST_F(MarkerCommands, MarkAsKeyTakesTheKeyFromOtherMarkersAndReusesTheMarkerThere) {
  loadBlock(oneGroup(
      {{"Name A", "Key 5", "Time 1", "Enabled"}, {"Name B", "Key 3", "Time 2", "Enabled"}}));
  at(1.0);
  EXPECT_EQ(textsOf("RX-D_MarkFrameAs3"), Texts{});
  // A stands at the current time, so it trades key 5 for key 3 and no third marker appears. B
  // loses its key, since a slot belongs to one marker in the group.
  EXPECT_EQ(markerSummaries(), (Texts{"Name A|Key 3|Time 1|Enabled", "Name B|Time 2|Enabled"}));
  // Without a key the marker there keeps its own.
  mh.run("RX-D_MarkFrame");
  EXPECT_EQ(markerSummaries(), (Texts{"Name A|Key 3|Time 1|Enabled", "Name B|Time 2|Enabled"}));
}

TEST_F(MarkerCommands, EveryKeySlotMarksAndJumps) {
  applyMaster();
  // At one frame a second, frames and seconds are the same number: key 7 marks 70 s and must jump
  // to frame 70.
  setFps(1);
  for (int key = 1; key <= 12; ++key) {
    at(10.0 * key);
    mh.run("RX-D_MarkFrameAs" + std::to_string(key));
  }
  at(0.0);
  for (int key = 12; key >= 1; --key) {
    const std::string command = "RX-D_JumpToMarker" + std::to_string(key);
    EXPECT_EQ(textsOf(command), Texts{"GoToFrame " + std::to_string(10 * key)}) << command;
  }
}

TEST_F(MarkerCommands, UnmarkRemovesTheFirstOfTwoMarkersAtTheTime) {
  loadBlock(oneGroup({{"Name A", "Time 1.5", "Enabled"},
                      {"Name B", "Time 1.5", "Enabled"},
                      {"Name C", "Time 3", "Enabled"}}));
  at(1.5);
  EXPECT_EQ(textsOf("RX-D_UnmarkFrame"), Texts{});
  EXPECT_EQ(markerSummaries(), (Texts{"Name B|Time 1.5|Enabled", "Name C|Time 3|Enabled"}));
}

TEST_F(MarkerCommands, UnmarkNearAMarkerChangesNothing) {
  loadBlock(oneGroup({{"Time 1.5", "Enabled"}, {"Time 3", "Enabled"}}));
  const Texts before = markerSummaries();
  // A tenth of a millisecond beside a marker is already another moment, so unmarking does not
  // reach for the nearest one.
  for (double seconds : {1.4999, 1.5001, 3.0001}) {
    at(seconds);
    EXPECT_EQ(textsOf("RX-D_UnmarkFrame"), Texts{});
    EXPECT_EQ(markerSummaries(), before) << seconds;
  }
}

// The selection stays where it was: past the end of the shrunk group.
TEST_F(MarkerCommands, PreviousFromASelectionPastTheEndGoesToTheLastMarker) {
  applyMaster();
  setFps(10);
  for (int second = 1; second <= 6; ++second) {
    at(second);
    mh.run("RX-D_MarkFrame");  // the last one leaves index 5 selected
  }
  for (int second : {4, 5, 6}) {
    at(second);
    mh.run("RX-D_UnmarkFrame");
  }
  ASSERT_EQ(markerSummaries().size(), 3u);
  // Index 5 lies past the three markers left, so next finds nothing, while previous lands on the
  // last of them, at 3 s: 3 * 10 = 30.
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 30"});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 20"});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 10"});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{});
}

// A loaded group has no selection: next starts at the first marker,
// previous has nowhere to start.
TEST_F(MarkerCommands, NextAndPreviousStopAtTheEnds) {
  // loadBlock() writes the rate set here into the scene file it loads, so the rate carries through
  // the load.
  setFps(10);
  loadBlock(oneGroup({{"Time 1", "Enabled"}, {"Time 2", "Enabled"}}));
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{"GoToFrame 10"});
  // Nothing lies before the first marker, and the jump that fails leaves it selected: the next one
  // goes to frame 20, not to 10 again.
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{"GoToFrame 20"});
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 10"});
}

// A slot's jump selects its marker, so next and previous go on from there.
TEST_F(MarkerCommands, JumpToKeySelectsTheMarker) {
  setFps(30);
  loadBlock(oneGroup(
      {{"Time 1", "Enabled"}, {"Key 2", "Time 1.5", "Enabled"}, {"Key 9", "Time 2", "Enabled"}}));
  EXPECT_EQ(textsOf("RX-D_JumpToMarker2"), Texts{"GoToFrame 45"});
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{"GoToFrame 60"});
  // The slot's jump selects index 1 again after next had moved on to index 2, so previous goes to
  // 1 s, frame 30, and not back to 45.
  EXPECT_EQ(textsOf("RX-D_JumpToMarker2"), Texts{"GoToFrame 45"});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 30"});
  EXPECT_EQ(textsOf("RX-D_JumpToMarker4"), Texts{});
}

// A marker without an Enabled line is read back disabled.
TEST_F(MarkerCommands, MarkingOnADisabledMarkerKeepsItDisabledAndSelectsIt) {
  setFps(10);
  loadBlock(oneGroup({{"Time 1", "Enabled"}, {"Key 4", "Time 2"}, {"Time 3", "Enabled"}}));
  at(2.0);
  EXPECT_EQ(textsOf("RX-D_MarkFrame"), Texts{});
  EXPECT_EQ(markerSummaries(), (Texts{"Time 1|Enabled", "Key 4|Time 2", "Time 3|Enabled"}));
  // The disabled marker at index 1 is selected even though next and previous would skip it, so
  // next goes on to 3 s, frame 30.
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{"GoToFrame 30"});
  // The jump moved both time and selection to 3 s, so the marker is marked again before previous
  // is tried from it.
  at(2.0);
  mh.run("RX-D_MarkFrame");
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 10"});
}

TEST_F(MarkerCommands, JumpToKeyFindsADisabledMarker) {
  setFps(30);
  loadBlock(oneGroup({{"Key 2", "Time 1.5"}}));
  // The marker has no Enabled line, yet its slot still reaches it: 1.5 * 30 = 45. Only next and
  // previous pass over disabled markers.
  EXPECT_EQ(textsOf("RX-D_JumpToMarker2"), Texts{"GoToFrame 45"});
}

TEST_F(MarkerCommands, NextAndPreviousSkipDisabledMarkers) {
  setFps(10);
  loadBlock(oneGroup(
      {{"Time 1"}, {"Time 2", "Enabled"}, {"Time 3"}, {"Key 1", "Time 4", "Enabled"}, {"Time 5"}}));
  // The markers at 1, 3 and 5 s are disabled, so next stops at 2 * 10 = 20 and 4 * 10 = 40, and
  // then finds only a disabled one ahead.
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{"GoToFrame 20"});
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{"GoToFrame 40"});
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 20"});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToMarker1"), Texts{"GoToFrame 40"});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 20"});
}

// The time is kept as text because it goes into the block's Time line as written; text is the
// whole command expected for that time at that rate.
struct FrameText {
  double fps;
  std::string time;
  std::string text;
};

class FrameTexts : public CommandTest, public ::testing::WithParamInterface<FrameText> {};

// "%g" when it reads back exactly: no whole frame forced, exponent form for
// seven digits or more.  Otherwise the fewest digits that read back, so
// that the jump lands on the marker's frame.
TEST_P(FrameTexts, JumpTextsUseTheShortestRealForm) {
  const FrameText &c = GetParam();
  setFps(c.fps);
  loadBlock(oneGroup({{"Key 1", "Time " + c.time, "Enabled"}}));
  EXPECT_EQ(textsOf("RX-D_JumpToMarker1"), Texts{c.text});
  // Time is moved away and previous has nowhere to go with a single marker, yet the slot gives the
  // same text: it depends on the marker, not on where Layout stands.
  at(0.0);
  mh.run("RX-D_JumpToPreviousMarker");
  EXPECT_EQ(textsOf("RX-D_JumpToMarker1"), Texts{c.text});
}

// 80000 * 25 = 2000000 prints as 2e+06, which reads back exactly and so stays. 1234567 would print
// as 1.23457e+06, which reads back as 1234570, so all its digits are written out.
INSTANTIATE_TEST_SUITE_P(Formats, FrameTexts,
                         ::testing::Values(FrameText{4, "3.0625", "GoToFrame 12.25"},
                                           FrameText{25, "80000", "GoToFrame 2e+06"},
                                           FrameText{25, "0.5", "GoToFrame 12.5"},
                                           FrameText{24, "2", "GoToFrame 48"},
                                           FrameText{30, "1.23456789",
                                                     "GoToFrame 37.037036699999994"},
                                           FrameText{1, "1234567", "GoToFrame 1234567"},
                                           FrameText{29.97, "4.5", "GoToFrame 134.865"},
                                           FrameText{30, "0", "GoToFrame 0"}),
                         [](const ::testing::TestParamInfo<FrameText> &param) {
                           // The cast cuts 29.97 to 29, so the time has to keep the names apart: a
                           // new case needs a pair of time and whole rate that is not yet taken,
                           // since test names must be unique.
                           return testName(param.param.time + " s at " +
                                           std::to_string(static_cast<int>(param.param.fps)) +
                                           " fps");
                         });

// After a jump to a marker, Layout's time is the marker's own moment: Mark
// reuses the marker there and Unmark removes it.
TEST_F(MarkerCommands, AJumpLandsOnTheMarker) {
  struct Case {
    double fps;
    double seconds;
    std::string text;
  };
  for (const Case &c :
       {Case{24, 1234567 / 24.0, "GoToFrame 1234567"}, Case{29.97, 4.5, "GoToFrame 134.865"},
        Case{30, 1.23456789, "GoToFrame 37.037036699999994"},
        // So far along, the jump's time lands one bit beside the marker's.
        Case{59.94, 9328797.144337045, "GoToFrame 559168100.8315624"}}) {
    SCOPED_TRACE(c.text);
    // Each case starts from a cleared scene, and marking then applies the master by itself, as no
    // applyMaster() comes before it.
    mh.run("ClearScene");
    setFps(c.fps);
    at(c.seconds);
    mh.run("RX-D_MarkFrameAs1");
    at(0.0);
    EXPECT_EQ(textsOf("RX-D_JumpToMarker1"), Texts{c.text});
    // Time now comes from the jump and not from at(). A count of 1 shows that Mark took the marker
    // there for the same moment; otherwise it would have added a second one.
    mh.run("RX-D_MarkFrame");
    EXPECT_EQ(markersPerGroup(), std::vector<int>{1});
    mh.run("RX-D_UnmarkFrame");
    EXPECT_EQ(markersPerGroup(), std::vector<int>{0});
  }
}

// Two moments 1e-7 s apart are two markers.
TEST_F(MarkerCommands, MarkersATenthOfAMicrosecondApartStayApart) {
  at(2.0);
  mh.run("RX-D_MarkFrame");
  // One bit at the 9328797 s of the test above is about 2e-9 s, so the comparison has to forgive
  // that much there and still tell 1e-7 s apart here.
  at(2.0000001);
  mh.run("RX-D_MarkFrame");
  EXPECT_EQ(markersPerGroup(), std::vector<int>{2});
}

TEST_F(MarkerCommands, GroupCommandsStopAtTheEndsAndNeverMoveTheTime) {
  setFps(10);
  loadBlock({"TallyMarker 1 {",
             "  Group {",
             "    Name One",
             "    Marker {",
             "      Time 1",
             "      Enabled",
             "    }",
             "  }",
             "  Group {",
             "    Name Two",
             "    Marker {",
             "      Time 2",
             "      Enabled",
             "    }",
             "  }",
             "  Group {",
             "    Name Three",
             "  }",
             "  CurrentGroup 0",
             "}"});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarkerGroup"), Texts{});
  EXPECT_EQ(currentGroupLine(), "CurrentGroup 0");
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarkerGroup"), Texts{});
  EXPECT_EQ(currentGroupLine(), "CurrentGroup 1");
  // Next now searches the second group, whose only marker is at 2 s: 2 * 10 = 20.
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{"GoToFrame 20"});
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarkerGroup"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarkerGroup"), Texts{});
  // Two more steps from group 1 end at group 2, the last of three, so the second step changed
  // nothing and did not wrap round to group 0.
  EXPECT_EQ(currentGroupLine(), "CurrentGroup 2");
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarkerGroup"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarkerGroup"), Texts{});
  EXPECT_EQ(textsOf("RX-D_JumpToPreviousMarkerGroup"), Texts{});
  EXPECT_EQ(currentGroupLine(), "CurrentGroup 0");
  // The jump in the second group selected index 0 there. Had that selection carried over, next
  // would find nothing after index 0 in the first group; instead it starts at the marker at 1 s.
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), Texts{"GoToFrame 10"});
}

// Marking goes to the current group only.
TEST_F(MarkerCommands, MarkingWorksInTheCurrentGroup) {
  // CurrentGroup counts from 0, so 1 names the second group.
  loadBlock({"TallyMarker 1 {", "  Group {", "    Name One", "  }", "  Group {", "    Name Two",
             "  }", "  CurrentGroup 1", "}"});
  at(4.0);
  mh.run("RX-D_MarkFrameAs1");
  const Texts expected = {"TallyMarker 1 {",
                          "  Group {",
                          "    Name One",
                          "  }",
                          "  Group {",
                          "    Name Two",
                          "    Marker {",
                          "      Key 1",
                          "      Time 4",
                          "      Enabled",
                          "    }",
                          "  }",
                          "  CurrentGroup 1",
                          "}"};
  // The whole block is compared, which also shows that the first group stays empty and the current
  // group stays at 1.
  EXPECT_EQ(block(), expected);
}

// Only marking works before a master exists; the rest evaluate nothing.
TEST_F(MarkerCommands, WithoutAMasterOnlyMarkingActs) {
  at(1.0);
  for (const char *command : {"RX-D_UnmarkFrame", "RX-D_JumpToMarker1", "RX-D_JumpToNextMarker",
                              "RX-D_JumpToPreviousMarker", "RX-D_JumpToNextMarkerGroup",
                              "RX-D_JumpToPreviousMarkerGroup"}) {
    EXPECT_EQ(textsOf(command), Texts{}) << command;
    // The count is checked after each command, so one that applied a master on the side is named
    // in the failure.
    EXPECT_EQ(mh.masterCount(), 0) << command;
  }
}

}  // namespace
