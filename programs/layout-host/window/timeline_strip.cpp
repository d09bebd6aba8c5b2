/*
 * Draws the timeline strip and converts between its pixels and frames. Timeline::of gathers the
 * ranges and the current frame; the caller may then add markers, a zoomed view or typed text.
 * sliderTrack and frameBox are the single source of the geometry, for the drawing here as for
 * outside callers, while xOfFrame and frameAtX convert one way and the other over the same track.
 * drawTimeline paints the parts back to front, each clipped to the strip.
 */
#include "window/timeline_strip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "window/marker_lane.h"
#include "window/window_drawing.h"
#include "interface_info.h"
#include "scene_info.h"
#include "elide_text.h"
#include "font.h"

namespace layouthost {

using tallytoolkit::Rect;
namespace look = tallytoolkit::look;

namespace {

// The strip's left column holds the Frame field and its right column the texts; the track lies
// between them. Half a knob and an arrow's width are kept free at each end, so that neither
// reaches into a column.
constexpr int frameBoxWidth = 96;
constexpr int infoWidth = 250;
constexpr int knobWidth = 44;
constexpr int arrowWidth = 12;
constexpr tallytoolkit::Colour renderBar = tallytoolkit::rgb(196, 120, 52);
constexpr tallytoolkit::Colour previewBar = tallytoolkit::rgb(40, 96, 150);
constexpr tallytoolkit::Colour previewTrough = tallytoolkit::rgb(200, 200, 200);
constexpr tallytoolkit::Colour knobFace = tallytoolkit::rgb(232, 200, 90);

int span(const Timeline &timeline) {
  // At least 1, so that a slider of a single frame does not divide by zero.
  return std::max(1, timeline.last() - timeline.first());
}

int rounded(double x) {
  return static_cast<int>(std::lround(x));
}

// Frames between labelled ticks: the smallest of 1, 2, 5, 10, 20, 50...
// that leaves room for a label.
int labelEvery(const Rect &track, const Timeline &timeline) {
  // With a track 600 pixels wide over 100 frames, a frame has 6 pixels: steps 1, 2 and 5 give at
  // most 30, and 10 gives 60, which is enough for the 48 a label needs. The limit of 1000000 ends
  // the search for huge spans before the product can overflow.
  const double pixelsPerFrame = static_cast<double>(track.width) / span(timeline);
  for (int scale = 1;; scale *= 10) {
    for (int step : std::array{1, 2, 5}) {
      if (step * scale * pixelsPerFrame >= 48 || step * scale >= 1000000) return step * scale;
    }
  }
}

std::string rangeText(const char *name, int first, int last, int step) {
  return std::string(name) + " " + std::to_string(first) + " - " + std::to_string(last) +
         "  step " + std::to_string(step);
}

// Whether the frame gets a label: multiples of `every`, and the ends of the
// slider when no label stands close to them.
bool labelled(int frame, int every, const Timeline &timeline) {
  // The remainder of a negative frame is negative in C++, so it is shifted into 0 to every - 1:
  // frame -3 with every 10 gives 7.
  const auto offset = [every](int value) { return ((value % every) + every) % every; };
  if (offset(frame) == 0) return true;
  // The first frame is measured to the next multiple, the last to the one before. With every 10, a
  // first frame of 1 is 9 away from 10 and gets its label, while 7 is only 3 away and gets none; a
  // last frame of 106 gets one, 104 does not.
  if (frame == timeline.first()) return every - offset(frame) > every / 2;
  if (frame == timeline.last()) return offset(frame) > every / 2;
  return false;
}

// The frame after this one that may get a tick: the next one where every
// frame has room for a tick, else the next labelled one or the last frame.
long long nextTickFrame(long long frame, int every, bool minor, const Timeline &timeline) {
  if (minor || frame >= timeline.last()) return frame + 1;
  // From 1 with every 10 this gives 10, then 20. Stopping at the last frame lets the slider's end
  // be visited even when it is no multiple.
  const long long multiple = frame + every - ((frame % every) + every) % every;
  return std::min<long long>(multiple, timeline.last());
}

void drawTicks(tallytoolkit::Painter &painter, const Rect &track, const Timeline &timeline) {
  auto &font = tallytoolkit::Font::shared();
  const int every = labelEvery(track, timeline);
  const bool minor = static_cast<double>(track.width) / span(timeline) >= 4;
  // Counted in a wider type than int, because the step past a last frame near the largest int
  // would overflow. Where frames have no room for small ticks, the loop jumps from label to label
  // and its length stays small for long scenes.
  for (long long next = timeline.first(); next <= timeline.last();
       next = nextTickFrame(next, every, minor, timeline)) {
    const auto frame = static_cast<int>(next);
    const bool label = labelled(frame, every, timeline);
    if (!label && !minor) continue;
    const int x = rounded(xOfFrame(track, timeline, frame));
    const int length = label ? 8 : 4;
    painter.line(x, track.bottom() - length, x, track.bottom() - 1, look::dark);
    if (!label) continue;
    const std::string text = std::to_string(frame);
    font.draw(painter, text, x - font.measure(text) / 2, track.y + 1, look::text);
  }
}

// The trough, lighter over the preview range, and the two ranges as bars
// beneath it: preview above, render below.
void drawRanges(tallytoolkit::Painter &painter, const Rect &track, const Timeline &timeline) {
  // Half a knob longer than the track at each end, so that the knob still lies on the trough at
  // the first and last frames.
  const Rect trough{track.x - knobWidth / 2, track.y, track.width + knobWidth, track.height};
  painter.fill(trough, look::trough);
  // Zoomed, the ranges reach past the track's ends.
  tallytoolkit::ClipScope clip(painter, {trough.x, trough.y, trough.width, trough.height + 12});
  const int previewLeft = rounded(xOfFrame(track, timeline, timeline.previewFirst));
  const int previewRight = rounded(xOfFrame(track, timeline, timeline.previewLast));
  // The added pixel covers the last frame's own column, so a range of one frame still shows.
  painter.fill({previewLeft, track.y, previewRight - previewLeft + 1, track.height},
               previewTrough);
  painter.fill({previewLeft, track.bottom() + 2, previewRight - previewLeft + 1, 3}, previewBar);
  const int renderLeft = rounded(xOfFrame(track, timeline, timeline.renderFirst));
  const int renderRight = rounded(xOfFrame(track, timeline, timeline.renderLast));
  painter.fill({renderLeft, track.bottom() + 6, renderRight - renderLeft + 1, 3}, renderBar);
}

// A current frame beyond the slider's ends: an arrow outside the track that
// points the way, leaving the end labels in view.
void drawOutsideArrow(tallytoolkit::Painter &painter, const Rect &track, bool beyondLast) {
  // The tip is the column farthest from the track, and the columns after it step back towards the
  // track. Each is taller than the one before: at a track height of 24, half is equal to column,
  // from 0 at the tip to 11 at the base.
  const int tip = beyondLast ? track.right() + knobWidth / 2 + arrowWidth
                             : track.x - knobWidth / 2 - arrowWidth;
  const int direction = beyondLast ? -1 : 1;
  const int middle = track.y + track.height / 2;
  for (int column = 0; column < arrowWidth; ++column) {
    const int half = column * track.height / (2 * arrowWidth);
    painter.line(tip + direction * column, middle - half, tip + direction * column, middle + half,
                 knobFace);
  }
}

void drawKnob(tallytoolkit::Painter &painter, const Rect &track, const Timeline &timeline) {
  // The comparison uses the unrounded frame, so a time slightly past the last frame already shows
  // the arrow.
  if (timeline.currentFrame < timeline.first() || timeline.currentFrame > timeline.last())
    return drawOutsideArrow(painter, track, timeline.currentFrame > timeline.last());
  const int centre = rounded(xOfFrame(track, timeline, timeline.currentFrame));
  const Rect knob{centre - knobWidth / 2, track.y - 2, knobWidth, track.height + 4};
  const bool inPreview = timeline.currentFrame >= timeline.previewFirst &&
                         timeline.currentFrame <= timeline.previewLast;
  painter.fill(knob, inPreview ? knobFace : look::buttonFace);
  drawBevel(painter, knob, look::light, look::dark);
  painter.line(centre, knob.y + 1, centre, knob.y + 3, look::dark);
  drawCentredText(painter, frameText(timeline.currentFrame), knob, look::text);
}


void drawInfo(tallytoolkit::Painter &painter, const Rect &strip, const Timeline &timeline) {
  auto &font = tallytoolkit::Font::shared();
  const int infoX = strip.right() - infoWidth + 4;
  tallytoolkit::ClipScope clip(painter, {infoX, strip.y, infoWidth - 8, strip.height});
  font.draw(painter,
            rangeText("Preview", timeline.previewFirst, timeline.previewLast, timeline.previewStep),
            infoX, strip.y + 5, previewText);
  font.draw(painter,
            rangeText("Render", timeline.renderFirst, timeline.renderLast, timeline.renderStep),
            infoX, strip.y + 20, renderText);
  font.draw(painter, frameText(timeline.framesPerSecond) + " frames per second", infoX,
            strip.y + 35, dimText);
  if (timeline.markers != nullptr && timeline.markers->present)
    font.draw(painter, groupText(*timeline.markers, infoWidth - 8), infoX, strip.y + 52,
              look::text);
}

// The current frame, or the frame being typed with the text cursor after it.
void drawFrameBox(tallytoolkit::Painter &painter, const Rect &box, const Timeline &timeline) {
  // The pointer decides, not the text: an empty typed text shows an empty field with the cursor,
  // not the current frame.
  const bool typing = timeline.typedFrame != nullptr;
  painter.fill(box, typing ? look::activeField : look::field);
  drawBevel(painter, box, look::shadow, look::light);
  tallytoolkit::ClipScope inside(painter, box.inset(1));
  auto &font = tallytoolkit::Font::shared();
  font.draw(painter, "Frame", box.x + 6, box.y + 2, dimText);
  const int top = box.y + 19;
  const std::string shown = typing ? *timeline.typedFrame : frameText(timeline.currentFrame);
  const int end = font.draw(painter, shown, box.x + 6, top, look::text);
  if (typing) painter.line(end + 1, top, end + 1, top + tallytoolkit::lineHeight - 2, look::text);
}

}  // namespace

Timeline Timeline::of(const SceneInfo &scene, const InterfaceInfo &interface) {
  Timeline timeline;
  timeline.previewFirst = interface.previewFirstFrame;
  // A range whose last frame comes before its first is drawn as the first frame alone: 50 to 10
  // becomes 50 to 50. This keeps last() from falling below first(), which the clamp in frameAtX
  // needs.
  timeline.previewLast = std::max(interface.previewFirstFrame, interface.previewLastFrame);
  timeline.previewStep = interface.previewFrameStep;
  timeline.renderFirst = scene.renderFirstFrame;
  timeline.renderLast = std::max(scene.renderFirstFrame, scene.renderLastFrame);
  timeline.renderStep = scene.renderFrameStep;
  timeline.framesPerSecond = scene.framesPerSecond;
  // The time is in seconds, so 2 at 30 frames per second is frame 60; it is not rounded, as the
  // time may fall between frames.
  timeline.currentFrame = interface.currentTime * scene.framesPerSecond;
  return timeline;
}

std::string groupText(const SliderMarkers &markers, int width) {
  const size_t count = markers.markers.size();
  const std::string counted =
      "  (" + std::to_string(count) + (count == 1 ? " marker)" : " markers)");
  auto &font = tallytoolkit::Font::shared();
  // The fixed words and the count are measured first and the name gets only what remains, so a
  // long name cannot push the count out.
  const int room = width - font.measure("Group ") - font.measure(counted);
  return "Group " + tallytoolkit::elideToWidth(markers.groupName, room) + counted;
}

Rect frameBox(const Rect &strip) {
  return {strip.x + 6, strip.y + 8, frameBoxWidth - 12, 40};
}

Rect sliderTrack(const Rect &strip) {
  // In a strip 1000 pixels wide starting at 0, left is 96 + 22 + 12 + 4 = 134 and right is 1000 -
  // 250 - 22 - 12 - 4 = 712, a track of 578. The margins take 422 pixels in all, so the strip must
  // be wider than 423 for the conversions between x and frame to work.
  const int left = strip.x + frameBoxWidth + knobWidth / 2 + arrowWidth + 4;
  const int right = strip.right() - infoWidth - knobWidth / 2 - arrowWidth - 4;
  return {left, strip.y + 6, right - left, 24};
}

int frameAtX(const Rect &strip, const Timeline &timeline, int x) {
  const Rect track = sliderTrack(strip);
  // The inverse of xOfFrame, with width - 1 so that the track's last pixel is the last frame: on a
  // track of 578 pixels at 134 showing 1 to 101, x 134 gives 1 and x 711 gives 101. A pointer
  // beyond either end is held to that end's frame.
  const double frame =
      timeline.first() + static_cast<double>(x - track.x) * span(timeline) / (track.width - 1);
  return static_cast<int>(std::lround(std::clamp<double>(frame, timeline.first(), timeline.last())));
}

void drawTimeline(tallytoolkit::Painter &painter, const Rect &strip, const Timeline &timeline) {
  tallytoolkit::ClipScope clip(painter, strip);
  painter.fill(strip, look::face);
  painter.line(strip.x, strip.y, strip.right() - 1, strip.y, look::light);

  drawFrameBox(painter, frameBox(strip), timeline);

  const Rect track = sliderTrack(strip);
  // The order matters: the trough is filled first, or it would cover the ticks, and the knob comes
  // after the ticks and the marker lane so that it stays readable on top of them.
  drawRanges(painter, track, timeline);
  drawTicks(painter, track, timeline);
  if (timeline.markers != nullptr) drawMarkerLane(painter, strip, timeline);
  drawKnob(painter, track, timeline);
  drawInfo(painter, strip, timeline);
}

}  // namespace layouthost
