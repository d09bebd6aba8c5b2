// Zooming the frame slider: a view of part of both ranges, halved or
// doubled a step at a time, that follows the current frame.
#pragma once

#include "window/timeline_strip.h"

namespace layouthost {

class TimelineZoom {
 public:
  // Halves the frames shown (down to a few), around the current frame.
  void zoomIn(const Timeline &whole);
  // Doubles them, up to the whole of both ranges.
  void zoomOut(const Timeline &whole);
  void reset() { span_ = 0; }
  // Narrows the timeline to the view, moved to hold the current frame.
  void apply(Timeline &timeline);

 private:
  int span_ = 0;  // frames from the view's first to its last; 0: all
  int first_ = 0;
};

}  // namespace layouthost
