/*
 * Turns markers with a length into pixel bars and settles which one shows in each track column.
 * markerBar() cuts one marker's stretch to the span and converts it to pixels, barColumns() lays
 * the bars over one another into a table, and drawMarkerBars() paints that table without looking
 * at the other markers again.
 */
#include "window/marker_bars.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "window/marker_palette.h"

namespace layouthost {

std::optional<MarkerBar> markerBar(const tallytoolkit::Rect &track, const Timeline &timeline,
                                   const SliderMarker &marker) {
  // The length is in seconds: 2 at 25 frames a second, from frame 100, ends at 150.
  const double end = marker.frame + marker.length * timeline.framesPerSecond;
  // Written as a negation so that NaN is turned away along with zero and negative lengths.
  if (!(marker.length > 0) || !std::isfinite(end)) return std::nullopt;
  // Cut to the span while still in frames, so that a very long bar is not converted to a far-off
  // pixel.
  const double first = std::max(marker.frame, static_cast<double>(timeline.first()));
  const double last = std::min(end, static_cast<double>(timeline.last()));
  if (!(first <= last)) return std::nullopt;
  return MarkerBar{static_cast<int>(std::lround(xOfFrame(track, timeline, first))),
                   static_cast<int>(std::lround(xOfFrame(track, timeline, last)))};
}

// Taken from the last marker back, each column once, so that many long
// bars cost no more than the track is wide.
std::vector<BarColumn> barColumns(const tallytoolkit::Rect &track, const Timeline &timeline) {
  const auto width = static_cast<size_t>(std::max(0, track.width));
  std::vector<BarColumn> columns(width);
  // An open column points to itself, a taken one further right. The extra entry at `width` is
  // never taken, so each search ends.
  std::vector<size_t> nextOpen(width + 1);  // the first column not yet taken at or after one
  std::iota(nextOpen.begin(), nextOpen.end(), size_t{0});
  const auto openFrom = [&](size_t column) {
    size_t open = column;
    while (nextOpen[open] != open) open = nextOpen[open];
    while (nextOpen[column] != open) column = std::exchange(nextOpen[column], open);
    // The second loop points every column passed straight at the result: with 3, 4 and 5 taken, a
    // search from 3 gives 6 and leaves 3 and 4 pointing there.
    return open;
  };
  const auto &markers = timeline.markers->markers;
  for (auto marker = markers.rbegin(); marker != markers.rend(); ++marker) {
    if (!(marker->length > 0)) continue;  // most markers are at one moment
    const auto bar = markerBar(track, timeline, *marker);
    if (!bar) continue;
    // One past the bar's last column, hence the + 1.
    const auto right = static_cast<size_t>(std::clamp(bar->right - track.x + 1, 0, track.width));
    for (size_t column =
             openFrom(static_cast<size_t>(std::clamp(bar->left - track.x, 0, track.width)));
         column < right; column = openFrom(column)) {
      // The bar's own left edge is kept even where a later bar covers it, so the dashes do not
      // shift.
      columns[column] = {&*marker, bar->left};
      nextOpen[column] = column + 1;
    }
  }
  return columns;
}

void drawMarkerBars(tallytoolkit::Painter &painter, const tallytoolkit::Rect &track,
                    const std::vector<BarColumn> &columns, int top) {
  for (size_t column = 0; column < columns.size(); ++column) {
    const SliderMarker *marker = columns[column].marker;
    const int x = track.x + static_cast<int>(column);
    // Dashes are two pixels on, two off: a disabled bar from x = 40 paints 40 and 41 and skips 42
    // and 43.
    if (marker == nullptr || (!marker->enabled && (x - columns[column].left) % 4 >= 2)) continue;
    painter.line(x, top, x, top + markerBarHeight - 1, markerColour(marker->colour, plainTick));
  }
}

}  // namespace layouthost
