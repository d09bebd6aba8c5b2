#include "window/marker_bars.h"

#include <algorithm>
#include <cmath>

#include "window/marker_palette.h"

namespace layouthost {

std::optional<MarkerBar> markerBar(const tallytoolkit::Rect &track, const Timeline &timeline,
                                   const SliderMarker &marker) {
  const double end = marker.frame + marker.length * timeline.framesPerSecond;
  if (!(marker.length > 0) || !std::isfinite(end)) return std::nullopt;
  const double first = std::max(marker.frame, static_cast<double>(timeline.first()));
  const double last = std::min(end, static_cast<double>(timeline.last()));
  if (!(first <= last)) return std::nullopt;
  return MarkerBar{static_cast<int>(std::lround(xOfFrame(track, timeline, first))),
                   static_cast<int>(std::lround(xOfFrame(track, timeline, last)))};
}

void drawMarkerBars(tallytoolkit::Painter &painter, const tallytoolkit::Rect &track,
                    const Timeline &timeline, int top) {
  for (const SliderMarker &marker : timeline.markers->markers) {
    const auto bar = markerBar(track, timeline, marker);
    if (!bar) continue;
    const tallytoolkit::Colour colour = markerColour(marker.colour, plainTick);
    for (int x = bar->left; x <= bar->right; ++x)
      if (marker.enabled || (x - bar->left) % 4 < 2)
        painter.line(x, top, x, top + markerBarHeight - 1, colour);
  }
}

}  // namespace layouthost
