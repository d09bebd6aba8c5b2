// The current group's markers under the frame slider: a tick for every
// marker at its frame (disabled ones dimmed, the one at the current frame
// highlighted), and for as many as have room a label with the hot key and
// as much of the name as fits.  Labels never overlap: where markers lie
// close together, some of them go without a label, never without a tick,
// and the marker at the current frame keeps its label; hot-key markers are
// labelled before the others, and markers sharing a frame show their count.
// Markers before and after the slider's span show as a mark at that end of
// the lane with their count, so the lane never shows fewer markers than the
// group holds.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "window/timeline_strip.h"

namespace layouthost {

struct MarkerLabel {
  size_t marker = 0;  // index into the markers
  int x = 0;
  int width = 0;
  std::string text;
};

struct OutsideMarkers {
  size_t before = 0;  // the first markers, before the slider's first frame
  size_t after = 0;   // the last ones, after its last frame
};

// The lane of ticks and labels within the strip.
tallytoolkit::Rect markerLane(const tallytoolkit::Rect &strip);
std::vector<MarkerLabel> markerLabels(const tallytoolkit::Rect &strip, const Timeline &timeline);
OutsideMarkers markersOutside(const Timeline &timeline);
// The other groups' markers: a thin lane of ticks under the current group's.
tallytoolkit::Rect otherGroupsLane(const tallytoolkit::Rect &strip);
// The other group's marker whose tick is nearest the point, within a few
// pixels; -1 if none.
int otherMarkerAt(const tallytoolkit::Rect &strip, const Timeline &timeline, int x, int y);
// The marker whose tick is nearest the point, within a few pixels, or on an
// end's mark the nearest marker beyond that end; -1 if none.
int markerAt(const tallytoolkit::Rect &strip, const Timeline &timeline, int x, int y);
inline bool atCurrentFrame(const SliderMarker &marker, const Timeline &timeline) {
  return std::abs(marker.frame - timeline.currentFrame) < 1e-6;
}

void drawMarkerLane(tallytoolkit::Painter &painter, const tallytoolkit::Rect &strip,
                    const Timeline &timeline);
// The hovered marker's whole name, frame, seconds and key, in a box above
// its tick and inside `bounds`.
void drawMarkerTip(tallytoolkit::Painter &painter, const tallytoolkit::Rect &strip,
                   const Timeline &timeline, int marker, const tallytoolkit::Rect &bounds);
std::string markerTipText(const SliderMarker &marker);

}  // namespace layouthost
