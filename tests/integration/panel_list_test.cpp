// The Markers list: adding and removing with their selection rules, the
// enabled toggle column and the double-click that moves Layout's time.
#include "integration/panel_fixture.h"
#include "support/test_name.h"

namespace {

// Works the list through clicks at a row and an x position, then reads back the selected row, with
// -1 for none, and one line of text per marker. Setup fixes 24 frames per second, so a time such
// as 1.5 has a whole frame, 36. Clicks at x 100 fall right of the toggle column and select a row.
class PanelListTest : public PanelTest {
 protected:
  void SetUp() override {
    mh.host.sceneInfo().framesPerSecond = 24;
    openPanel();
    click("Modify");  // shows the Add and Remove buttons
  }
  void addMarkers(std::initializer_list<double> times) {
    for (double time : times) addMarkerAt(time);
  }
};

TEST_F(PanelListTest, AddPutsAnEnabledMarkerAtTheCurrentTimeAndSelectsIt) {
  // Added out of order: the list sorts by time, so the marker at 1.0, added last, is row 0. The
  // later one at 1.5 then lands between the two, on row 1.
  addMarkers({2.0, 1.0});
  EXPECT_EQ(value("Markers"), 0);
  mh.host.setCurrentTime(1.5);
  click("Add");
  EXPECT_EQ(value("Markers"), 1);
  EXPECT_EQ(markerSummaries(),
            (std::vector<std::string>{"Time 1|Enabled", "Time 1.5|Enabled", "Time 2|Enabled"}));
}

TEST_F(PanelListTest, AddDoesNotReuseAMarkerAtTheSameTime) {
  mh.host.setCurrentTime(1.0);
  click("Add");
  click("Add");
  EXPECT_EQ(markerSummaries().size(), 2u);
}

struct RemoveCase {
  int row;
  // One less than row, but never below 0: removing row 3 selects 2, and removing row 0 keeps 0.
  int selectedAfter;
};

class PanelRemoveTest : public PanelListTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(PanelRemoveTest, RemoveSelectsTheRowAbove) {
  addMarkers({1, 2, 3, 4, 5});
  clickRow(GetParam().row, 100);
  click("Remove");
  EXPECT_EQ(value("Markers"), GetParam().selectedAfter);
  EXPECT_EQ(markerSummaries().size(), 4u);
}

// The first row, an inner one and the last of five.
INSTANTIATE_TEST_SUITE_P(Rows, PanelRemoveTest,
                         ::testing::Values(RemoveCase{0, 0}, RemoveCase{3, 2}, RemoveCase{4, 3}),
                         [](const ::testing::TestParamInfo<RemoveCase> &param) {
                           return "row_" + testName(param.param.row);
                         });

TEST_F(PanelListTest, RemovingTheOnlyMarkerLeavesValueZeroAndNoRows) {
  addMarkerAt(1.0);
  click("Remove");
  // Row 0 can be selected while the group has no rows, so a selection of 0 does not prove that a
  // marker exists.
  EXPECT_EQ(value("Markers"), 0);
  EXPECT_TRUE(markerSummaries().empty());
  click("Remove");  // row 0 of an empty group: nothing
  EXPECT_EQ(value("Markers"), 0);
}

TEST_F(PanelListTest, RemoveWithoutASelectionDoesNothing) {
  addMarkerAt(1.0);
  choose("#4", 2);  // Create Group: a new empty group without a selection
  ASSERT_EQ(value("Markers"), -1);
  click("Remove");
  EXPECT_EQ(value("Markers"), -1);
  // Back in the first group, its marker must still be there: Remove must not reach into a group
  // that is not shown.
  choose("#4", 0);
  EXPECT_EQ(markerSummaries().size(), 1u);
}

TEST_F(PanelListTest, TheToggleColumnEndsAtX28) {
  addMarkerAt(1.0);
  // The column covers x 0 to 27. A click at 28 leaves the marker enabled, 27 switches it off and 0
  // switches it on again.
  clickRow(0, 28);
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Time 1|Enabled"});
  clickRow(0, 27);
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Time 1"});
  clickRow(0, 0);
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Time 1|Enabled"});
}

TEST_F(PanelListTest, DoubleClickMovesLayoutToTheMarkerInFrames) {
  addMarkers({1.5, 3.0});
  mh.host.setCurrentTime(0.0);
  choose("Time As", 0);  // the jump is in frames whatever the list shows
  const std::size_t before = mh.mark();
  clickRow(0, 100);
  EXPECT_FALSE(mh.containsLog("GoToFrame", before));
  clickRow(0, 100);
  EXPECT_EQ(mh.countLog("GoToFrame 36", before), 1);
  EXPECT_EQ(mh.host.currentFrame(), 36);
  EXPECT_DOUBLE_EQ(mh.host.interfaceInfo().currentTime, 1.5);
}

TEST_F(PanelListTest, DoubleClickJumpsToTheMarkersExactFrame) {
  // Seven digits would turn into 1.23457e+06 if printed with six significant digits. The time
  // 1234567 / 24 also has no exact binary form, yet must convert back to the whole frame.
  addMarkers({1234567 / 24.0});
  const std::size_t before = mh.mark();
  clickRow(0, 100);
  clickRow(0, 100);
  EXPECT_EQ(mh.countLog("GoToFrame 1234567", before), 1);
  EXPECT_EQ(mh.host.currentFrame(), 1234567);
}

// Slow second clicks are tested with a clock the test sets (unit/panel_double_click.cpp).
TEST_F(PanelListTest, QuickClicksOnDifferentRowsDoNotJump) {
  addMarkers({1.5, 3.0});
  const std::size_t before = mh.mark();
  clickRow(0, 100);
  // This click breaks the pair: rows 0, 1, 0 never give two clicks in a row on the same row.
  clickRow(1, 100);
  clickRow(0, 100);
  EXPECT_FALSE(mh.containsLog("GoToFrame", before));
  EXPECT_EQ(value("Markers"), 0);
}

TEST_F(PanelListTest, ADoubleClickInTheToggleColumnOnlyToggles) {
  addMarkerAt(1.5);
  const std::size_t before = mh.mark();
  // Two toggles cancel out, so the marker ends enabled as it began, and the pair must not count as
  // a jump.
  clickRow(0, 5);
  clickRow(0, 5);
  EXPECT_FALSE(mh.containsLog("GoToFrame", before));
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Time 1.5|Enabled"});
}

}  // namespace
