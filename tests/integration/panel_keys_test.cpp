// The panel's keyboard shortcuts, with and without Shift and Ctrl held.
#include "integration/panel_fixture.h"

namespace {

// Sends key presses to an open marker panel and reads the result back from the controls, from the
// saved block and from the host's log, time and master description. Adding a marker also selects
// it, so a test that adds markers starts with the last row selected and counts its arrow steps
// from there. The key() helper settles the host after each press and release, so expectations read
// a finished state. Tests needing a marker but no selection go through
// showGroupWithUnselectedMarker.
class PanelKeysTest : public PanelTest {
 protected:
  void SetUp() override {
    // Frame numbers in these tests rest on this rate: 3 s is frame 72, and frame 36 is 1.5 s.
    mh.host.sceneInfo().framesPerSecond = 24;
    openPanel();
  }
  void addMarkers(std::initializer_list<double> times) {
    for (double time : times) addMarkerAt(time);
  }
  // Leaves the panel on a second group holding one marker and no selection:
  // a marker moved into a group leaves that group's selection as it was.
  void showGroupWithUnselectedMarker() {
    addMarkers({1, 2});
    // The new group becomes current, so Ctrl+Up has to go back to the first one. Modify is on only
    // while In Group is used, then off again. Of the two markers, row 0 moves to group 1, giving
    // one marker in each.
    key('*');
    key(KEY_UP, KEY_CTRL);
    key('m');
    clickRow(0, 100);
    choose("In Group", 1);
    key('m');
    key(KEY_DOWN, KEY_CTRL);
    ASSERT_EQ(markersPerGroup(), (std::vector<int>{1, 1}));
    ASSERT_EQ(value("Markers"), -1);
  }
};

TEST_F(PanelKeysTest, ModifierFlagsFollowPressAndRelease) {
  addMarkers({1, 2, 3});
  // Shift is pressed directly, not through key(), so that it stays held across another key. From
  // row 2, Up with Shift goes to row 0 where a plain Up would give 1. After the release Down gives
  // 1, where a stuck flag would give 2.
  mh.toolkit.keyDown(panel, KEY_SHIFT);
  key(KEY_UP);  // Shift still held: first marker
  EXPECT_EQ(value("Markers"), 0);
  mh.toolkit.keyUp(panel, KEY_SHIFT);
  key(KEY_DOWN);  // released: next marker
  EXPECT_EQ(value("Markers"), 1);
}

TEST_F(PanelKeysTest, ArrowsStepThroughTheRowsAndStopAtTheEnds) {
  addMarkers({1, 2, 3});
  key(KEY_DOWN);
  EXPECT_EQ(value("Markers"), 2);  // already the last row
  key(KEY_UP);
  EXPECT_EQ(value("Markers"), 1);
  key(KEY_UP);
  // One press more than there are rows above: 2, 1, 0, then 0 again, with no wrap and no loss of
  // the selection.
  key(KEY_UP);
  EXPECT_EQ(value("Markers"), 0);
  EXPECT_EQ(mh.host.currentFrame(), 72);  // the arrows never move Layout
}

TEST_F(PanelKeysTest, ArrowsWithoutASelection) {
  showGroupWithUnselectedMarker();
  // Up has no row above -1 to go to and must not pick one, while Down steps from -1 to the first
  // row.
  key(KEY_UP);
  EXPECT_EQ(value("Markers"), -1);
  key(KEY_DOWN);
  EXPECT_EQ(value("Markers"), 0);
}

TEST_F(PanelKeysTest, ShiftArrowsSelectTheFirstAndLastMarker) {
  addMarkers({1, 2, 3, 4, 5});
  key(KEY_DOWN, KEY_SHIFT);
  EXPECT_EQ(value("Markers"), 4);
  key(KEY_UP, KEY_SHIFT);
  EXPECT_EQ(value("Markers"), 0);
  key('*');
  key(KEY_DOWN, KEY_SHIFT);  // an empty group: nothing to select
  EXPECT_EQ(value("Markers"), -1);
}

TEST_F(PanelKeysTest, CtrlArrowsSwitchGroupsAndStopAtTheEnds) {
  type("Group", "A");
  key('*');
  type("Group", "B");
  key('*');
  type("Group", "C");
  // C is the last group and already current, so the index stays at 2 and does not wrap to 0.
  key(KEY_DOWN, KEY_CTRL);
  EXPECT_EQ(value("#4"), 2);
  key(KEY_UP, KEY_CTRL);
  EXPECT_EQ(value("#4"), 1);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "B");
  key(KEY_UP, KEY_CTRL);
  key(KEY_UP, KEY_CTRL);
  EXPECT_EQ(value("#4"), 0);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "A");
  // The host's description of the master names the current group, so this shows that the switch
  // reached the store and not only the popup.
  EXPECT_NE(mh.host.describeMaster(0).find("Group \"A\""), std::string::npos);
}

TEST_F(PanelKeysTest, AsteriskCreatesOneGroupPerPress) {
  key('*');
  key('*');
  // The panel starts with one group, so two presses make three. A release that also created a
  // group would give five.
  EXPECT_EQ(markersPerGroup().size(), 3u);
  EXPECT_EQ(value("#4"), 2);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "");
}

