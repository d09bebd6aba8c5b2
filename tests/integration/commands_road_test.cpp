// The animator's road through the real module: mark with and without a
// slot, jump, step through the markers, save the scene, and find every
// marker again in a fresh host that loads it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "integration/commands_fixture.h"

namespace {

// Follows markers through one host's life and into the next, judging commands by the texts they
// evaluate and stored state by the master's block. textsOf() returns what a command logged after
// its own line, so an empty result means it evaluated nothing further. The first host is confined
// to a scope and destroyed before the second one loads the scene, leaving the file as the link
// between them.
Texts textsOf(ModuleHost &mh, const std::string &command) {
  const std::size_t since = mh.mark();
  mh.run(command);
  Texts lines = mh.logSince(since);
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

void atFrame(ModuleHost &mh, double frame) {
  mh.host.setCurrentTime(frame / mh.host.sceneInfo().framesPerSecond);
}

TEST(MarkerRoad, MarkJumpSaveAndLoadInAFreshHost) {
  const std::string path = uniquePath("commands_road");
  Texts saved;
  {
    ModuleHost mh;
    ASSERT_TRUE(mh.loaded);
    mh.host.sceneInfo().framesPerSecond = 24;
    atFrame(mh, 12);
    // The first mark also creates the master; the later marks find it and evaluate nothing.
    EXPECT_EQ(textsOf(mh, "RX-D_MarkFrameAs3"),
              Texts{"ApplyServer MasterHandler RX-D_TallyMarker"});
    ASSERT_EQ(mh.masterCount(), 1);
    atFrame(mh, 48);
    EXPECT_EQ(textsOf(mh, "RX-D_MarkFrame"), Texts{});
    atFrame(mh, 1001);  // 41.708333... s
    EXPECT_EQ(textsOf(mh, "RX-D_MarkFrameAs1"), Texts{});
    atFrame(mh, 0);

    EXPECT_EQ(textsOf(mh, "RX-D_JumpToMarker3"), Texts{"GoToFrame 12"});
    EXPECT_EQ(mh.host.currentFrame(), 12);
    EXPECT_EQ(textsOf(mh, "RX-D_JumpToNextMarker"), Texts{"GoToFrame 48"});
    EXPECT_EQ(textsOf(mh, "RX-D_JumpToNextMarker"), Texts{"GoToFrame 1001"});
    // No marker follows frame 1001, so nothing is evaluated and the step back starts from there,
    // reaching 48.
    EXPECT_EQ(textsOf(mh, "RX-D_JumpToNextMarker"), Texts{});
    EXPECT_EQ(textsOf(mh, "RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 48"});
    EXPECT_EQ(mh.host.currentFrame(), 48);

    std::string error;
    ASSERT_TRUE(mh.host.saveSceneAs(path, error)) << error;
    // Kept outside the scope, because this host is gone when the reloaded block is compared.
    saved = mh.host.masterBlock(0);
  }

  ModuleHost fresh;
  ASSERT_TRUE(fresh.loaded);
  EXPECT_EQ(fresh.masterCount(), 0);
  std::string error;
  const bool loaded = fresh.host.loadScene(path, error);
  // Removed before the assertion, so a failed load doesn't leave the file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(loaded) << error;
  ASSERT_EQ(fresh.masterCount(), 1);
  EXPECT_EQ(fresh.host.sceneInfo().framesPerSecond, 24);
  EXPECT_EQ(fresh.host.masterBlock(0), saved);

  atFrame(fresh, 0);
  EXPECT_EQ(textsOf(fresh, "RX-D_JumpToMarker1"), Texts{"GoToFrame 1001"});
  EXPECT_EQ(textsOf(fresh, "RX-D_JumpToPreviousMarker"), Texts{"GoToFrame 48"});
  EXPECT_EQ(textsOf(fresh, "RX-D_JumpToMarker3"), Texts{"GoToFrame 12"});

  // The reloaded time is the marked time itself: unmarking there finds it.
  atFrame(fresh, 1001);
  EXPECT_EQ(textsOf(fresh, "RX-D_UnmarkFrame"), Texts{});
  atFrame(fresh, 0);
  EXPECT_EQ(textsOf(fresh, "RX-D_JumpToMarker1"), Texts{});
  // The time is frame 0, yet the step goes to 48 and not 12: it counts from the marker last jumped
  // to, at frame 12, which the unmark at 1001 left current.
  EXPECT_EQ(textsOf(fresh, "RX-D_JumpToNextMarker"), Texts{"GoToFrame 48"});
  EXPECT_EQ(textsOf(fresh, "RX-D_JumpToNextMarker"), Texts{});
}

// A module loaded again starts from its one empty "Default" group.
TEST(MarkerRoad, EachLoadStartsWithAnEmptyDefaultGroup) {
  for (int load = 0; load < 2; ++load) {
    ModuleHost mh;
    ASSERT_TRUE(mh.loaded);
    mh.run("ApplyServer MasterHandler RX-D_TallyMarker");
    ASSERT_EQ(mh.masterCount(), 1);
    EXPECT_EQ(mh.host.masterBlock(0), (Texts{"TallyMarker 1 {", "  Group {", "    Name Default",
                                             "  }", "  CurrentGroup 0", "}"}));
    // Marked after the check, so that the second pass would find this marker if it outlived its
    // module.
    mh.host.setCurrentTime(1.0);
    mh.run("RX-D_MarkFrame");
  }
}

}  // namespace
