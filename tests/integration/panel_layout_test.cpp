// The marker panel's controls, their places in both layouts, the panel's
// height, and the state kept across close and reopen.
#include "tests/integration/panel_fixture.h"

namespace {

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
    if (labels[i][0] == '\0') continue;
    EXPECT_EQ(mh.toolkit.findControl(panel, "#" + std::to_string(i + 1)), control(labels[i]))
        << labels[i];
  }
}

TEST_F(PanelLayoutTest, RowPlacementsFollowTheirAnchors) {
  EXPECT_EQ(x("Time As"), x("Hide Disabled") + width("Hide Disabled") + 10);
  EXPECT_EQ(y("Time As"), y("Hide Disabled"));
  EXPECT_EQ(x("#4"), x("Group") + width("Group") - 7);
  EXPECT_EQ(y("#4"), y("Group"));
  EXPECT_EQ(x("Add"), x("Modify") + width("Modify"));
  EXPECT_EQ(x("Remove"), x("Add") + width("Add"));
  EXPECT_EQ(x("About"), x("Remove") + width("Remove"));
  for (const char *label : {"Add", "Remove", "About"}) EXPECT_EQ(y(label), y("Modify")) << label;
}

TEST_F(PanelLayoutTest, ModifyOffHidesTheMarkerFields) {
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), y("Modify") + height("Modify") + 34);
  for (const char *label : {"Name", "Key", "When", "Enable", "In Group"}) {
    EXPECT_EQ(x(label), 4) << label;
    EXPECT_EQ(y(label), -100) << label;
  }
}

TEST_F(PanelLayoutTest, ModifyOnPlacesTheMarkerFieldsBelowTheButtons) {
  click("Modify");
  ASSERT_EQ(value("Modify"), 1);
  EXPECT_EQ(y("Name"), y("Modify") + height("Modify") + 6);
  EXPECT_EQ(x("Key"), x("Name") + width("Name") + 3);
  EXPECT_EQ(y("Key"), y("Name"));
  EXPECT_EQ(y("When"), y("Name") + height("Name") - 5);
  EXPECT_EQ(x("Enable"), x("When") + width("When"));
  EXPECT_EQ(y("Enable"), y("When"));
  EXPECT_EQ(y("In Group"), y("When") + height("When") - 5);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), y("In Group") + height("In Group") + 34);

  click("Modify");
  EXPECT_EQ(y("Name"), -100);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), y("Modify") + height("Modify") + 34);
}

TEST_F(PanelLayoutTest, ReopensWhereItWasClosedWithItsChoices) {
  const int32_t at[] = {300, 200};
  mh.toolkit.services()->setPanelAttr(panel, PANEL_ATTR_X, const_cast<int32_t *>(&at[0]));
  mh.toolkit.services()->setPanelAttr(panel, PANEL_ATTR_Y, const_cast<int32_t *>(&at[1]));
  click("Modify");
  choose("Time As", 0);
  mh.toolkit.closeByUser(panel);
  ASSERT_FALSE(mh.toolkit.isOpen(panel));

  mh.run("RX-D_TallyMarkerProperties");
  ASSERT_EQ(mh.toolkit.findPanel("TallyMarker"), panel);
  EXPECT_TRUE(mh.toolkit.isOpen(panel));
  EXPECT_EQ(panelAttr(PANEL_ATTR_X), 300);
  EXPECT_EQ(panelAttr(PANEL_ATTR_Y), 200);
  EXPECT_EQ(value("Modify"), 1);
  EXPECT_EQ(value("Time As"), 0);
  EXPECT_EQ(y("Name"), y("Modify") + height("Modify") + 6);
}

TEST_F(PanelLayoutTest, OpeningAnOpenPanelChangesNothing) {
  const int32_t heightBefore = panelAttr(PANEL_ATTR_HEIGHT);
  const std::size_t panelsBefore = mh.toolkit.panels().size();
  mh.run("RX-D_TallyMarkerProperties");
  EXPECT_EQ(mh.toolkit.findPanel("TallyMarker"), panel);
  EXPECT_EQ(mh.toolkit.panels().size(), panelsBefore);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), heightBefore);
  EXPECT_EQ(mh.masterCount(), 1);
}

TEST_F(PanelLayoutTest, EscClosesAndTheMasterOptionsReopen) {
  key(KEY_ESCAPE);
  EXPECT_FALSE(mh.toolkit.isOpen(panel));
  ASSERT_TRUE(mh.host.openMasterOptions(0));
  EXPECT_TRUE(mh.toolkit.isOpen(panel));
}

}  // namespace
