// The markers under the slider: labels that never overlap, thinned where
// markers crowd, every tick drawn, the hovered marker found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "window/marker_lane.h"
#include "painter.h"
#include "palette.h"

namespace layouthost {
namespace {

using tallytoolkit::Rect;

const Rect strip{0, 600, 1280, 76};

Timeline timelineOf(const SliderMarkers &markers) {
  Timeline timeline;
  timeline.renderFirst = timeline.previewFirst = 1;
  timeline.renderLast = timeline.previewLast = 120;
  timeline.framesPerSecond = 24;
  timeline.markers = &markers;
  return timeline;
}

SliderMarkers markersAt(const std::vector<double> &frames, const std::string &name) {
  SliderMarkers markers;
  markers.present = true;
  for (double frame : frames)
    markers.markers.push_back({frame, frame / 24, name, 3, true, 0, 0, ""});
  return markers;
}

tallytoolkit::Canvas drawnStrip(const Timeline &timeline) {
  tallytoolkit::Canvas canvas;
  tallytoolkit::resetCanvas(canvas, 1280, 800, tallytoolkit::look::desktop);
  tallytoolkit::Painter painter(canvas);
  drawTimeline(painter, strip, timeline);
  return canvas;
}

void expectApart(const std::vector<MarkerLabel> &labels) {
  for (size_t at = 1; at < labels.size(); ++at)
    EXPECT_LE(labels[at - 1].x + labels[at - 1].width, labels[at].x) << labels[at].text;
}

TEST(WindowMarkerLane, LabelsShowKeyAndAsMuchNameAsFits) {
  const SliderMarkers markers = markersAt({10, 17, 18, 60}, "Anticipation of the jump");
  const auto labels = markerLabels(strip, timelineOf(markers));
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[1].marker, 1u);  // 18 is too close to 17 for a label
  EXPECT_EQ(labels[2].marker, 3u);
  EXPECT_TRUE(labels[0].text.starts_with("3 ")) << labels[0].text;
  EXPECT_TRUE(labels[0].text.ends_with("\xE2\x80\xA6")) << labels[0].text;  // cut
  EXPECT_EQ(labels[2].text, "3 Anticipation of the jump");
  EXPECT_GE(labels[0].text.size(), 5u);  // at least "3 A…"
  expectApart(labels);
}

TEST(WindowMarkerLane, DenseGroupsThinTheLabelsNeverTheTicks) {
  std::vector<double> frames;
  for (int at = 0; at < 2000; ++at) frames.push_back(1 + at * 119.0 / 1999);
  const SliderMarkers markers = markersAt(frames, "Beat");
  const Timeline timeline = timelineOf(markers);
  const auto labels = markerLabels(strip, timeline);
  EXPECT_GT(labels.size(), 10u);
  EXPECT_LT(labels.size(), 200u);
  expectApart(labels);

  const tallytoolkit::Canvas canvas = drawnStrip(timeline);
  const Rect track = sliderTrack(strip);
  const Rect lane = markerLane(strip);
  // Every marker's column has its tick at the top of the lane.
  for (double frame : frames) {
    const int x = static_cast<int>(std::lround(xOfFrame(track, timeline, frame)));
    EXPECT_NE(canvas.pixels[static_cast<size_t>(lane.y * 1280 + x)], tallytoolkit::look::face)
        << frame;
  }
}

// The marker at the current frame keeps its label where markers crowd: its
// neighbours give way.
TEST(WindowMarkerLane, TheCurrentMarkerKeepsItsLabel) {
  std::vector<double> frames;
  for (int frame = 1; frame <= 120; ++frame) frames.push_back(frame);
  const SliderMarkers markers = markersAt(frames, "Beat");
  for (double current : {2.0, 32.0, 33.0, 119.0}) {
    Timeline timeline = timelineOf(markers);
    timeline.currentFrame = current;
    const auto labels = markerLabels(strip, timeline);
    const auto shown = std::find_if(labels.begin(), labels.end(), [&](const MarkerLabel &label) {
      return markers.markers[label.marker].frame == current;
    });
    EXPECT_TRUE(shown != labels.end()) << "no label at the current frame " << current;
    EXPECT_GT(labels.size(), 10u) << current;
    expectApart(labels);
  }
}

// In a crowded lane the hot-key markers get their labels first.
TEST(WindowMarkerLane, HotKeyMarkersHaveLabelPriority) {
  SliderMarkers markers = markersAt({}, "");
  for (int frame = 1; frame <= 120; ++frame) {
    const int key = frame % 10 == 5 ? frame / 10 + 1 : 0;
    markers.markers.push_back({static_cast<double>(frame), frame / 24.0, "Beat", key, true, 0, 0, ""});
  }
  const auto labels = markerLabels(strip, timelineOf(markers));
  size_t hotKeys = 0;
  for (const auto &label : labels) hotKeys += markers.markers[label.marker].key != 0;
  EXPECT_EQ(hotKeys, 12u);
  EXPECT_GT(labels.size(), 12u);  // the others fill the room left
  expectApart(labels);
}

// Markers that share a frame show how many they are.
TEST(WindowMarkerLane, MarkersOnOneFrameShowTheirCount) {
  SliderMarkers markers = markersAt({10, 10, 60}, "Beat");
  markers.markers[1].key = 0;
  const auto labels = markerLabels(strip, timelineOf(markers));
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "2\xC3\x97 3 Beat");
  EXPECT_EQ(labels[1].text, "3 Beat");
}

