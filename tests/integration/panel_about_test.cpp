// The About button and F1 run the modal About panel over the marker panel;
// Shift+F1 and Ctrl+F1 are marker keys and open nothing.
#include "tests/integration/panel_fixture.h"

namespace {

class PanelAboutTest : public PanelTest {
 protected:
  void SetUp() override {
    openPanel();
    mh.toolkit.modalLoop = [this](PanelId about) {
      shownTitles.push_back(mh.toolkit.title(about));
      parentOpenMeanwhile = mh.toolkit.isOpen(panel);
      mh.toolkit.closeByUser(about);
    };
  }
  std::vector<std::string> shownTitles;
  bool parentOpenMeanwhile = false;
};

TEST_F(PanelAboutTest, TheAboutButtonRunsTheAboutPanelOnce) {
  click("About");
  EXPECT_EQ(shownTitles, std::vector<std::string>{"About TallyMarker"});
  EXPECT_TRUE(parentOpenMeanwhile);
  EXPECT_EQ(mh.toolkit.panels(), std::vector<PanelId>{panel});  // destroyed after closing
  EXPECT_TRUE(mh.toolkit.isOpen(panel));
}

TEST_F(PanelAboutTest, F1RunsItAndShiftOrCtrlF1DoNot) {
  addMarkerAt(1.0);
  key(KEY_F1, KEY_SHIFT);
  key(KEY_F1, KEY_CTRL);
  EXPECT_TRUE(shownTitles.empty());
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Key 1|Time 1|Enabled"});
  key(KEY_F1);
  EXPECT_EQ(shownTitles, std::vector<std::string>{"About TallyMarker"});
  EXPECT_EQ(mh.toolkit.panels(), std::vector<PanelId>{panel});
}

}  // namespace
