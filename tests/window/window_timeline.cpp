// The frame slider: which frame a point of its track stands for.
#include <gtest/gtest.h>

#include "app/window/timeline_strip.h"

namespace layouthost {
namespace {

using tallytoolkit::Rect;

TEST(WindowTimeline, TrackPointsGiveWholeFramesOfThePreviewRange) {
  const Rect strip{0, 600, 1280, 56};
  const Rect track = sliderTrack(strip);
  Timeline timeline;
  timeline.previewFirst = 25;
  timeline.previewLast = 96;
  const int span = timeline.previewLast - timeline.previewFirst;
  const auto xOf = [&](int frame) { return track.x + (frame - 25) * (track.width - 1) / span; };
  const struct {
    int x;
    int frame;
  } cases[] = {
      {track.x, 25}, {track.right() - 1, 96}, {track.x - 300, 25}, {track.right() + 300, 96},
      {xOf(60), 60}, {xOf(60) + 1, 60},
  };
  for (const auto &each : cases) EXPECT_EQ(frameAtX(strip, timeline, each.x), each.frame) << each.x;
}

TEST(WindowTimeline, ARangeOfOneFrameGivesThatFrame) {
  const Rect strip{0, 0, 1280, 56};
  Timeline timeline;
  timeline.previewFirst = 10;
  timeline.previewLast = 10;
  for (int x : {0, 500, 1279}) EXPECT_EQ(frameAtX(strip, timeline, x), 10);
}

}  // namespace
}  // namespace layouthost
