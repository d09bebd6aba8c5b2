// A marker's colour, length and note under the slider: ticks in the marker
// colours (each 3:1 against the lane), bars to a marker's end that hide no
// tick, and the note in the hover tip.
#include <gtest/gtest.h>

#include <cmath>

#include "painter.h"
#include "palette.h"
#include "support/contrast_ratio.h"
#include "window/marker_bars.h"
#include "window/marker_lane.h"
#include "window/marker_palette.h"

namespace layouthost {
namespace {

using tallytoolkit::Colour;
using tallytoolkit::Rect;

// Draws the whole slider strip into a canvas in memory and compares single pixels with the
// expected colours. A test makes markers with marker and groupOf, wraps them in a timeline, passes
// that to draw, and finds the columns to read with xOf. The strip's place and the canvas width of
// 1280 are shared by the helpers, so they must change together. Bar ends and tip texts are also
// checked without pixels, through markerBar and markerTipText.
const Rect strip{0, 600, 1280, 76};
// The tick colour expected at the current frame, whatever colour the marker itself has.
constexpr Colour currentRed = tallytoolkit::rgb(180, 30, 30);

// The timeline keeps only the address of the markers, so they must outlive it. Pass a named
// variable: a temporary would be gone before the drawing.
Timeline timelineOf(const SliderMarkers &markers) {
  Timeline timeline;
  timeline.renderFirst = timeline.previewFirst = 1;
  timeline.renderLast = timeline.previewLast = 120;
  timeline.framesPerSecond = 24;
  timeline.currentFrame = 0;  // at no marker
  timeline.markers = &markers;
  return timeline;
}

struct Drawn {
  tallytoolkit::Canvas canvas;
  Rect lane;
  Rect track;
  // Pixels are stored row by row, 1280 to a row. Nothing checks the range, so x and y must lie on
  // the canvas.
  Colour at(int x, int y) const { return canvas.pixels[static_cast<size_t>(y * 1280 + x)]; }
};

Drawn draw(const Timeline &timeline) {
  Drawn drawn;
  tallytoolkit::resetCanvas(drawn.canvas, 1280, 800, tallytoolkit::look::desktop);
  tallytoolkit::Painter painter(drawn.canvas);
  drawTimeline(painter, strip, timeline);
  drawn.lane = markerLane(strip);
  drawn.track = sliderTrack(strip);
  return drawn;
}

// Rounds to the nearest column, so that a check reads the tick's own pixel and not its neighbour.
int xOf(const Drawn &drawn, const Timeline &timeline, double frame) {
  return static_cast<int>(std::lround(xOfFrame(drawn.track, timeline, frame)));
}

SliderMarkers groupOf(std::vector<SliderMarker> markers) {
  SliderMarkers group;
  group.present = true;
  group.groupName = "Default";
  group.markers = std::move(markers);
  return group;
}

// Seconds follow from the frame at the 24 frames per second that timelineOf sets, so frame 60 is
// 2.5 seconds. The length is in seconds too, not in frames.
SliderMarker marker(double frame, int colour, bool enabled = true, double length = 0) {
  return {frame, frame / 24, "", 0, enabled, colour, length, ""};
}

TEST(WindowMarkerLooks, EveryMarkerColourStandsOutOfTheLane) {
  const SliderMarkers none = groupOf({});
  const Timeline timeline = timelineOf(none);
  const Drawn drawn = draw(timeline);
  // The group is empty, so this pixel is the bare lane that each colour is measured against.
  const Colour lane = drawn.at(xOf(drawn, timeline, 60), drawn.lane.y + 2);
  for (size_t at = 0; at < markerPalette.size(); ++at) {
    EXPECT_GE(contrast(markerPalette[at], lane), 3.0) << "colour " << at + 1;
    // Comparing each colour with the earlier ones covers every pair once.
    for (size_t other = 0; other < at; ++other)
      EXPECT_NE(markerPalette[at], markerPalette[other]) << at + 1 << " and " << other + 1;
  }
}

// One marker per case, at frame 60: the colours of its tick from the top of
// the lane down, and of the columns beside it.
TEST(WindowMarkerLooks, ATickTakesItsMarkersColour) {
  const Colour face = tallytoolkit::look::face;
  const Colour yellowRim = tallytoolkit::rgb(232, 200, 90);
  struct Case {
    const char *what;
    // Colours count from 1 and 0 means none, so colour 5 is markerPalette[4].
    int colour;
    bool enabled;
    bool current;
    // The top two rows tell a solid tick from a dotted one: a disabled coloured tick has its
    // colour in the first row and the lane's in the second.
    Colour top, second, beside;
  } cases[] = {
      {"no colour", 0, true, false, plainTick, plainTick, face},
      {"no colour, disabled", 0, false, false, tallytoolkit::look::shadow,
       tallytoolkit::look::shadow, face},
      {"Blue", 1, true, false, markerPalette[0], markerPalette[0], face},
      {"Red", 5, true, false, markerPalette[4], markerPalette[4], face},
      {"Cream", 16, true, false, markerPalette[15], markerPalette[15], face},
      {"Mint, disabled: dotted", 12, false, false, markerPalette[11], face, face},
      {"Red at the current frame", 5, true, true, currentRed, currentRed, yellowRim},
      {"no colour at the current frame", 0, true, true, currentRed, currentRed, yellowRim},
  };
  for (const Case &test : cases) {
    const SliderMarkers markers = groupOf({marker(60, test.colour, test.enabled)});
    Timeline timeline = timelineOf(markers);
    if (test.current) timeline.currentFrame = 60;
    const Drawn drawn = draw(timeline);
    const int x = xOf(drawn, timeline, 60);
    EXPECT_EQ(drawn.at(x, drawn.lane.y), test.top) << test.what;
    EXPECT_EQ(drawn.at(x, drawn.lane.y + 1), test.second) << test.what;
    EXPECT_EQ(drawn.at(x + 1, drawn.lane.y + 1), test.beside) << test.what;
    EXPECT_EQ(drawn.at(x - 1, drawn.lane.y + 1), test.beside) << test.what;
  }
}

TEST(WindowMarkerLooks, ALengthDrawsABarToItsEndUnderTheTicks) {
  // Frame 20 for one second (24 frames), a tick inside its bar, and a
  // marker at 100 whose three seconds run past the span's end at 120.
  const SliderMarkers markers =
      groupOf({marker(20, 3, true, 1), marker(30, 9), marker(100, 0, false, 3)});
  const Timeline timeline = timelineOf(markers);
  const Drawn drawn = draw(timeline);
  // The bars begin eight rows below the lane's top, which leaves the rows above to the ticks.
  const int barTop = drawn.lane.y + 8;
  const Colour face = tallytoolkit::look::face;
  const int start = xOf(drawn, timeline, 20);
  // One second at 24 frames per second takes the bar from frame 20 to 44. The end column itself
  // belongs to the bar, and the one after it is bare.
  const int end = xOf(drawn, timeline, 44);
  for (int x : {start, start + 5, end - 1, end})
    for (int y : {barTop, barTop + markerBarHeight - 1})
      EXPECT_EQ(drawn.at(x, y), markerPalette[2]) << x << "," << y;
  EXPECT_EQ(drawn.at(end + 1, barTop), face);
  EXPECT_EQ(drawn.at(start - 1, barTop), face);
  EXPECT_EQ(drawn.at(start + 5, barTop - 1), face);  // under the ticks' rows
  EXPECT_EQ(drawn.at(start + 5, barTop + markerBarHeight), face);
  // Frame 30 lies between 20 and 44, so this tick stands over the other marker's bar and must
  // still show in every row above it.
  const int inside = xOf(drawn, timeline, 30);
  for (int y = drawn.lane.y; y < barTop; ++y)
    EXPECT_EQ(drawn.at(inside, y), markerPalette[8]) << y;  // the Rose tick, whole

  // Three seconds from frame 100 would end at 172, so the bar is cut at the span's last frame,
  // 120.
  const auto cut = markerBar(drawn.track, timeline, markers.markers[2]);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->left, xOf(drawn, timeline, 100));
  EXPECT_EQ(cut->right, xOf(drawn, timeline, 120));
  // Disabled: dashed, in today's blue for a marker without colour.
  EXPECT_EQ(drawn.at(cut->left + 1, barTop), plainTick);
  EXPECT_EQ(drawn.at(cut->left + 2, barTop), face);
  // No length gives no bar, and neither does a start after the span. A start before the span still
  // gives one if the end reaches in: -30 + 2 * 24 = 18.
  EXPECT_FALSE(markerBar(drawn.track, timeline, marker(30, 9)).has_value());
  EXPECT_FALSE(markerBar(drawn.track, timeline, marker(121, 1, true, 2)).has_value());
  EXPECT_TRUE(markerBar(drawn.track, timeline, marker(-30, 1, true, 2)).has_value());
}

TEST(WindowMarkerLooks, TheTipShowsTheNoteAfterTheName) {
  SliderMarker noted{10, 10.0 / 24, "Take off", 3, true, 0, 0, "hold two frames"};
  EXPECT_EQ(markerTipText(noted),
            "\"Take off\" \xE2\x80\x94 hold two frames  frame 10 (0.416667 s)  key 3");
  noted.name.clear();
  EXPECT_EQ(markerTipText(noted),
            "(no name) \xE2\x80\x94 hold two frames  frame 10 (0.416667 s)  key 3");
  // A very long note is cut with an ellipsis, but the frame and key after it must stay in the tip.
  noted.note = std::string(5000, 'n');
  const std::string cut = markerTipText(noted);
  EXPECT_LT(cut.size(), 600u);
  EXPECT_NE(cut.find("n\xE2\x80\xA6  frame 10"), std::string::npos) << cut;
}

}  // namespace
}  // namespace layouthost
