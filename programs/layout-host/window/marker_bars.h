// The bars of markers that have a length: from the marker's tick to its
// end, in its colour, cut to the slider's span, dashed for a disabled
// marker.  They lie in the rows just under the ticks and are drawn before
// them, so a bar never hides a tick.
#pragma once

#include <optional>
#include <vector>

#include "window/timeline_strip.h"

namespace layouthost {

struct MarkerBar {
  int left = 0;
  int right = 0;  // inclusive
};

inline constexpr int markerBarHeight = 2;

// The columns of the marker's bar on the track; none for a marker without a
// length or one whose whole length lies outside the span.
std::optional<MarkerBar> markerBar(const tallytoolkit::Rect &track, const Timeline &timeline,
                                   const SliderMarker &marker);

struct BarColumn {
  const SliderMarker *marker = nullptr;
  int left = 0;  // of its bar, where the dashes start
};

// Per track column, the marker whose bar shows there: where bars overlap,
// the later marker's.
std::vector<BarColumn> barColumns(const tallytoolkit::Rect &track, const Timeline &timeline);
void drawMarkerBars(tallytoolkit::Painter &painter, const tallytoolkit::Rect &track,
                    const std::vector<BarColumn> &columns, int top);

}  // namespace layouthost
