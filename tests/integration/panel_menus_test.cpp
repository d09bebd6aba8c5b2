// The marker panel's popup menus stay on the screen and every item can be
// reached by mouse: the Key popup near the screen's bottom, and the group
// popup with fifty groups.
#include "integration/panel_fixture.h"

namespace {

using tallytoolkit::Rect;

class PanelMenusTest : public PanelTest {
 protected:
  void SetUp() override { openPanel(); }

  // Opens the popup's menu, brings the item into sight with the wheel if
  // need be, and clicks it.
  void clickMenuItem(const std::string &popup, int item) {
    click(popup);
    ASSERT_TRUE(mh.toolkit.menuArea(panel));
    const Rect menu = *mh.toolkit.menuArea(panel);
    const int screenTop = panelAttr(PANEL_ATTR_Y) + 22;
    EXPECT_GE(screenTop + menu.y, 0) << popup;
    EXPECT_LE(screenTop + menu.bottom(), 800) << popup;
    for (int step = 0; step < 100 && !mh.toolkit.menuItemLine(panel, item); ++step) {
      mh.toolkit.mouseWheel(panel, menu.x + 5, menu.y + 5, 1);
    }
    const std::optional<Rect> line = mh.toolkit.menuItemLine(panel, item);
    ASSERT_TRUE(line) << popup << " " << item;
    mh.toolkit.mousePress(panel, line->x + 10, line->y + 7);
    mh.toolkit.mouseRelease(panel, line->x + 10, line->y + 7);
    mh.settle();
  }
};

TEST_F(PanelMenusTest, TheKeyPopupNearTheScreensBottomReachesTwelve) {
  addMarkerAt(1.0);
  click("Modify");
  const int32_t low = 800 - 22 - panelAttr(PANEL_ATTR_HEIGHT) - 10;
  mh.toolkit.services()->setPanelAttr(panel, PANEL_ATTR_Y, const_cast<int32_t *>(&low));
  for (int key : {10, 11, 12}) {
    clickMenuItem("Key", key);
    EXPECT_EQ(value("Key"), key);
  }
  EXPECT_EQ(markerSummaries()[0], "Key 12|Time 1|Enabled");
}

TEST_F(PanelMenusTest, FiftyGroupsKeepTheCurrentOneCreateAndDeleteInReach) {
  for (int groups = 1; groups < 50; ++groups) choose("#4", groups + 1);  // Create Group
  ASSERT_EQ(markersPerGroup().size(), 50u);
  click("#4");
  EXPECT_TRUE(mh.toolkit.menuItemLine(panel, 49));  // the current group, in sight
  mh.toolkit.keyDown(panel, KEY_ESCAPE);
  clickMenuItem("#4", 10);
  EXPECT_EQ(value("#4"), 10);
  clickMenuItem("#4", 52);  // Delete Group
  EXPECT_EQ(markersPerGroup().size(), 49u);
  clickMenuItem("#4", 50);  // Create Group, after the 49 groups and the separator
  EXPECT_EQ(markersPerGroup().size(), 50u);
}

}  // namespace