TEST_F(PanelKeysTest, PlusAndEqualsAddMinusAndDeleteRemove) {
  mh.host.setCurrentTime(1.0);
  key('+');
  mh.host.setCurrentTime(2.0);
  key('=');
  mh.host.setCurrentTime(3.0);
  key('+');
  EXPECT_EQ(markerSummaries().size(), 3u);
  EXPECT_EQ(value("Markers"), 2);
  // Removing a marker selects the row above it: row 2 goes and 1 is selected, then row 1 goes and
  // 0 is selected, leaving the marker at 1 s.
  key('-');
  EXPECT_EQ(value("Markers"), 1);
  key(KEY_DELETE);
  EXPECT_EQ(value("Markers"), 0);
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Time 1|Enabled"});
}

TEST_F(PanelKeysTest, FAndSChooseTheTimeUnitInEitherCase) {
  // The letters alternate between the units, starting from Frames, so each press has to change the
  // value to pass.
  for (char letter : {'s', 'f', 'S', 'F'}) {
    key(letter);
    EXPECT_EQ(value("Time As"), letter == 's' || letter == 'S' ? 0 : 1) << letter;
  }
  key('s');
  key('s');  // already Seconds: still fine
  EXPECT_EQ(value("Time As"), 0);
}

TEST_F(PanelKeysTest, MTogglesModifyInEitherCase) {
  key('m');
  EXPECT_EQ(value("Modify"), 1);
  EXPECT_EQ(y("Name"), y("Modify") + height("Modify") + 6);
  key('M');
  EXPECT_EQ(value("Modify"), 0);
  EXPECT_EQ(y("Name"), -100);
}

// The frame is written whole where "%g" would round it (1.23457e+06).
TEST_F(PanelKeysTest, ReturnLeavesGoToFrameForTheSelectedMarker) {
  addMarkers({1.5, 3, 1234567 / 24.0});
  for (const auto &[row, frame] : {std::pair{0, 36}, std::pair{2, 1234567}}) {
    clickRow(row, 100);
    // Adding the last marker left the host on frame 1234567, so without this reset the frame check
    // for row 2 could pass with no jump at all.
    mh.host.setCurrentTime(0);
    const std::size_t before = mh.mark();
    key(KEY_RETURN);
    EXPECT_EQ(mh.countLog("GoToFrame " + std::to_string(frame), before), 1);
    EXPECT_EQ(mh.host.currentFrame(), frame);
  }
}

TEST_F(PanelKeysTest, ReturnAndLWithoutASelectionDoNothing) {
  showGroupWithUnselectedMarker();
  // A time that no marker has, so an L that moved a marker would show up in the block.
  mh.host.setCurrentTime(4);
  const std::vector<std::string> before = block();
  const std::size_t mark = mh.mark();
  for (int32_t code : {KEY_RETURN, int32_t{'L'}, int32_t{'l'}}) key(code);
  EXPECT_FALSE(mh.containsLog("GoToFrame", mark));
  EXPECT_EQ(block(), before);
  key('-');  // row -1: nothing removed either
  EXPECT_EQ(block(), before);
}

TEST_F(PanelKeysTest, LMovesTheSelectedMarkerToTheCurrentTime) {
  addMarkers({1, 2, 3});
  clickRow(0, 100);
  mh.host.setCurrentTime(2.5);
  key('l');
  // The marker from 1 s now sorts between 2 and 3, and the selection follows it from row 0 to row
  // 1. At 0.5 s it sorts first again and the selection returns to 0.
  EXPECT_EQ(markerSummaries(),
            (std::vector<std::string>{"Time 2|Enabled", "Time 2.5|Enabled", "Time 3|Enabled"}));
  EXPECT_EQ(value("Markers"), 1);
  mh.host.setCurrentTime(0.5);
  key('L');
  EXPECT_EQ(markerSummaries()[0], "Time 0.5|Enabled");
  EXPECT_EQ(value("Markers"), 0);
}

TEST_F(PanelKeysTest, SpaceGivesTheOppositeOfTheEnableBox) {
  addMarkers({1});
  key('m');
  key(KEY_SPACE);
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Time 1"});
  key(KEY_SPACE);
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Time 1|Enabled"});
  // With Modify off the box keeps its last value, so one press may leave the flag.
  key('m');
  key(KEY_SPACE);  // box 1 -> 0: disabled
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Time 1"});
  clickRow(0, 5);  // enable it by the toggle column; the box stays 0
  key(KEY_SPACE);  // box 0 -> 1: stays enabled
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Time 1|Enabled"});
}

TEST_F(PanelKeysTest, ShiftFunctionKeysSelectTheMarkerWithThatKey) {
  addMarkers({1, 2, 3});
  key('m');
  clickRow(0, 100);
  choose("Key", 1);
  clickRow(2, 100);
  choose("Key", 12);
  // The middle marker has no key, so each of the next two shortcuts has to move the selection.
  clickRow(1, 100);
  key(KEY_F1, KEY_SHIFT);
  EXPECT_EQ(value("Markers"), 0);
  EXPECT_EQ(value("Key"), 1);
  key(KEY_F12, KEY_SHIFT);
  EXPECT_EQ(value("Markers"), 2);
  EXPECT_EQ(value("Key"), 12);
  key(KEY_F1 + 4, KEY_SHIFT);  // no marker holds key 5
  EXPECT_EQ(value("Markers"), 2);
  EXPECT_EQ(mh.host.currentFrame(), 72);  // selecting never moves Layout
}

