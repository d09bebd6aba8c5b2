// The marker fields of Modify mode: they show the selected marker and each
// edits it; without a selection they are cleared and change nothing.
#include "integration/panel_fixture.h"

namespace {

class PanelFieldsTest : public PanelTest {
 protected:
  void SetUp() override {
    mh.host.sceneInfo().framesPerSecond = 24;
    openPanel();
    for (double time : {1.0, 1.5, 3.0}) addMarkerAt(time);
    click("Modify");
    clickRow(1, 100);
  }
};

TEST_F(PanelFieldsTest, FieldsShowTheSelectedMarker) {
  EXPECT_EQ(mh.toolkit.textValue(panel, "Name"), "");
  EXPECT_EQ(value("Key"), 0);
  EXPECT_EQ(value("Enable"), 1);
  EXPECT_EQ(value("In Group"), 0);
  EXPECT_DOUBLE_EQ(*mh.toolkit.numberValue(panel, "When"), 36.0);
  choose("Time As", 0);
  EXPECT_DOUBLE_EQ(*mh.toolkit.numberValue(panel, "When"), 1.5);
}

TEST_F(PanelFieldsTest, NameEditsTheSelectedMarker) {
  type("Name", "Take 2");
  EXPECT_EQ(markerSummaries()[1], "Name Take 2|Time 1.5|Enabled");
  type("Name", "");
  EXPECT_EQ(markerSummaries()[1], "Time 1.5|Enabled");
}

// The markers of a loaded scene take new names from the field, and are
// removed and loaded over afterwards, each name freed once.
class PanelFieldsOfALoadedSceneTest : public PanelTest {
 protected:
  const char *scene = TALLYMARKER_SOURCE_DIR "/examples/default.lws";

