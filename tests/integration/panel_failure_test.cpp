// A toolkit that cannot create the panel: the user gets the one error dialog
// and every path that touches the panel goes on without it.
#include "tests/integration/panel_fixture.h"

namespace {

PanelId refuseToCreate(const char *, PanelServices *) {
  return nullptr;
}

class PanelFailureTest : public PanelTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mh.loaded);
    failing = *mh.toolkit.services();
    failing.createPanel = refuseToCreate;
    mh.host.registerGlobal(PANEL_SERVICES_GLOBAL, &failing);
  }
  PanelServices failing{};
};

TEST_F(PanelFailureTest, ShowsTheErrorOnceAndOpensNothing) {
  const std::size_t before = mh.mark();
  mh.run("RX-D_TallyMarkerProperties");
  EXPECT_EQ(mh.countLog("Error creating main panel, aborting", before), 1);
  EXPECT_TRUE(mh.toolkit.panels().empty());
  EXPECT_EQ(mh.masterCount(), 1);

  mh.run("RX-D_TallyMarkerProperties");  // the state exists without a panel: nothing more
  EXPECT_EQ(mh.countLog("Error creating main panel", before), 1);
  EXPECT_TRUE(mh.toolkit.panels().empty());
}

// The commands bring the panel up to date after each change; without a panel
// that must leave the store exactly as the command made it.
TEST_F(PanelFailureTest, CommandsAndTheSceneGoOnWithoutThePanel) {
  std::string error;
  ASSERT_TRUE(mh.host.loadScene(TALLYMARKER_SOURCE_DIR "/examples/default.lws", error)) << error;
  mh.run("RX-D_TallyMarkerProperties");
  ASSERT_TRUE(mh.toolkit.panels().empty());
  mh.run("RX-D_JumpToNextMarkerGroup");
  EXPECT_NE(mh.host.describeMaster(0).find("Group \"Lip sync\""), std::string::npos);
  mh.host.setCurrentTime(3.0);
  mh.run("RX-D_MarkFrameAs5");
  mh.host.setCurrentTime(0.0);
  mh.run("RX-D_JumpToMarker5");
  EXPECT_DOUBLE_EQ(mh.host.interfaceInfo().currentTime, 3.0);
  mh.run("RX-D_UnmarkFrame");
  EXPECT_EQ(markersPerGroup(), (std::vector<int>{3, 3}));
  mh.run("RX-D_JumpToPreviousMarkerGroup");
  EXPECT_NE(mh.host.describeMaster(0).find("Group \"Blocking\""), std::string::npos);
  mh.run("RemoveServer MasterHandler 1");
  EXPECT_EQ(mh.masterCount(), 0);
  EXPECT_TRUE(mh.host.unreleasedGlobals().empty());
}

}  // namespace
