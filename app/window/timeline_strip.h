// The timeline strip under the desktop: the frame slider over the preview
// range, the render range beneath it, the current frame in the knob (grey
// when it lies outside the preview range) and at the left, and the ranges
// and frame rate at the right.
#pragma once

#include "toolkit/geometry.h"
#include "toolkit/painter.h"

struct SceneInfo;
struct InterfaceInfo;

namespace layouthost {

struct Timeline {
  int previewFirst = 1;
  int previewLast = 60;
  int previewStep = 1;
  int renderFirst = 1;
  int renderLast = 60;
  int renderStep = 1;
  double framesPerSecond = 30;
  double currentFrame = 0;  // may lie between frames or outside the range

  static Timeline of(const SceneInfo &scene, const InterfaceInfo &interface);
};

// The slider's track within the strip.
tallytoolkit::Rect sliderTrack(const tallytoolkit::Rect &strip);
// The whole frame of the preview range nearest to x on the track.
int frameAtX(const tallytoolkit::Rect &strip, const Timeline &timeline, int x);

void drawTimeline(tallytoolkit::Painter &painter, const tallytoolkit::Rect &strip,
                  const Timeline &timeline);

}  // namespace layouthost
