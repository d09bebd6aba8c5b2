// The lane's ticks worked out once for a reading of the markers and a view:
// a lane drawn with them is the lane worked out afresh, pixel for pixel,
// whatever moved since (the current frame, the view, the markers).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "window/lane_ticks.h"
#include "window/timeline_strip.h"
#include "painter.h"
#include "palette.h"

namespace layouthost {
namespace {

using tallytoolkit::Rect;

// Markers of every kind: keyed, named, plain, disabled, coloured, with a
// length, several on one frame, before and after the render range, and
// another group's.
SliderMarkers mixedMarkers(int count, int shift) {
  SliderMarkers markers;
  markers.present = true;
  markers.groupName = "Take";
  markers.markers.push_back({-5, -5.0 / 24, "early", 0, true, 0, 0, ""});
  for (int at = 0; at < count; ++at) {
    const double frame = 1 + (at * 7 + shift) % 119 + (at % 5 == 0 ? 0 : 0.5);
    const int key = at % 9 == 0 ? at % 10 : 0;
    const std::string name = at % 3 == 0 ? "Beat " + std::to_string(at) : "";
    markers.markers.push_back(
        {frame, frame / 24, name, key, at % 4 != 1, at % 17, at % 6 == 0 ? 0.75 : 0.0, ""});
  }
  markers.markers.push_back({60, 60.0 / 24, "twin", 0, true, 0, 0, ""});
  markers.markers.push_back({60, 60.0 / 24, "", 0, false, 0, 0, ""});
  markers.markers.push_back({500, 500.0 / 24, "late", 2, true, 0, 0, ""});
  std::stable_sort(markers.markers.begin(), markers.markers.end(),
                   [](const SliderMarker &a, const SliderMarker &b) { return a.frame < b.frame; });
  for (int at = 0; at < count / 2; ++at) markers.others.push_back({at * 2.5 + shift, 1});
  return markers;
}

struct View {
  Rect strip;
  double currentFrame;
  int viewFirst;
  int viewLast;
};

Timeline timelineOf(const SliderMarkers &markers, const View &view) {
  Timeline timeline;
  timeline.renderFirst = timeline.previewFirst = 1;
  timeline.renderLast = timeline.previewLast = 120;
  timeline.framesPerSecond = 24;
  timeline.currentFrame = view.currentFrame;
  timeline.viewFirst = view.viewFirst;
  timeline.viewLast = view.viewLast;
  timeline.markers = &markers;
  return timeline;
}

std::vector<uint32_t> drawn(const Rect &strip, const Timeline &timeline) {
  tallytoolkit::Canvas canvas;
  tallytoolkit::resetCanvas(canvas, 1280, 800, tallytoolkit::look::desktop);
  tallytoolkit::Painter painter(canvas);
  drawTimeline(painter, strip, timeline);
  return canvas.pixels;
}

// One cache over the whole sequence, as the window keeps it.
void expectLikeAfresh(LaneTicksCache &cache, const SliderMarkers &markers, uint64_t reading,
                      const std::vector<View> &views) {
  for (const View &view : views) {
    Timeline cached = timelineOf(markers, view);
    cached.ticks = &cache.of(view.strip, cached, reading);
    const Timeline afresh = timelineOf(markers, view);
    EXPECT_TRUE(drawn(view.strip, cached) == drawn(view.strip, afresh))
        << "reading " << reading << ", frame " << view.currentFrame << ", view " << view.viewFirst
        << "-" << view.viewLast << ", strip width " << view.strip.width;
  }
}

const Rect wide{0, 600, 1280, 76};
const Rect narrow{0, 500, 800, 76};

TEST(WindowLaneTicks, DrawnLikeAfreshAsTheFrameTheViewAndTheSizeChange) {
  const SliderMarkers markers = mixedMarkers(300, 0);
  LaneTicksCache cache;
  expectLikeAfresh(cache, markers, 1,
                   {{wide, 1, 0, 0},
                    {wide, 60, 0, 0},  // two markers on the current frame
                    {wide, 61.5, 0, 0},
                    {wide, 62, 0, 0},    // between markers
                    {wide, 60, 40, 80},  // zoomed
                    {wide, 61.5, 50, 70},
                    {narrow, 61.5, 50, 70},  // shrunk
                    {narrow, 8, 0, 0},
                    {wide, 8, 0, 0}});
}

TEST(WindowLaneTicks, DrawnLikeAfreshWhenTheMarkersAreReadAgain) {
  LaneTicksCache cache;
  const std::vector<View> views{{wide, 22, 0, 0}, {wide, 60, 0, 0}};
  const SliderMarkers first = mixedMarkers(300, 0);
  expectLikeAfresh(cache, first, 1, views);
  const SliderMarkers moved = mixedMarkers(300, 3);
  expectLikeAfresh(cache, moved, 2, views);
  const SliderMarkers fewer = mixedMarkers(20, 3);
  expectLikeAfresh(cache, fewer, 3, views);
  const SliderMarkers none;
  expectLikeAfresh(cache, none, 4, views);
}

}  // namespace
}  // namespace layouthost