// The other groups' markers: ticks in a thin lane under the current group's,
// where a click finds the nearest.
TEST(WindowMarkerLane, OtherGroupsMarkersShowInAThinLane) {
  SliderMarkers markers = markersAt({10}, "");
  markers.others = {{30, 0}, {60, 2}};
  const Timeline timeline = timelineOf(markers);
  const tallytoolkit::Canvas canvas = drawnStrip(timeline);
  const Rect track = sliderTrack(strip);
  const Rect thin = otherGroupsLane(strip);
  EXPECT_GE(thin.y, markerLane(strip).bottom());
  EXPECT_LE(thin.bottom(), strip.bottom());
  const auto xOf = [&](double frame) {
    return static_cast<int>(std::lround(xOfFrame(track, timeline, frame)));
  };
  const int y = thin.y + thin.height / 2;
  EXPECT_NE(canvas.pixels[static_cast<size_t>(y * 1280 + xOf(30))], tallytoolkit::look::face);
  EXPECT_EQ(canvas.pixels[static_cast<size_t>(y * 1280 + xOf(45))], tallytoolkit::look::face);
  EXPECT_EQ(otherMarkerAt(strip, timeline, xOf(30) + 2, y), 0);
  EXPECT_EQ(otherMarkerAt(strip, timeline, xOf(60) - 3, y), 1);
  EXPECT_EQ(otherMarkerAt(strip, timeline, xOf(45), y), -1);
  EXPECT_EQ(otherMarkerAt(strip, timeline, xOf(30), markerLane(strip).y + 4), -1);
}

TEST(WindowMarkerLane, TheHoveredMarkerIsTheNearestTick) {
  const SliderMarkers markers = markersAt({10, 11, 60}, "");
  const Timeline timeline = timelineOf(markers);
  const Rect track = sliderTrack(strip);
  const Rect lane = markerLane(strip);
  const auto xOf = [&](double frame) {
    return static_cast<int>(std::lround(xOfFrame(track, timeline, frame)));
  };
  const int y = lane.y + 4;
  EXPECT_EQ(markerAt(strip, timeline, xOf(10), y), 0);
  EXPECT_EQ(markerAt(strip, timeline, xOf(11) + 1, y), 1);
  EXPECT_EQ(markerAt(strip, timeline, xOf(60) - 3, y), 2);
  EXPECT_EQ(markerAt(strip, timeline, xOf(60) + 8, y), -1);
  EXPECT_EQ(markerAt(strip, timeline, xOf(60), track.y), -1);  // on the track: the slider's
  EXPECT_EQ(markerTipText(markers.markers[0]), "(no name)  frame 10 (0.416667 s)  key 3");
}

// Markers before and after the span are counted at the lane's ends, where a
// click or hover finds the nearest of them.
TEST(WindowMarkerLane, MarkersBeyondTheSpanShowAtTheLanesEndsWithTheirCount) {
  const SliderMarkers markers = markersAt({0, 0.5, 12, 130, 131, 200}, "");
  const Timeline timeline = timelineOf(markers);
  const OutsideMarkers outside = markersOutside(timeline);
  EXPECT_EQ(outside.before, 2u);
  EXPECT_EQ(outside.after, 3u);

  const tallytoolkit::Canvas canvas = drawnStrip(timeline);
  const Rect track = sliderTrack(strip);
  const Rect lane = markerLane(strip);
  const auto drawn = [&](int fromX, int toX) {
    int count = 0;
    for (int y = lane.y; y < lane.bottom(); ++y)
      for (int x = fromX; x < toX; ++x)
        count += canvas.pixels[static_cast<size_t>(y * 1280 + x)] != tallytoolkit::look::face;
    return count;
  };
  EXPECT_GT(drawn(lane.x, track.x - 1), 20);
  EXPECT_GT(drawn(track.right() + 1, lane.right()), 20);

  const int y = lane.y + 4;
  EXPECT_EQ(markerAt(strip, timeline, track.x - 8, y), 1);
  EXPECT_EQ(markerAt(strip, timeline, track.right() + 7, y), 3);
  const SliderMarkers inside = markersAt({1, 120}, "");
  const Timeline within = timelineOf(inside);
  EXPECT_EQ(markersOutside(within).before + markersOutside(within).after, 0u);
  EXPECT_EQ(markerAt(strip, within, track.x - 8, y), -1);
}

// The count of the markers after the span stands where the last label of
// the span would otherwise run on.
TEST(WindowMarkerLane, LabelsEndShortOfTheCountAfterTheSpan) {
  const SliderMarkers markers = markersAt({100, 117, 130, 131}, "Beat");
  const Timeline timeline = timelineOf(markers);
  const std::vector<MarkerLabel> labels = markerLabels(strip, timeline);
  ASSERT_FALSE(labels.empty());
  const int countX = sliderTrack(strip).right() + 3;
  for (const MarkerLabel &label : labels)
    EXPECT_LE(label.x + label.width, countX) << label.text;
}

}  // namespace
}  // namespace layouthost
