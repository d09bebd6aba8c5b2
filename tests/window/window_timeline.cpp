// The frame slider: which frame a point of its track stands for, over both
// ranges.
#include <gtest/gtest.h>

#include <utility>

#include "window/timeline_strip.h"
#include "window/timeline_zoom.h"
#include "window/window_drawing.h"
#include "font.h"

namespace layouthost {
namespace {

using tallytoolkit::Rect;

TEST(WindowTimeline, TrackPointsGiveWholeFramesOfBothRanges) {
  const Rect strip{0, 600, 1280, 76};
  const Rect track = sliderTrack(strip);
  const struct {
    int renderFirst, renderLast, previewFirst, previewLast, first, last;
  } ranges[] = {
      {25, 96, 25, 96, 25, 96},
      {1, 120, 25, 96, 1, 120},   // the whole render range, not only the preview
      {10, 20, 5, 40, 5, 40},     // a preview range reaching further
  };
  for (const auto &range : ranges) {
    Timeline timeline;
    timeline.renderFirst = range.renderFirst;
    timeline.renderLast = range.renderLast;
    timeline.previewFirst = range.previewFirst;
    timeline.previewLast = range.previewLast;
    EXPECT_EQ(timeline.first(), range.first);
    EXPECT_EQ(timeline.last(), range.last);
    const int span = range.last - range.first;
    const int middle = (range.first + range.last) / 2;
    const int x = track.x + (middle - range.first) * (track.width - 1) / span;
    EXPECT_EQ(frameAtX(strip, timeline, track.x), range.first);
    EXPECT_EQ(frameAtX(strip, timeline, track.right() - 1), range.last);
    EXPECT_EQ(frameAtX(strip, timeline, track.x - 300), range.first);
    EXPECT_EQ(frameAtX(strip, timeline, track.right() + 300), range.last);
    EXPECT_EQ(frameAtX(strip, timeline, x), middle);
    EXPECT_EQ(frameAtX(strip, timeline, x + 1), middle);
  }
}

TEST(WindowTimeline, ARangeOfOneFrameGivesThatFrame) {
  const Rect strip{0, 0, 1280, 76};
  Timeline timeline;
  timeline.previewFirst = timeline.renderFirst = 10;
  timeline.previewLast = timeline.renderLast = 10;
  for (int x : {0, 500, 1279}) EXPECT_EQ(frameAtX(strip, timeline, x), 10);
}

TEST(WindowTimeline, ALongGroupNameIsCutNeverTheMarkerCount) {
  SliderMarkers markers;
  markers.present = true;
  markers.markers.resize(3);
  markers.groupName = "Blocking";
  EXPECT_EQ(groupText(markers, 242), "Group Blocking  (3 markers)");
  markers.groupName = "The second pass of the blocking for the chase through the market";
  const std::string text = groupText(markers, 242);
  EXPECT_TRUE(text.ends_with("\xE2\x80\xA6  (3 markers)")) << text;
  EXPECT_LE(tallytoolkit::Font::shared().measure(text), 242);
}

// Zoomed in, the slider shows a part of both ranges that holds the current
// frame and follows it; zoomed out again, or reset, it shows them whole.
TEST(WindowTimeline, AZoomedSliderFollowsTheCurrentFrame) {
  Timeline whole;
  whole.renderFirst = whole.previewFirst = 1;
  whole.renderLast = whole.previewLast = 1001;
  whole.currentFrame = 500;
  TimelineZoom zoom;
  const auto shown = [&](double current) {
    Timeline timeline = whole;
    timeline.currentFrame = current;
    zoom.apply(timeline);
    return std::pair{timeline.first(), timeline.last()};
  };
  EXPECT_EQ(shown(500), std::pair(1, 1001));
  zoom.zoomIn(whole);
  EXPECT_EQ(shown(500), std::pair(250, 750));
  zoom.zoomIn(whole);
  EXPECT_EQ(shown(500), std::pair(375, 625));
  EXPECT_EQ(shown(600), std::pair(375, 625));  // still in view: the view stays
  EXPECT_EQ(shown(700), std::pair(575, 825));    // out of view: the view moves to it
  EXPECT_EQ(shown(1001), std::pair(751, 1001));  // held within the ranges
  EXPECT_EQ(shown(0), std::pair(1, 251));
  zoom.zoomOut(whole);
  EXPECT_EQ(shown(500), std::pair(250, 750));
  zoom.zoomOut(whole);
  EXPECT_EQ(shown(500), std::pair(1, 1001));
  zoom.zoomIn(whole);
  zoom.reset();
  EXPECT_EQ(shown(500), std::pair(1, 1001));
}

TEST(WindowTimeline, FramesShowInTheShortestExactText) {
  const struct {
    double frame;
    const char *text;
  } cases[] = {
      {12, "12"},           {12.5, "12.5"},     {-3, "-3"},       {0.1, "0.1"},
      {1234567, "1234567"}, {1e6, "1000000"},   {100000.5, "100000.5"},
      {29.97, "29.97"},     {2000000.25, "2000000.25"},
  };
  for (const auto &each : cases) EXPECT_EQ(frameText(each.frame), each.text) << each.text;
}

}  // namespace
}  // namespace layouthost
