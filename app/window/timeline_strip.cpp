/*
 * Draws the timeline strip and converts between frames and x positions on its slider. Timeline::of
 * gathers the numbers from the host's scene and interface records, sliderTrack places the track
 * within the strip, and xOfFrame and frameAtX map in opposite directions over that same track, so
 * a change to one needs the same change in the other. drawTimeline paints the parts from back to
 * front. The mapping covers the preview range alone; the render range and the current frame are
 * fitted into it before they are drawn.
 */
#include "app/window/timeline_strip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/window/window_drawing.h"
#include "module/interface_info.h"
#include "module/scene_info.h"
#include "toolkit/font.h"

namespace layouthost {

using tallytoolkit::Rect;
namespace look = tallytoolkit::look;

namespace {

constexpr int frameBoxWidth = 96;
constexpr int infoWidth = 250;
constexpr int knobWidth = 44;
constexpr tallytoolkit::Colour renderBar = tallytoolkit::rgb(196, 120, 52);
constexpr tallytoolkit::Colour knobFace = tallytoolkit::rgb(232, 200, 90);

// Counts the steps between the first and last frame, not the frames. The minimum of 1 avoids a
// division by zero when the range is a single frame.
int span(const Timeline &timeline) {
  return std::max(1, timeline.previewLast - timeline.previewFirst);
}

// The first frame falls on the track's first pixel and the last frame on its last, hence width -
// 1. With a track 301 wide and frames 1 to 61, frame 31 lies 30 * 300 / 60 = 150 pixels in.
double xOfFrame(const Rect &track, const Timeline &timeline, double frame) {
  return track.x + (frame - timeline.previewFirst) * (track.width - 1) / span(timeline);
}

// Frames between labelled ticks: the smallest of 1, 2, 5, 10, 20, 50...
// that leaves room for a label.
int labelEvery(const Rect &track, const Timeline &timeline) {
  const double pixelsPerFrame = static_cast<double>(track.width) / span(timeline);
  for (int scale = 1;; scale *= 10) {
    for (int step : std::array{1, 2, 5}) {
      // At 10 pixels per frame, steps 1 and 2 give 10 and 20 pixels and step 5 gives 50, so 5 is
      // chosen. The limit of 1000000 ends the search when the track is too narrow for a label at
      // any step.
      if (step * scale * pixelsPerFrame >= 48 || step * scale >= 1000000) return step * scale;
    }
  }
}

std::string rangeText(const char *name, int first, int last, int step) {
  return std::string(name) + " " + std::to_string(first) + " - " + std::to_string(last) +
         "  step " + std::to_string(step);
}

// Whether the frame gets a label: multiples of `every`, and the ends of the
// range when no label stands close to them.
bool labelled(int frame, int every, const Timeline &timeline) {
  // The remainder of a negative number is negative in C++, so it is shifted into 0 to every - 1:
  // for frame -3 and every 5, -3 becomes 2.
  const auto offset = [every](int value) { return ((value % every) + every) % every; };
  if (offset(frame) == 0) return true;
  // The next multiple must be more than half a step away. With every 5, frame 1 is 4 away and gets
  // a label, while frame 3 is 2 away and does not.
  if (frame == timeline.previewFirst) return every - offset(frame) > every / 2;
  // Here the distance counts back to the previous multiple: with every 5, frame 59 is 4 past 55
  // and is labelled, but 61 is 1 past 60 and is not.
  if (frame == timeline.previewLast) return offset(frame) > every / 2;
  return false;
}

void drawTicks(tallytoolkit::Painter &painter, const Rect &track, const Timeline &timeline) {
  auto &font = tallytoolkit::Font::shared();
  const int every = labelEvery(track, timeline);
  // Unlabelled ticks are drawn only where frames are at least 4 pixels apart, as they would
  // otherwise run together.
  const bool minor = static_cast<double>(track.width) / span(timeline) >= 4;
  for (int frame = timeline.previewFirst; frame <= timeline.previewLast; ++frame) {
    const bool label = labelled(frame, every, timeline);
    if (!label && !minor) continue;
    const int x = static_cast<int>(std::lround(xOfFrame(track, timeline, frame)));
    const int length = label ? 8 : 4;
    painter.line(x, track.bottom() - length, x, track.bottom() - 1, look::dark);
    if (!label) continue;
    const std::string text = std::to_string(frame);
    font.draw(painter, text, x - font.measure(text) / 2, track.y + 1, look::dark);
  }
}

void drawRenderRange(tallytoolkit::Painter &painter, const Rect &track, const Timeline &timeline) {
  // Cuts the render range to the preview range, since positions outside it would lie off the
  // track. Ranges that do not overlap leave to below from, and nothing is drawn.
  const double from = std::max<double>(timeline.renderFirst, timeline.previewFirst);
  const double to = std::min<double>(timeline.renderLast, timeline.previewLast);
  if (to < from) return;
  const int left = static_cast<int>(std::lround(xOfFrame(track, timeline, from)));
  const int right = static_cast<int>(std::lround(xOfFrame(track, timeline, to)));
  // Both end pixels belong to the bar, so a render range of one frame is still 1 pixel wide.
  painter.fill({left, track.bottom() + 2, right - left + 1, 4}, renderBar);
}

void drawKnob(tallytoolkit::Painter &painter, const Rect &track, const Timeline &timeline) {
  // The knob stops at the end of the track when the current frame is outside the range, though its
  // text still gives the true frame. clamp needs first <= last, which Timeline::of ensures.
  const double frame =
      std::clamp<double>(timeline.currentFrame, timeline.previewFirst, timeline.previewLast);
  const int centre = static_cast<int>(std::lround(xOfFrame(track, timeline, frame)));
  const Rect knob{centre - knobWidth / 2, track.y - 2, knobWidth, track.height + 4};
  // clamp returns a value within the range unchanged, so the exact comparison of doubles is
  // reliable here.
  const bool inRange = frame == timeline.currentFrame;
  painter.fill(knob, inRange ? knobFace : look::buttonFace);
  drawBevel(painter, knob, look::light, look::dark);
  painter.line(centre, knob.y + 1, centre, knob.y + 3, look::dark);
  drawCentredText(painter, frameText(timeline.currentFrame), knob, look::text);
}

}  // namespace

Timeline Timeline::of(const SceneInfo &scene, const InterfaceInfo &interface) {
  Timeline timeline;
  timeline.previewFirst = interface.previewFirstFrame;
  // A last frame before the first is raised to it, so that the clamps and the tick loop get an
  // ordered range.
  timeline.previewLast = std::max(interface.previewFirstFrame, interface.previewLastFrame);
  timeline.previewStep = interface.previewFrameStep;
  timeline.renderFirst = scene.renderFirstFrame;
  timeline.renderLast = scene.renderLastFrame;
  timeline.renderStep = scene.renderFrameStep;
  timeline.framesPerSecond = scene.framesPerSecond;
  // Time is in seconds: 2.0 at 30 frames per second is frame 60. The result is not rounded.
  timeline.currentFrame = interface.currentTime * scene.framesPerSecond;
  return timeline;
}

Rect sliderTrack(const Rect &strip) {
  // Half a knob and 8 pixels are kept free at each end, so the knob clears the frame box and the
  // ranges. In a strip 1000 wide at x 0, the track runs from 126 to 720.
  const int left = strip.x + frameBoxWidth + knobWidth / 2 + 8;
  const int right = strip.right() - infoWidth - knobWidth / 2 - 8;
  return {left, strip.y + 10, right - left, 24};
}

int frameAtX(const Rect &strip, const Timeline &timeline, int x) {
  const Rect track = sliderTrack(strip);
  // On a track 594 wide with frames 1 to 60, a point 100 pixels in gives 1 + 100 * 59 / 593, about
  // 10.95, and so frame 11.
  const double frame =
      timeline.previewFirst + static_cast<double>(x - track.x) * span(timeline) / (track.width - 1);
  // Clamping before rounding makes a point beyond either end of the track give the first or last
  // frame, which lets a drag run past the ends.
  const long whole =
      std::lround(std::clamp<double>(frame, timeline.previewFirst, timeline.previewLast));
  return static_cast<int>(whole);
}

void drawTimeline(tallytoolkit::Painter &painter, const Rect &strip, const Timeline &timeline) {
  tallytoolkit::ClipScope clip(painter, strip);
  painter.fill(strip, look::face);
  painter.line(strip.x, strip.y, strip.right() - 1, strip.y, look::light);

  const Rect frameBox{strip.x + 6, strip.y + 8, frameBoxWidth - 12, strip.height - 16};
  painter.fill(frameBox, look::field);
  drawBevel(painter, frameBox, look::shadow, look::light);
  auto &font = tallytoolkit::Font::shared();
  font.draw(painter, "Frame", frameBox.x + 6, frameBox.y + 2, look::shadow);
  font.draw(painter, frameText(timeline.currentFrame), frameBox.x + 6, frameBox.y + 19, look::text);

  const Rect track = sliderTrack(strip);
  // The trough is half a knob longer than the track at each end, so it still lies under the knob
  // at the first and last frame.
  painter.fill({track.x - knobWidth / 2, track.y, track.width + knobWidth, track.height},
               look::trough);
  drawTicks(painter, track, timeline);
  drawRenderRange(painter, track, timeline);
  // Drawn after the ticks and labels because it covers those beneath it.
  drawKnob(painter, track, timeline);

  const int infoX = strip.right() - infoWidth + 4;
  font.draw(painter,
            rangeText("Preview", timeline.previewFirst, timeline.previewLast, timeline.previewStep),
            infoX, strip.y + 5, look::text);
  font.draw(painter,
            rangeText("Render", timeline.renderFirst, timeline.renderLast, timeline.renderStep),
            infoX, strip.y + 20, renderBar);
  font.draw(painter, frameText(timeline.framesPerSecond) + " frames per second", infoX,
            strip.y + 35, look::shadow);
}

}  // namespace layouthost
