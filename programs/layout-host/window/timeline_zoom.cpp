/*
 * Holds the zoom as a span and a first frame apart from any timeline, so each apply() cuts the
 * view afresh from the range it is given.
 */
#include "window/timeline_zoom.h"

#include <algorithm>
#include <cmath>

namespace layouthost {

namespace {

constexpr int leastSpan = 8;

int spanOf(const Timeline &timeline) {
  return timeline.last() - timeline.first();
}

}  // namespace

void TimelineZoom::zoomIn(const Timeline &whole) {
  const int shown = span_ == 0 ? spanOf(whole) : span_;
  // Over 0 to 100 the spans go 50, 25, 12, 8 and stay at 8; a range of 8 frames or fewer falls
  // back to 0.
  span_ = std::max(leastSpan, shown / 2);
  if (span_ >= spanOf(whole)) span_ = 0;
  first_ = static_cast<int>(std::lround(whole.currentFrame)) - span_ / 2;
}

void TimelineZoom::zoomOut(const Timeline &whole) {
  if (span_ == 0) return;
  span_ *= 2;
  if (span_ >= spanOf(whole)) span_ = 0;
  first_ = static_cast<int>(std::lround(whole.currentFrame)) - span_ / 2;
}

void TimelineZoom::apply(Timeline &timeline) {
  const int first = timeline.first();
  const int last = timeline.last();
  if (span_ == 0 || span_ >= last - first) return;
  const double current = timeline.currentFrame;
  if (current < first_ || current > first_ + span_)
    first_ = static_cast<int>(std::lround(current)) - span_ / 2;
  // The early return keeps last - span_ above first; clamp needs bounds that do not cross.
  first_ = std::clamp(first_, first, last - span_);
  timeline.viewFirst = first_;
  timeline.viewLast = first_ + span_;
}

}  // namespace layouthost
