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

TEST_F(PanelFailureTest, CommandsAndTheSceneGoOnWithoutThePanel) {
  mh.run("RX-D_TallyMarkerProperties");
  mh.host.setCurrentTime(1.0);
  mh.run("RX-D_MarkFrameAs3");
  mh.host.setCurrentTime(2.0);
  mh.run("RX-D_MarkFrame");
  mh.run("RX-D_JumpToNextGroup");
  mh.run("RX-D_UnmarkFrame");
  mh.host.setCurrentTime(0.0);
  mh.run("RX-D_JumpToMarker3");
  EXPECT_EQ(markerSummaries(), std::vector<std::string>{"Key 3|Time 1|Enabled"});
  EXPECT_DOUBLE_EQ(mh.host.interfaceInfo().currentTime, 1.0);
  mh.run("RemoveServer MasterHandler 1");
  EXPECT_EQ(mh.masterCount(), 0);
  EXPECT_TRUE(mh.host.unreleasedGlobals().empty());
}

}  // namespace
