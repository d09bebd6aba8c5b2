// The panel's life beside the master: opened by the Properties command or the
// master's options, closed and destroyed with the last instance, and showing
// the groups of a loaded scene.
#include <cstdio>
#include <fstream>

#include "loaded_module.h"
#include "generic_command.h"
#include "integration/panel_fixture.h"

namespace {

// Plays user actions into a test host and toolkit, then compares the host's count of masters with
// the toolkit's panel named TallyMarker. The tests share mh and panel; panel holds the id of the
// last lookup, so a test that takes another route to the panel looks it up itself. Log checks take
// a mark first and count what was logged after it.
class PanelLifecycleTest : public PanelTest {};

TEST_F(PanelLifecycleTest, PropertiesAppliesTheMasterAndOpensThePanel) {
  ASSERT_TRUE(mh.loaded);
  ASSERT_EQ(mh.masterCount(), 0);
  const std::size_t before = mh.mark();
  openPanel();
  EXPECT_EQ(mh.masterCount(), 1);
  EXPECT_EQ(mh.countLog("ApplyServer MasterHandler RX-D_TallyMarker", before), 1);
  // The master is already there, so a second run must not apply another: the total since the mark
  // stays at one.
  mh.run("RX-D_TallyMarkerProperties");
  EXPECT_EQ(mh.masterCount(), 1);
  EXPECT_EQ(mh.countLog("ApplyServer", before), 1);
}

// The panel command at a version it refuses: no panel and no master.
TEST_F(PanelLifecycleTest, PropertiesAtVersionFourOpensNothing) {
  ASSERT_TRUE(mh.loaded);
  const ServerEntry *server =
      mh.host.module()->findServer("LayoutGeneric", "RX-D_TallyMarkerProperties");
  ASSERT_NE(server, nullptr);
  // Static because the callback has to be a plain function pointer, and a lambda that captures a
  // local does not convert to one.
  static int texts = 0;
  GenericCommandLocal local{nullptr, [](void *, const char *) -> int32_t { return ++texts; }};
  // The server is called directly because the version is an argument here; a result of 1 is the
  // refusal.
  EXPECT_EQ(server->activation(4, mh.host.globalLookup(), &local, nullptr), 1);
  mh.settle();
  EXPECT_EQ(texts, 0);
  EXPECT_TRUE(mh.toolkit.panels().empty());
  EXPECT_EQ(mh.masterCount(), 0);
  EXPECT_TRUE(mh.host.log().empty());
}

TEST_F(PanelLifecycleTest, TheLastInstanceGoingAwayClosesAndDestroysThePanel) {
  openPanel();
  addMarkerAt(1.0);
  // One marker and Modify switched on differ from the defaults, so the checks after reopening can
  // tell a new panel from a kept one.
  click("Modify");
  mh.run("RemoveServer MasterHandler 1");
  EXPECT_EQ(mh.masterCount(), 0);
  EXPECT_EQ(mh.toolkit.findPanel("TallyMarker"), nullptr);
  EXPECT_TRUE(mh.host.unreleasedGlobals().empty());

  openPanel();  // a new panel with the defaults and an empty store
  EXPECT_EQ(value("Modify"), 0);
  EXPECT_EQ(value("Time As"), 1);
  EXPECT_EQ(value("Markers"), -1);
  EXPECT_TRUE(markerSummaries().empty());
}

TEST_F(PanelLifecycleTest, ADuplicateMasterGoingAwayKeepsThePanel) {
  openPanel();
  addMarkerAt(1.0);
  mh.run("ApplyServer MasterHandler RX-D_TallyMarker");
  mh.settle();
  // The second instance does not stay, and its end must not close the panel as the last one's
  // does.
  EXPECT_EQ(mh.masterCount(), 1);
  EXPECT_EQ(mh.toolkit.findPanel("TallyMarker"), panel);
  EXPECT_TRUE(mh.toolkit.isOpen(panel));
  EXPECT_EQ(value("Markers"), 0);
}

TEST_F(PanelLifecycleTest, TheMastersOptionsOpenThePanel) {
  ASSERT_TRUE(mh.loaded);
  mh.run("ApplyServer MasterHandler RX-D_TallyMarker");
  ASSERT_TRUE(mh.host.openMasterOptions(0));
  panel = mh.toolkit.findPanel("TallyMarker");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(mh.toolkit.isOpen(panel));
}

TEST_F(PanelLifecycleTest, ALoadedSceneShowsItsCurrentGroup) {
  openPanel();
  mh.host.sceneInfo().framesPerSecond = 24;
  type("Group", "Layout");
  addMarkerAt(1.0);
  // The '*' key starts a second group: the name and the two markers that follow go there, giving
  // counts of 1 and 2 and current index 1.
  key('*');
  type("Group", "Animation");
  addMarkerAt(2.0);
  addMarkerAt(3.0);
  const std::string path = testing::TempDir() + "panel_lifecycle_scene.lws";
  std::string error;
  ASSERT_TRUE(mh.host.saveSceneAs(path, error)) << error;

  ASSERT_TRUE(mh.host.loadScene(path, error)) << error;
  mh.settle();
  openPanel();
  EXPECT_EQ(value("#4"), 1);
  EXPECT_EQ(mh.toolkit.textValue(panel, "Group"), "Animation");
  EXPECT_EQ(markersPerGroup(), (std::vector<int>{1, 2}));
  key(KEY_DOWN, KEY_SHIFT);
  EXPECT_EQ(value("Markers"), 1);
  std::remove(path.c_str());
}

}  // namespace
