// The marker commands bring an existing marker panel up to date: the list's
// selection, the marker fields, and the group shown.
#include "integration/panel_fixture.h"

namespace {

// Runs marker commands against a panel that is already open and reads the outcome back from its
// controls. SetUp opens the panel and its Modify view before a test marks anything, so each
// expected value depends on the panel following the command. Commands go through command(), which
// settles the host before the controls are read; markAt() first moves the current time, because
// marking acts on that time.
class CommandsWithPanel : public PanelTest {
 protected:
  void SetUp() override {
    mh.host.sceneInfo().framesPerSecond = 10;
    openPanel();
    click("Modify");  // shows the selected marker's fields
  }

  void command(const std::string &text) {
    mh.run(text);
    mh.settle();
  }
  void markAt(double seconds, const std::string &text) {
    mh.host.setCurrentTime(seconds);
    command(text);
  }
};

TEST_F(CommandsWithPanel, MarkingSelectsTheMarkedRow) {
  markAt(1.0, "RX-D_MarkFrame");
  EXPECT_EQ(value("Markers"), 0);
  markAt(3.0, "RX-D_MarkFrameAs5");
  EXPECT_EQ(value("Markers"), 1);
  EXPECT_EQ(value("Key"), 5);
  markAt(2.0, "RX-D_MarkFrameAs2");
  EXPECT_EQ(value("Markers"), 1);
  EXPECT_EQ(value("Key"), 2);
  // 3 s is already marked, so no row is added: its marker, pushed from row 1 to row 2 by the one
  // at 2 s, is selected and keeps key 5.
  markAt(3.0, "RX-D_MarkFrame");
  EXPECT_EQ(value("Markers"), 2);
  EXPECT_EQ(value("Key"), 5);
}

TEST_F(CommandsWithPanel, JumpsSelectTheirRowAndFillTheFields) {
  markAt(1.0, "RX-D_MarkFrameAs1");
  markAt(2.0, "RX-D_MarkFrameAs2");
  markAt(3.0, "RX-D_MarkFrameAs3");
  command("RX-D_JumpToMarker1");
  EXPECT_EQ(value("Markers"), 0);
  EXPECT_EQ(value("Key"), 1);
  // 1 s at the fixture's 10 frames per second.
  EXPECT_EQ(mh.host.currentFrame(), 10);
  command("RX-D_JumpToNextMarker");
  EXPECT_EQ(value("Markers"), 1);
  EXPECT_EQ(value("Key"), 2);
  EXPECT_EQ(mh.host.currentFrame(), 20);
  command("RX-D_JumpToMarker3");
  command("RX-D_JumpToPreviousMarker");
  EXPECT_EQ(value("Markers"), 1);
  EXPECT_EQ(value("Key"), 2);
  EXPECT_EQ(mh.host.currentFrame(), 20);
}

TEST_F(CommandsWithPanel, UnmarkLeavesTheRestOfTheListInPlace) {
  markAt(1.0, "RX-D_MarkFrameAs1");
  markAt(2.0, "RX-D_MarkFrameAs2");
  markAt(3.0, "RX-D_MarkFrameAs3");
  command("RX-D_JumpToMarker1");
  // Moves the time to row 1's marker without selecting it, so row 0 must stay selected.
  markAt(2.0, "RX-D_UnmarkFrame");
  EXPECT_EQ(markerSummaries(),
            (std::vector<std::string>{"Key 1|Time 1|Enabled", "Key 3|Time 3|Enabled"}));
  EXPECT_EQ(value("Markers"), 0);
  EXPECT_EQ(value("Key"), 1);
}

TEST_F(CommandsWithPanel, GroupCommandsShowTheGroup) {
  markAt(1.0, "RX-D_MarkFrame");
  choose("#4", 2);  // Create Group
  type("Group", "Second");
  markAt(2.0, "RX-D_MarkFrameAs4");
  markAt(3.0, "RX-D_MarkFrame");
  command("RX-D_JumpToPreviousMarkerGroup");
  EXPECT_EQ(value("#4"), 0);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "Default");
  EXPECT_EQ(value("Markers"), 0);
  command("RX-D_JumpToNextMarkerGroup");
  EXPECT_EQ(value("#4"), 1);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "Second");
  // Row 1 is the marker at 3 s, the last one marked in Second; marked without a slot, it shows key
  // 0.
  EXPECT_EQ(value("Markers"), 1);
  EXPECT_EQ(value("Key"), 0);
  command("RX-D_JumpToMarker4");
  EXPECT_EQ(value("Key"), 4);
}

}  // namespace
