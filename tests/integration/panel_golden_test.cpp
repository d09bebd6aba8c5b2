// The marker panel as the user sees it, in both layouts, against reference
// pictures (set TALLYMARKER_UPDATE_GOLDEN to rewrite them after a deliberate change).
#include "integration/panel_fixture.h"
#include "picture_compare.h"

namespace {

class PanelGoldenTest : public PanelTest {
 protected:
  void SetUp() override {
    mh.host.sceneInfo().framesPerSecond = 24;
    openPanel();
    type("Group", "Blocking");
    struct Mark {
      double time;
      const char *name;
      int key;
    };
    click("Modify");
    for (const Mark &mark :
         {Mark{0.5, "Start", 1}, Mark{1.5, "Jump", 2}, Mark{2.25, "", 0}, Mark{4, "Landing", 12}}) {
      addMarkerAt(mark.time);
      if (mark.name[0]) type("Name", mark.name);
      if (mark.key) choose("Key", mark.key);
    }
    clickRow(2, 5);  // disable the unnamed marker
    clickRow(1, 100);
  }

  void expectPicture(const std::string &name) {
    expectPicture(name, mh.toolkit.panelPicture(panel));
  }

  void expectPicture(const std::string &name, const tallytoolkit::Canvas &picture) {
    const tallytoolkit::PictureMatch match = tallytoolkit::compareWithReference(
        picture, std::string(TALLYMARKER_SOURCE_DIR) + "/tests/golden/" + name,
        std::string(TALLYMARKER_BINARY_DIR) + "/tests");
    EXPECT_TRUE(match.matches) << match.message;
  }
};

TEST_F(PanelGoldenTest, ModifyOn) {
  expectPicture("panel_modify_on.png");
}

TEST_F(PanelGoldenTest, ModifyOff) {
  click("Modify");
  expectPicture("panel_modify_off.png");
}

TEST_F(PanelGoldenTest, ModifyOffInSeconds) {
  click("Modify");
  choose("Time As", 0);
  expectPicture("panel_modify_off_seconds.png");
}

// The open menus, which reach past the panel: on the screen picture.
TEST_F(PanelGoldenTest, GroupPopupMenuListsGroupsSeparatorCreateAndDelete) {
  key('*');
  click("#4");
  expectPicture("panel_group_menu.png", mh.toolkit.screenPicture());
}

TEST_F(PanelGoldenTest, InGroupMenuListsTheGroups) {
  key('*');
  key(KEY_UP, KEY_CTRL);
  click("In Group");
  expectPicture("panel_in_group_menu.png", mh.toolkit.screenPicture());
}

// The Marker Details panel beside the marker panel, for the selected marker.
TEST_F(PanelGoldenTest, DetailsPanelBesideTheMarkerPanel) {
  key('d');
  const PanelId details = mh.toolkit.findPanel("Marker Details");
  ASSERT_NE(details, nullptr);
  ASSERT_TRUE(mh.toolkit.choose(details, "Colour", 7));
  ASSERT_TRUE(mh.toolkit.typeInto(details, "Length", "12"));
  ASSERT_TRUE(mh.toolkit.typeInto(details, "Note", "Hold the landing pose"));
  expectPicture("panel_details.png", mh.toolkit.screenPicture());
}

}  // namespace
