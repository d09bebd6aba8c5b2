/*
 * Reduces the markers to tables indexed by pixel column, plus the list of markers that may be
 * labelled. laneTicks() builds them all from a strip and a timeline, and LaneTicksCache keeps the
 * last result while its key stays the same. The timeline's markers must be present and in
 * ascending order of frame, since the span's ends are found by binary search and shared frames by
 * looking at neighbours.
 */
#include "window/lane_ticks.h"

#include <cmath>

#include "window/marker_lane.h"

namespace layouthost {

using tallytoolkit::Rect;

namespace {

int tickX(const Rect &track, const Timeline &timeline, double frame) {
  return static_cast<int>(std::lround(xOfFrame(track, timeline, frame)));
}

std::vector<int32_t> tickColumns(const Rect &strip, const Timeline &timeline) {
  const Rect track = sliderTrack(strip);
  const Rect lane = markerLane(strip);
  // Columns count from the lane's left edge, which lies 20 pixels left of the track, so the
  // track's first pixel is column 20.
  std::vector<int32_t> columns(static_cast<size_t>(lane.width), -1);
  const auto &markers = timeline.markers->markers;
  // An enabled marker outranks a disabled one, and that an empty column. As a tie does not
  // replace, disabled 4 then enabled 5 and 6 on one column leave 5.
  const auto rank = [&](int32_t marker) {
    if (marker < 0) return 0;
    return markers[static_cast<size_t>(marker)].enabled ? 2 : 1;
  };
  const OutsideMarkers outside = markersOutside(timeline);
  for (size_t index = outside.before; index < markers.size() - outside.after; ++index) {
    // A tick left of the lane wraps to a huge unsigned value, so the one size check below rejects
    // both sides.
    const auto column = static_cast<size_t>(tickX(track, timeline, markers[index].frame) - lane.x);
    const auto marker = static_cast<int32_t>(index);
    if (column < columns.size() && rank(marker) > rank(columns[column])) columns[column] = marker;
  }
  return columns;
}

std::vector<bool> otherColumns(const Rect &track, const Timeline &timeline) {
  std::vector<bool> columns(static_cast<size_t>(std::max(0, track.width)), false);
  for (const OtherMarker &other : timeline.markers->others) {
    // The other groups' markers are tested one by one, so their order does not matter.
    if (other.frame < timeline.first() || other.frame > timeline.last()) continue;
    const auto column = static_cast<size_t>(tickX(track, timeline, other.frame) - track.x);
    if (column < columns.size()) columns[column] = true;
  }
  return columns;
}

std::vector<uint32_t> labelledMarkers(const std::vector<SliderMarker> &markers) {
  std::vector<uint32_t> labelled;
  for (size_t index = 0; index < markers.size(); ++index) {
    const bool shared =
        (index + 1 < markers.size() && markers[index + 1].frame == markers[index].frame) ||
        (index > 0 && markers[index - 1].frame == markers[index].frame);
    // Indexes come out ascending, which the label placer's binary search relies on. A nameless
    // marker without a key still counts when it shares its frame, as its label then shows the
    // count.
    if (shared || hasLabel(markers[index])) labelled.push_back(static_cast<uint32_t>(index));
  }
  return labelled;
}

}  // namespace

LaneTicks laneTicks(const Rect &strip, const Timeline &timeline) {
  const Rect track = sliderTrack(strip);
  // The bars point into the timeline's marker vector, so the result must not outlive it or a
  // change to it.
  return {tickColumns(strip, timeline), otherColumns(track, timeline), barColumns(track, timeline),
          labelledMarkers(timeline.markers->markers)};
}

const LaneTicks &LaneTicksCache::of(const Rect &strip, const Timeline &timeline, uint64_t reading) {
  // The markers themselves are not compared: the caller must pass a new `reading` whenever they
  // change, or the old ticks, with their pointers, are returned.
  const bool same = known_ && reading == reading_ && strip.x == strip_.x && strip.y == strip_.y &&
                    strip.width == strip_.width && strip.height == strip_.height &&
                    timeline.first() == first_ && timeline.last() == last_;
  if (!same) {
    ticks_ = laneTicks(strip, timeline);
    known_ = true;
    reading_ = reading;
    strip_ = strip;
    first_ = timeline.first();
    last_ = timeline.last();
  }
  return ticks_;
}

}  // namespace layouthost
