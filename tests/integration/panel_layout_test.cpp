// The marker panel's controls, their places in both layouts, the panel's
// height, and the state kept across close and reopen.
#include "integration/panel_fixture.h"

namespace {

// Checks where the controls stand and how tall the panel is with Modify off and on, then what
// survives closing and reopening. Each test starts from a freshly opened panel with Modify off.
// Positions are compared as exact pixel values from the tables below, so a change to the layout
// code has to be matched there.
class PanelLayoutTest : public PanelTest {
 protected:
  void SetUp() override { openPanel(); }
};

TEST_F(PanelLayoutTest, FreshPanelShowsFramesModifyOffAndElevenRows) {
  EXPECT_EQ(mh.toolkit.title(panel), "TallyMarker");
  EXPECT_EQ(value("Time As"), 1);
  EXPECT_EQ(value("Modify"), 0);
  EXPECT_EQ(value("Markers"), -1);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "Default");
  EXPECT_EQ(value("#4"), 0);  // the group popup, on the current group
}

TEST_F(PanelLayoutTest, ControlsAreAddedInOrder) {
  const char *labels[] = {"Hide Disabled", "Time As", "Group",  "",        "Markers",
                          "Modify",        "Add",     "Remove", "About",   "Name",
                          "Key",           "When",    "Enable", "In Group"};
  for (int i = 0; i < 14; ++i) {
    // The fourth control, the group popup, has no label to look up, so it is skipped here and
    // reached elsewhere as "#4".
    if (labels[i][0] == '\0') continue;
    // "#1" is the first control added, hence i + 1. Both lookups must give the same control.
    EXPECT_EQ(mh.toolkit.findControl(panel, "#" + std::to_string(i + 1)), control(labels[i]))
        << labels[i];
  }
}

struct Place {
  const char *label;
  int32_t x, y;
};

// Where each control stands in the fresh panel: three rows of controls, the
// list, the button row, and the marker fields out of sight.
const Place modifyOffPlaces[] = {
    {"Hide Disabled", 4, 4}, {"Time As", 109, 4}, {"Group", 4, 26},   {"#4", 222, 26},
    {"Markers", 4, 48},      {"Modify", 4, 242},  {"Add", 64, 242},   {"Remove", 121, 242},
    {"About", 178, 242},     {"Name", 4, -100},   {"Key", 4, -100},   {"When", 4, -100},
    {"Enable", 4, -100},     {"In Group", 4, -100}};

// With Modify on, the marker fields in three rows below the button row.
const Place modifyOnFields[] = {{"Name", 4, 268},    {"Key", 177, 268},    {"When", 4, 283},
                                {"Enable", 115, 283}, {"In Group", 4, 298}};

TEST_F(PanelLayoutTest, ModifyOffPlacesTheRowsAndHidesTheMarkerFields) {
  for (const Place &place : modifyOffPlaces) {
    EXPECT_EQ(x(place.label), place.x) << place.label;
    EXPECT_EQ(y(place.label), place.y) << place.label;
  }
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), 296);
}

TEST_F(PanelLayoutTest, ModifyOnPlacesTheMarkerFieldsBelowTheButtons) {
  click("Modify");
  ASSERT_EQ(value("Modify"), 1);
  for (const Place &place : modifyOnFields) {
    EXPECT_EQ(x(place.label), place.x) << place.label;
    EXPECT_EQ(y(place.label), place.y) << place.label;
  }
  // The button row stays put and the panel grows downwards by 56 pixels, from 296 to 352, to make
  // room for the three field rows.
  EXPECT_EQ(y("Modify"), 242);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), 352);

  // Turning Modify off must undo both effects: the fields go back above the top edge and the
  // height returns to 296.
  click("Modify");
  EXPECT_EQ(y("Name"), -100);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), 296);
}

TEST_F(PanelLayoutTest, ReopensWhereItWasClosedWithItsChoices) {
  const int32_t at[] = {300, 200};
  // The attribute is passed by address, so each coordinate needs a variable of its own.
  mh.toolkit.services()->setPanelAttr(panel, PANEL_ATTR_X, const_cast<int32_t *>(&at[0]));
  mh.toolkit.services()->setPanelAttr(panel, PANEL_ATTR_Y, const_cast<int32_t *>(&at[1]));
  click("Modify");
  choose("Time As", 0);
  mh.toolkit.closeByUser(panel);
  ASSERT_FALSE(mh.toolkit.isOpen(panel));

  mh.run("RX-D_TallyMarkerProperties");
  // The same handle is expected, since closing keeps the panel and reopening shows it again with
  // its position and choices.
  ASSERT_EQ(mh.toolkit.findPanel("TallyMarker"), panel);
  EXPECT_TRUE(mh.toolkit.isOpen(panel));
  EXPECT_EQ(panelAttr(PANEL_ATTR_X), 300);
  EXPECT_EQ(panelAttr(PANEL_ATTR_Y), 200);
  EXPECT_EQ(value("Modify"), 1);
  EXPECT_EQ(value("Time As"), 0);
  EXPECT_EQ(y("Name"), 268);
}

TEST_F(PanelLayoutTest, OpeningAnOpenPanelChangesNothing) {
  const int32_t heightBefore = panelAttr(PANEL_ATTR_HEIGHT);
  const std::size_t panelsBefore = mh.toolkit.panels().size();
  // Running the command on an open panel must neither build a second panel nor add a second
  // master.
  mh.run("RX-D_TallyMarkerProperties");
  EXPECT_EQ(mh.toolkit.findPanel("TallyMarker"), panel);
  EXPECT_EQ(mh.toolkit.panels().size(), panelsBefore);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), heightBefore);
  EXPECT_EQ(mh.masterCount(), 1);
}

TEST_F(PanelLayoutTest, EscClosesAndTheMasterOptionsReopen) {
  key(KEY_ESCAPE);
  EXPECT_FALSE(mh.toolkit.isOpen(panel));
  // The options of the master handler are a second way to open the panel, and the handle from
  // before Esc must still be valid.
  ASSERT_TRUE(mh.host.openMasterOptions(0));
  EXPECT_TRUE(mh.toolkit.isOpen(panel));
}

}  // namespace
