// A toolkit that cannot create the panel: the user gets the one error dialog
// and every path that touches the panel goes on without it.
#include "integration/panel_fixture.h"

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

// The error dialog's handler may clear the scene: the last master then
// takes the panel state with it, which is freed exactly once (a double free
// here fails under AddressSanitizer, and may abort a plain build too).
TEST_F(PanelFailureTest, AnErrorHandlerThatClearsTheSceneFreesTheStateOnce) {
  mh.host.errorHandler = [this](const std::string &) { mh.host.clearScene(); };
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::size_t before = mh.mark();
    mh.run("RX-D_TallyMarkerProperties");
    EXPECT_EQ(mh.countLog("Error creating main panel, aborting", before), 1);
    EXPECT_EQ(mh.masterCount(), 0);
    EXPECT_TRUE(mh.host.unreleasedGlobals().empty());
  }
}

// A toolkit that makes the panel until it is told to refuse.
PanelId (*realCreatePanel)(const char *, PanelServices *) = nullptr;
bool refusing = false;

PanelId createUntilRefusing(const char *title, PanelServices *services) {
  return refusing ? nullptr : realCreatePanel(title, services);
}

// The same when a resize cannot make the panel again.
TEST_F(PanelTest, AResizeWhosePanelCannotBeMadeFreesTheStateOnce) {
  PanelServices services = *mh.toolkit.services();
  realCreatePanel = services.createPanel;
  refusing = false;
  services.createPanel = createUntilRefusing;
  mh.host.registerGlobal(PANEL_SERVICES_GLOBAL, &services);
  openPanel();
  refusing = true;
  mh.host.errorHandler = [this](const std::string &) { mh.host.clearScene(); };
  const int32_t w = readPanelAttr(mh.toolkit.services(), panel, PANEL_ATTR_WIDTH);
  const int32_t h = readPanelAttr(mh.toolkit.services(), panel, PANEL_ATTR_HEIGHT);
  const std::size_t before = mh.mark();
  mh.toolkit.mousePress(panel, w - 5, h - 5);
  mh.toolkit.mouseMove(panel, w - 5, h + 40);
  mh.toolkit.mouseRelease(panel, w - 5, h + 40);
  mh.settle();
  EXPECT_EQ(mh.countLog("Error creating main panel, aborting", before), 1);
  EXPECT_EQ(mh.masterCount(), 0);
  EXPECT_TRUE(mh.host.unreleasedGlobals().empty());
}

}  // namespace
