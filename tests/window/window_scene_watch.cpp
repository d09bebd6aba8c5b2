// What the window reads of the scene after input, with the module's real
// master: the slider's markers read again only when the block's bytes
// changed, and unsaved changes against what the scene file holds.
#include <gtest/gtest.h>

#include "support/module_host.h"
#include "window/scene_watch.h"

namespace layouthost {
namespace {

TEST(WindowSceneWatch, ReadsTheMarkersAgainOnlyWhenTheBlockChanged) {
  ModuleHost module;
  ASSERT_TRUE(module.loaded);
  ASSERT_TRUE(module.run("ApplyServer MasterHandler RX-D_TallyMarker"));
  SceneWatch scene;
  scene.saved(module.host);
  EXPECT_FALSE(scene.unsaved());
  EXPECT_FALSE(scene.read(module.host));  // nothing changed

  ASSERT_TRUE(module.run("GoToFrame 12"));
  ASSERT_TRUE(module.run("RX-D_MarkFrameAs3"));
  EXPECT_TRUE(scene.read(module.host));
  ASSERT_EQ(scene.markers().markers.size(), 1u);
  EXPECT_EQ(scene.markers().markers[0].frame, 12);
  EXPECT_EQ(scene.markers().markers[0].key, 3);
  EXPECT_TRUE(scene.unsaved());

  // A new current frame is an unsaved change, but the block and its markers stay.
  scene.saved(module.host);
  ASSERT_TRUE(module.run("GoToFrame 20"));
  EXPECT_FALSE(scene.read(module.host));
  EXPECT_TRUE(scene.unsaved());
  ASSERT_TRUE(module.run("GoToFrame 12"));
  EXPECT_FALSE(scene.read(module.host));
  EXPECT_FALSE(scene.unsaved());

  // The same block at another frame rate (from 30) places its markers anew.
  ASSERT_TRUE(module.run("FramesPerSecond 48"));
  EXPECT_TRUE(scene.read(module.host));
  EXPECT_DOUBLE_EQ(scene.markers().markers[0].frame, 12.0 / 30 * 48);
}

}  // namespace
}  // namespace layouthost