  void load() {
    std::string error;
    ASSERT_TRUE(mh.host.loadScene(scene, error)) << error;
  }
};

TEST_F(PanelFieldsOfALoadedSceneTest, NameRenamesALoadedMarker) {
  load();
  openPanel();
  click("Modify");
  clickRow(1, 100);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Name"), "Contact");
  type("Name", "Contact held");
  EXPECT_EQ(markerSummaries()[1], "Name Contact held|Key 2|Time 1.25|Enabled");
  clickRow(0, 100);
  type("Name", "");
  EXPECT_EQ(markerSummaries()[0], "Key 1|Time 0.5|Enabled");
  click("Remove");
  EXPECT_EQ(markerSummaries()[0], "Name Contact held|Key 2|Time 1.25|Enabled");
  load();
  EXPECT_EQ(markerSummaries()[1], "Name Contact|Key 2|Time 1.25|Enabled");
}

// The fields are read into 511 bytes: 300 two-byte characters keep 255 of
// them, never half of the 256th.
TEST_F(PanelFieldsTest, LongNamesAreCutOnWholeCharacters) {
  std::string typed;
  for (int count = 0; count < 300; ++count) typed += "\xC3\xA9";  // é
  const std::string kept = typed.substr(0, 510);
  type("Name", typed);
  EXPECT_EQ(markerSummaries()[1], "Name " + kept + "|Time 1.5|Enabled");
  type("Group", typed);
  EXPECT_EQ(block().at(2), "    Name " + kept);
}

TEST_F(PanelFieldsTest, KeyIsTakenFromOtherMarkersOfTheGroupOnly) {
  choose("Key", 5);
  clickRow(2, 100);
  choose("Key", 5);
  EXPECT_EQ(markerSummaries(), (std::vector<std::string>{"Time 1|Enabled", "Time 1.5|Enabled",
                                                         "Key 5|Time 3|Enabled"}));
  choose("#4", 2);  // a second group, with its own key 5
  addMarkerAt(4.0);
  choose("Key", 5);
  EXPECT_EQ(markerSummaries()[2], "Key 5|Time 3|Enabled");
  EXPECT_EQ(markerSummaries()[3], "Key 5|Time 4|Enabled");
  choose("Key", 0);
  EXPECT_EQ(markerSummaries()[3], "Time 4|Enabled");
}

TEST_F(PanelFieldsTest, WhenInFramesResortsAndKeepsTheMarkerSelected) {
  type("When", "96");  // 4 s at 24 frames per second
  EXPECT_EQ(markerSummaries(),
            (std::vector<std::string>{"Time 1|Enabled", "Time 3|Enabled", "Time 4|Enabled"}));
  EXPECT_EQ(value("Markers"), 2);
  EXPECT_DOUBLE_EQ(*mh.toolkit.numberValue(panel, "When"), 96.0);
  choose("Time As", 0);
  type("When", "0.5");
  EXPECT_EQ(markerSummaries()[0], "Time 0.5|Enabled");
  EXPECT_EQ(value("Markers"), 0);
}

// Return in When with nothing typed keeps the marker's time exactly, in
// both Time As choices, and the field shows a text that reads back exactly.
TEST_F(PanelFieldsTest, ReturnInAnUntouchedWhenKeepsTheExactTime) {
  struct Case {
    double seconds;
    int timeAs;
    const char *shown;
  };
  for (const Case &test : {Case{241.0 / 24, 0, "10.041666666666666"}, Case{241.0 / 24, 1, "241"},
                           Case{1234567.0 / 24, 1, "1234567"}}) {
    addMarkerAt(test.seconds);
    choose("Time As", test.timeAs);
    const std::vector<std::string> before = block();
    click("When");
    key(KEY_RETURN);
    EXPECT_EQ(block(), before) << test.shown;
    EXPECT_EQ(mh.toolkit.textValue(panel, "When"), test.shown);
  }
}

// A frame that no time in seconds can hold leaves the marker as it was.
TEST_F(PanelFieldsTest, WhenPastAnyTimeInSecondsChangesNothing) {
  mh.host.sceneInfo().framesPerSecond = 0.001;
  const std::vector<std::string> before = block();
  type("When", "1e306");
  EXPECT_EQ(block(), before);
}

TEST_F(PanelFieldsTest, EnableSetsTheFlag) {
  click("Enable");
  EXPECT_EQ(markerSummaries()[1], "Time 1.5");
  EXPECT_EQ(value("Enable"), 0);
  click("Enable");
  EXPECT_EQ(markerSummaries()[1], "Time 1.5|Enabled");
}

TEST_F(PanelFieldsTest, InGroupMovesTheMarkerAndSelectsTheRowAbove) {
  clickRow(2, 100);
  choose("#4", 2);  // Create Group; the list shows the new group
  choose("#4", 0);
  EXPECT_EQ(value("Markers"), 2);
  choose("In Group", 1);
  EXPECT_EQ(value("Markers"), 1);
  EXPECT_EQ(markersPerGroup(), (std::vector<int>{2, 1}));
  EXPECT_EQ(markerSummaries()[2], "Time 3|Enabled");
  choose("#4", 1);
  EXPECT_EQ(value("Markers"), -1);  // the other group's selection is left alone
}

TEST_F(PanelFieldsTest, WithoutASelectionTheFieldsAreClearedGhostedAndInert) {
  choose("#4", 2);  // Create Group: a new empty group
  EXPECT_EQ(mh.toolkit.textValue(panel, "Name"), "");
  EXPECT_DOUBLE_EQ(*mh.toolkit.numberValue(panel, "When"), 0.0);
  EXPECT_EQ(value("Key"), 0);
  EXPECT_EQ(value("Enable"), 0);
  for (const char *label : {"Name", "Key", "When", "Enable", "In Group"}) {
    EXPECT_EQ(mh.toolkit.drawState(panel, label), "ghosted") << label;
  }
  const std::vector<std::string> before = block();
  key('n');  // the keys still reach the fields, whose handlers find no marker
  mh.toolkit.typeText(panel, "Lost");
  key(KEY_RETURN);
  key('t');
  mh.toolkit.typeText(panel, "10");
  key(KEY_RETURN);
  key(KEY_F1 + 2, KEY_CTRL);
  key(KEY_SPACE);
  EXPECT_EQ(block(), before);
  choose("#4", 0);
  EXPECT_EQ(mh.toolkit.drawState(panel, "Name"), "shown");
}

}  // namespace
