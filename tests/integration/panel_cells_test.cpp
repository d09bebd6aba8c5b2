// The list's When cells, read from the panel's picture: two panels whose
// cells hold the same texts draw their lists alike, whatever made the texts.
#include "integration/panel_fixture.h"
#include "picture_compare.h"

namespace {

int32_t controlInt(PanelControl *control, int32_t attribute) {
  ControlValue value{};
  value.kind = VALUE_INTEGER;
  control->get(control, attribute, &value);
  return value.value.integer;
}

// The Markers list of a panel on a scene of `fps` with one marker at
// `seconds`, showing times in seconds (timeAs 0) or frames (1).
tallytoolkit::Canvas listPicture(double fps, double seconds, int timeAs) {
  PanelModuleHost mh;
  mh.host.sceneInfo().framesPerSecond = fps;
  mh.host.setCurrentTime(seconds);
  mh.run("RX-D_TallyMarkerProperties");
  PanelId panel = mh.toolkit.findPanel("TallyMarker");
  if (!panel) return {};
  mh.toolkit.keyDown(panel, '+');
  mh.toolkit.keyDown(panel, timeAs == 0 ? 's' : 'f');
  PanelControl *list = mh.toolkit.findControl(panel, "Markers");
  const int left = controlInt(list, CONTROL_ATTR_X);
  const int top = controlInt(list, CONTROL_ATTR_Y);
  const int width = controlInt(list, CONTROL_ATTR_WIDTH);
  const int height = controlInt(list, CONTROL_ATTR_HEIGHT);
  const tallytoolkit::Canvas whole = mh.toolkit.panelPicture(panel);
  tallytoolkit::Canvas part{width, height, {}};
  for (int row = top; row < top + height; ++row) {
    const auto start = whole.pixels.begin() + row * whole.width + left;
    part.pixels.insert(part.pixels.end(), start, start + width);
  }
  return part;
}

TEST(PanelCellsTest, WhenShowsSecondsOrSecondsTimesFramesPerSecond) {
  const tallytoolkit::Canvas frames = listPicture(24, 1.5, 1);
  const tallytoolkit::Canvas seconds = listPicture(24, 1.5, 0);
  ASSERT_FALSE(frames.pixels.empty());
  // 1.5 s at 24 frames per second reads 36 in frames, as 36 s at 1 does.
  EXPECT_EQ(tallytoolkit::countDifferences(frames, listPicture(1, 36, 1)), 0);
  // In seconds it reads 1.5, as 1.5 s at 1 frame per second does in frames.
  EXPECT_EQ(tallytoolkit::countDifferences(seconds, listPicture(1, 1.5, 1)), 0);
  EXPECT_GT(tallytoolkit::countDifferences(seconds, frames), 0);
  // A frame count with a fraction keeps it: 1.25 s at 30 is 37.5.
  EXPECT_EQ(tallytoolkit::countDifferences(listPicture(30, 1.25, 1), listPicture(1, 37.5, 0)), 0);
}

}  // namespace
