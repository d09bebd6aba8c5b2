// The timeline strip under the desktop: the frame slider over the whole
// render range (and the preview range, where it reaches further), with the
// preview range and the render range marked beneath it, the current group's
// markers under those, the current frame in the knob (grey outside the
// preview range, an arrow at the end when it lies outside the slider) and at
// the left, and the ranges, frame rate and group at the right.
#pragma once

#include <algorithm>
#include <string>

#include "window/slider_markers.h"
#include "geometry.h"
#include "painter.h"

struct SceneInfo;
struct InterfaceInfo;

namespace layouthost {

struct LaneTicks;

struct Timeline {
  int previewFirst = 1;
  int previewLast = 60;
  int previewStep = 1;
  int renderFirst = 1;
  int renderLast = 60;
  int renderStep = 1;
  double framesPerSecond = 30;
  double currentFrame = 0;  // may lie between frames or outside the ranges
  const SliderMarkers *markers = nullptr;
  // The lane's ticks as worked out for these markers and this view; none:
  // worked out as the lane is drawn.
  const LaneTicks *ticks = nullptr;
  // A zoomed view, when viewLast > viewFirst: the frames the slider shows.
  int viewFirst = 0;
  int viewLast = 0;
  // The Frame field's text while it has the keyboard; none shows the current frame.
  const std::string *typedFrame = nullptr;

  static Timeline of(const SceneInfo &scene, const InterfaceInfo &interface);
  // The frames the slider spans: both ranges, or the zoomed view.
  int first() const { return zoomed() ? viewFirst : std::min(previewFirst, renderFirst); }
  int last() const { return zoomed() ? viewLast : std::max(previewLast, renderLast); }
  bool zoomed() const { return viewLast > viewFirst; }
};

// "Group NAME  (N markers)" within the width: a long name is cut, never the count.
std::string groupText(const SliderMarkers &markers, int width);
// The Frame field at the strip's left: a click there types a frame to go to.
tallytoolkit::Rect frameBox(const tallytoolkit::Rect &strip);
// The slider's track within the strip.
tallytoolkit::Rect sliderTrack(const tallytoolkit::Rect &strip);
// The whole frame of the slider nearest to x on the track.
int frameAtX(const tallytoolkit::Rect &strip, const Timeline &timeline, int x);
// The x of a frame on the track; here, as it is reckoned for every marker.
inline double xOfFrame(const tallytoolkit::Rect &track, const Timeline &timeline, double frame) {
  return track.x + (frame - timeline.first()) * (track.width - 1) /
                       std::max(1, timeline.last() - timeline.first());
}

void drawTimeline(tallytoolkit::Painter &painter, const tallytoolkit::Rect &strip,
                  const Timeline &timeline);

}  // namespace layouthost