TEST_F(PanelKeysTest, CtrlFunctionKeysSetTheSelectedMarkersKey) {
  addMarkers({1, 2});
  key(KEY_F1 + 2, KEY_CTRL);
  EXPECT_EQ(markerSummaries()[1], "Key 3|Time 2|Enabled");
  key(KEY_UP);
  // A key belongs to one marker in a group, so giving 3 to the first marker takes it from the
  // second.
  key(KEY_F1 + 2, KEY_CTRL);
  EXPECT_EQ(markerSummaries(),
            (std::vector<std::string>{"Key 3|Time 1|Enabled", "Time 2|Enabled"}));
}

TEST_F(PanelKeysTest, CtrlFunctionKeyWithoutASelectionOnlySetsThePopup) {
  addMarkers({1});
  key('*');
  const std::vector<std::string> before = block();
  key(KEY_F1 + 2, KEY_CTRL);
  // The popup takes the new value even though the empty group has no marker to store it in.
  EXPECT_EQ(value("Key"), 3);
  EXPECT_EQ(block(), before);
}

TEST_F(PanelKeysTest, FunctionKeysWithoutModifierButF1DoNothing) {
  addMarkers({1});
  const std::vector<std::string> before = block();
  const std::size_t panels = mh.toolkit.panels().size();
  // Starts at F2, because F1 alone opens a panel.
  for (int32_t code = KEY_F1 + 1; code <= KEY_F12; ++code) key(code);
  EXPECT_EQ(block(), before);
  EXPECT_EQ(mh.toolkit.panels().size(), panels);
  EXPECT_TRUE(mh.toolkit.isOpen(panel));
}

TEST_F(PanelKeysTest, NAndCtrlNActivateTheNameField) {
  addMarkers({1});
  key('m');
  std::string name;
  // Plain letters run twice, to show that the field can be activated again after Return. Six
  // passes add one x each.
  for (int32_t modifier : {0, 0, int32_t{KEY_CTRL}}) {
    for (char letter : {'n', 'N'}) {
      key(letter, modifier);
      EXPECT_EQ(mh.toolkit.activeField(panel), "Name") << letter << modifier;
      mh.toolkit.typeText(panel, "x");  // typed at the end of the field's text
      key(KEY_RETURN);
      name += "x";
      EXPECT_EQ(markerSummaries()[0], "Name " + name + "|Time 1|Enabled");
    }
  }
}

TEST_F(PanelKeysTest, TAndWActivateTheWhenFieldUnlessCtrlIsHeld) {
  addMarkers({1});
  key('m');
  for (char letter : {'t', 'w', 'T', 'W'}) {
    // Ctrl is tried while no field is active, so the empty result shows that the key was ignored.
    key(letter, KEY_CTRL);
    EXPECT_EQ(mh.toolkit.activeField(panel), "") << letter;
    key(letter);
    EXPECT_EQ(mh.toolkit.activeField(panel), "When") << letter;
    // Leaves the field without a change, so the next letter acts as a shortcut again.
    key(KEY_RETURN);
  }
  key('t');
  mh.toolkit.typeText(panel, "0");  // 24 frames becomes 240
  key(KEY_RETURN);
  EXPECT_EQ(markerSummaries()[0], "Time 10|Enabled");
}

TEST_F(PanelKeysTest, TabActivatesTheGroupField) {
  key(KEY_TAB);
  EXPECT_EQ(mh.toolkit.activeField(panel), "Group");
  mh.toolkit.typeText(panel, "Shots");
  key(KEY_RETURN);
  EXPECT_NE(mh.host.describeMaster(0).find("Group \"DefaultShots\""), std::string::npos);
}

// F1 alone opens the About panel (integration/about_panel_test.cpp); with
// Shift or Ctrl it is a marker key and opens nothing.
TEST_F(PanelKeysTest, ShiftOrCtrlF1AreMarkerKeysAndOpenNoAboutPanel) {
  int aboutRuns = 0;
  mh.toolkit.modalLoop = [&](PanelId about) {
    ++aboutRuns;
    mh.toolkit.closeByUser(about);
  };
  addMarkerAt(1.0);
  key(KEY_F1, KEY_SHIFT);
  // The key 1 found in the block below shows that the press was handled as a marker key, not
  // merely dropped.
  key(KEY_F1, KEY_CTRL);
  EXPECT_EQ(aboutRuns, 0);
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Key 1|Time 1|Enabled"});
  EXPECT_EQ(mh.toolkit.panels(), std::vector<PanelId>{panel});
  // The callback holds a reference to the local counter, so it must be gone before the test
  // returns.
  mh.toolkit.modalLoop = nullptr;
}

}  // namespace
