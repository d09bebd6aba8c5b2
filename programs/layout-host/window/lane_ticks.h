// What the marker lane draws from every marker, worked out once for a
// reading of the markers and a view (the track and the span) instead of on
// every frame: a frame that only moves the current frame then passes over
// the lane's columns and the markers that may have a label, not over every
// marker.
#pragma once

#include <cstdint>
#include <vector>

#include "window/marker_bars.h"
#include "window/timeline_strip.h"

namespace layouthost {

struct LaneTicks {
  // Per lane column, the first enabled marker whose tick is there, else the
  // first disabled one; -1 for none.  The current frame's markers are not
  // told apart here: they take their columns as a frame is drawn.
  std::vector<int32_t> columns;
  // Per track column, whether another group's marker has its tick there.
  std::vector<bool> otherColumns;
  std::vector<BarColumn> bars;  // per track column
  // The markers that may have a label (a key, a name or a frame they
  // share), in order.
  std::vector<uint32_t> labelled;
};

inline bool hasLabel(const SliderMarker &marker) {
  return marker.key != 0 || !marker.name.empty();
}

LaneTicks laneTicks(const tallytoolkit::Rect &strip, const Timeline &timeline);

// The lane's ticks, worked out again only when the markers were read again
// (a new `reading`) or the view changed.
class LaneTicksCache {
 public:
  const LaneTicks &of(const tallytoolkit::Rect &strip, const Timeline &timeline, uint64_t reading);

 private:
  LaneTicks ticks_;
  bool known_ = false;
  uint64_t reading_ = 0;
  tallytoolkit::Rect strip_;
  int first_ = 0;
  int last_ = 0;
};

}  // namespace layouthost
