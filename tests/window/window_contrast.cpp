// Every text the window draws of its own stands out from what it is drawn
// on by at least 4.5:1.
#include <gtest/gtest.h>

#include "support/contrast_ratio.h"
#include "window/command_prompt.h"
#include "window/log_view.h"
#include "window/marker_lane.h"
#include "font.h"
#include "painter.h"
#include "palette.h"

namespace layouthost {
namespace {

using tallytoolkit::Canvas;
using tallytoolkit::Rect;

// Draws the timeline strip, an empty command prompt and a scrolled log on a plain desktop-coloured
// canvas, then measures the contrast inside the rectangles where their texts are expected. Some
// rectangles come from the window's layout functions and others from fixed offsets written here,
// so a text that moves in the window may need its rectangle moved too. Drawing has to come before
// measuring, as the measurement reads the canvas.
Canvas blank() {
  Canvas canvas;
  tallytoolkit::resetCanvas(canvas, 1280, 800, tallytoolkit::look::desktop);
  return canvas;
}

TEST(WindowContrast, TheStripsTextsStandOut) {
  const Rect strip{0, 600, 1280, 76};
  SliderMarkers markers;
  markers.present = true;
  markers.groupName = "Default";
  // Frame 60 at 24 frames per second is 60 / 24 = 2.5 seconds, so the two positions agree.
  markers.markers.push_back({60, 2.5, "Beat", 0, false, 0, 0, ""});  // disabled
  Timeline timeline;
  timeline.renderFirst = 1;
  timeline.renderLast = 120;
  timeline.previewFirst = 25;
  timeline.previewLast = 96;
  timeline.framesPerSecond = 24;
  // The timeline keeps a pointer, so markers has to outlive the drawing and the call to
  // markerLabels.
  timeline.markers = &markers;
  Canvas canvas = blank();
  tallytoolkit::Painter painter(canvas);
  drawTimeline(painter, strip, timeline);
  const int infoX = strip.right() - 246;
  const Rect track = sliderTrack(strip);
  const Rect box = frameBox(strip);
  // at() throws if the marker was given no label, which fails the test instead of measuring a
  // made-up box.
  const MarkerLabel label = markerLabels(strip, timeline).at(0);
  const Rect lane = markerLane(strip);
  // The three information lines start 5, 20 and 35 below the strip's top and are 15 high, so no
  // box takes in a neighbour's text.
  const struct {
    const char *text;
    Rect box;
  } texts[] = {
      {"Preview 25 - 96", {infoX, strip.y + 5, 200, 15}},
      {"Render 1 - 120", {infoX, strip.y + 20, 200, 15}},
      {"24 frames per second", {infoX, strip.y + 35, 200, 15}},
      {"Frame", {box.x + 6, box.y + 2, 36, 15}},
      {"tick labels over the trough", {track.x, track.y + 1, 100, 13}},
      {"a disabled marker's label", {label.x + 1, lane.y + 11, label.width - 1, 15}},
  };
  for (const auto &each : texts) EXPECT_GE(strongestContrast(canvas, each.box), 4.5) << each.text;
}

TEST(WindowContrast, TheCommandLinesPlaceholderAndTheLogsNoteStandOut) {
  Canvas canvas = blank();
  tallytoolkit::Painter painter(canvas);
  CommandPrompt prompt;
  // Nothing has been inserted, which is what brings up the placeholder.
  prompt.draw(painter, {0, 0, 800, 24}, false);
  EXPECT_GE(strongestContrast(canvas, {89, 4, 300, 15}), 4.5) << "the placeholder";

  const Rect area{0, 100, 800, 98};
  std::vector<std::string> log(100, "GoToFrame 1");
  LogView view;
  view.scroll(-10, log.size(), LogView::rows(area));
  view.draw(painter, area, log);
  const std::string where = "lines 85-90 of 100";
  const int width = tallytoolkit::Font::shared().measure(where);
  const Rect note{area.right() - width - 10, area.bottom() - 4 - tallytoolkit::lineHeight, width,
                  tallytoolkit::lineHeight};
  EXPECT_GE(strongestContrast(canvas, note), 4.5) << "the log's note of where it is";
}

}  // namespace
}  // namespace layouthost
