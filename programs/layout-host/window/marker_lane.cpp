#include "window/marker_lane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "window/lane_ticks.h"
#include "window/marker_bars.h"
#include "window/marker_palette.h"
#include "window/window_drawing.h"
#include "font.h"

namespace layouthost {

using tallytoolkit::Colour;
using tallytoolkit::Rect;
namespace look = tallytoolkit::look;

namespace {

constexpr int tickLength = 7;
constexpr int labelPadding = 6;  // the label's box around its text
constexpr int labelGap = 6;    // between a label's end and the next label
constexpr int minLabel = 14;   // narrower room gets no label
constexpr int maxLabel = 160;  // a long name is cut here, however much room
constexpr int hitDistance = 4;
constexpr int maxNote = 480;  // a longer note is cut in the tip
constexpr int endMarkWidth = 9;  // the mark for the markers beyond an end
constexpr Colour currentTick = tallytoolkit::rgb(180, 30, 30);
constexpr Colour currentLabel = tallytoolkit::rgb(232, 200, 90);
constexpr Colour otherGroupTick = tallytoolkit::rgb(70, 90, 120);
const std::string ellipsis = "\xE2\x80\xA6";

bool inSpan(const SliderMarker &marker, const Timeline &timeline) {
  return marker.frame >= timeline.first() && marker.frame <= timeline.last();
}

int xOf(const Rect &track, const Timeline &timeline, const SliderMarker &marker) {
  return static_cast<int>(std::lround(xOfFrame(track, timeline, marker.frame)));
}

Colour tickColour(const SliderMarker &marker, const Timeline &timeline) {
  if (atCurrentFrame(marker, timeline)) return currentTick;
  return markerColour(marker.colour, marker.enabled ? plainTick : look::shadow);
}

// A marker's upright line, tick or label stem; a disabled marker with a
// colour keeps it, dotted.
void drawStem(tallytoolkit::Painter &painter, int x, int top, int bottom,
              const SliderMarker &marker, const Timeline &timeline) {
  const Colour colour = tickColour(marker, timeline);
  if (marker.colour == 0 || marker.enabled || atCurrentFrame(marker, timeline)) {
    painter.line(x, top, x, bottom, colour);
    return;
  }
  for (int y = top; y <= bottom; y += 2) painter.pixel(x, y, colour);
}

std::string fullLabel(const SliderMarker &marker) {
  if (marker.key == 0) return marker.name;
  return marker.name.empty() ? std::to_string(marker.key)
                             : std::to_string(marker.key) + " " + marker.name;
}

bool continuesACharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The least of a label worth showing: the key and the name's first
// character ("3 B…").
std::string shortestLabel(const SliderMarker &marker) {
  std::string text = fullLabel(marker);
  size_t end = marker.key == 0 ? 0 : std::to_string(marker.key).size() + 1;
  if (end >= text.size()) return text;
  ++end;
  while (end < text.size() && continuesACharacter(text[end])) ++end;
  return end == text.size() ? text : text.substr(0, end) + ellipsis;
}

// As much of the text as fits the room, cut at a character with an
// ellipsis; empty when not even one character does.
std::string fitted(const std::string &text, int room) {
  auto &font = tallytoolkit::Font::shared();
  // No glyph is narrower than two pixels: more bytes than that cannot fit.
  size_t length = std::min(text.size(), static_cast<size_t>(room / 2) + 1);
  if (length == text.size() && font.measure(text) <= room) return text;
  for (; length > 0; --length) {
    if (length < text.size() && continuesACharacter(text[length])) continue;
    std::string cut = text.substr(0, length) + ellipsis;
    if (font.measure(cut) <= room) return cut;
  }
  return {};
}

}  // namespace

Rect markerLane(const Rect &strip) {
  const Rect track = sliderTrack(strip);
  return {track.x - 20, track.bottom() + 10, track.width + 40, 30};
}

namespace {

using MarkerIt = std::vector<SliderMarker>::const_iterator;
using LabelledIt = std::vector<uint32_t>::const_iterator;

// How many markers stand on this one's frame.
size_t onItsFrame(const std::vector<SliderMarker> &markers, MarkerIt at) {
  const auto [from, to] = std::equal_range(
      markers.begin(), markers.end(), *at,
      [](const SliderMarker &a, const SliderMarker &b) { return a.frame < b.frame; });
  return static_cast<size_t>(to - from);
}

// The key and name, after the count of markers on the frame when several
// share it ("2× 3 Beat").
std::string labelText(const std::vector<SliderMarker> &markers, MarkerIt at) {
  const size_t count = onItsFrame(markers, at);
  const std::string label = fullLabel(*at);
  if (count < 2) return label;
  const std::string counted = std::to_string(count) + "\xC3\x97";
  return label.empty() ? counted : counted + " " + label;
}

// Where labels go: the current marker's and the hot-key markers' first,
// each with room up to the next of them, then the others' in the room left.
class LabelPlacer {
 public:
  LabelPlacer(const Rect &strip, const Timeline &timeline, const std::vector<uint32_t> &labelled)
      : markers_(timeline.markers->markers),
        track_(sliderTrack(strip)),
        lane_(markerLane(strip)),
        timeline_(timeline) {
    const OutsideMarkers outside = markersOutside(timeline);
    spanBegin_ = markers_.begin() + static_cast<std::ptrdiff_t>(outside.before);
    spanEnd_ = markers_.end() - static_cast<std::ptrdiff_t>(outside.after);
    // The count of the markers after the span takes the lane's right end.
    right_ = outside.after > 0 ? track_.right() + 3 - labelGap : lane_.right();
    current_ = std::lower_bound(
        spanBegin_, spanEnd_, timeline.currentFrame - 1e-6,
        [](const SliderMarker &marker, double frame) { return marker.frame < frame; });
    while (current_ != spanEnd_ && current_->frame < timeline.currentFrame + 1e-6 &&
           !(atCurrentFrame(*current_, timeline) && hasLabel(*current_)))
      ++current_;
    if (current_ == spanEnd_ || !atCurrentFrame(*current_, timeline)) current_ = markers_.end();
    const auto index = [&](MarkerIt at) { return static_cast<uint32_t>(at - markers_.begin()); };
    labelledBegin_ = std::lower_bound(labelled.begin(), labelled.end(), index(spanBegin_));
    labelledEnd_ = std::lower_bound(labelledBegin_, labelled.end(), index(spanEnd_));
  }

  std::vector<MarkerLabel> place() {
    std::vector<MarkerIt> first;
    for (auto labelled = labelledBegin_; labelled != labelledEnd_; ++labelled)
      if (isFirst(marker(labelled))) first.push_back(marker(labelled));
    int freeFrom = std::numeric_limits<int>::min();
    auto next = first.begin();  // the first of them far enough right to bound a label
    for (auto at = first.begin(); at != first.end(); ++at) {
      const int x = xOf(track_, timeline_, **at);
      if (x < freeFrom) continue;
      const int least = leastLabel(*at);
      next = std::partition_point(std::max(next, at + 1), first.end(), [&](MarkerIt marker) {
        return xOf(track_, timeline_, *marker) < x + labelPadding + least + labelGap;
      });
      int limit = next != first.end() ? xOf(track_, timeline_, **next) - labelGap : right_;
      // The labels before the current marker end short of it, so that its
      // own label always has its room.
      if (current_ != markers_.end() && *at < current_)
        limit = std::min(limit, xOf(track_, timeline_, *current_) - labelGap);
      if (addLabel(*at, x, limit, fixed_)) freeFrom = end(fixed_.back());
    }
    std::vector<MarkerLabel> labels = fillGaps();
    labels.insert(labels.end(), fixed_.begin(), fixed_.end());
    std::sort(labels.begin(), labels.end(),
              [](const MarkerLabel &a, const MarkerLabel &b) { return a.marker < b.marker; });
    return labels;
  }

 private:
  bool isFirst(MarkerIt at) const {
    return at == current_ || (at->key != 0 && (at == spanBegin_ || (at - 1)->frame < at->frame));
  }
  MarkerIt marker(LabelledIt labelled) const {
    return markers_.begin() + static_cast<std::ptrdiff_t>(*labelled);
  }
  // Markers closer than the least of a label go without one.
  static int leastLabel(MarkerIt at) {
    return std::max(minLabel, tallytoolkit::Font::shared().measure(shortestLabel(*at)));
  }
  // Where the next label may begin.
  static int end(const MarkerLabel &label) { return label.x + label.width + labelGap; }

  // The first marker from `from` on whose tick lies at x or right of it.
  MarkerIt firstAtX(MarkerIt from, int x) const {
    return std::partition_point(from, spanEnd_, [&](const SliderMarker &marker) {
      return xOf(track_, timeline_, marker) < x;
    });
  }
  // The same among the markers that may have a label.
  LabelledIt firstLabelledAtX(LabelledIt from, int x) const {
    return std::partition_point(from, labelledEnd_, [&](uint32_t index) {
      return xOf(track_, timeline_, markers_[index]) < x;
    });
  }

  // The label of the marker at x, ending short of `limit`, if it has room.
  bool addLabel(MarkerIt at, int x, int limit, std::vector<MarkerLabel> &labels) const {
    const int room = std::min(maxLabel, limit - x - labelPadding);
    if (room < minLabel) return false;
    std::string shown = fitted(labelText(markers_, at), room);
    if (shown.empty()) return false;
    const int width = tallytoolkit::Font::shared().measure(shown) + labelPadding;
    labels.push_back({static_cast<size_t>(at - markers_.begin()), x, width, std::move(shown)});
    return true;
  }

  // The other markers, left to right, in the room the first labels leave.
  std::vector<MarkerLabel> fillGaps() const {
    std::vector<MarkerLabel> labels;
    int freeFrom = std::numeric_limits<int>::min();
    size_t fixed = 0;        // the first of the first labels that does not end left of the marker
    auto next = spanBegin_;  // the first marker far enough right to bound a label
    for (auto labelled = labelledBegin_; labelled != labelledEnd_; ++labelled) {
      const MarkerIt at = marker(labelled);
      if (isFirst(at)) continue;
      const int x = xOf(track_, timeline_, *at);
      while (fixed < fixed_.size() && end(fixed_[fixed]) <= x) ++fixed;
      if (fixed < fixed_.size() && fixed_[fixed].x <= x)
        freeFrom = std::max(freeFrom, end(fixed_[fixed]));
      if (x < freeFrom) {
        labelled = firstLabelledAtX(labelled, freeFrom) - 1;
        continue;
      }
      next = firstAtX(std::max(next, at + 1), x + labelPadding + leastLabel(at) + labelGap);
      int limit = next != spanEnd_ ? xOf(track_, timeline_, *next) - labelGap : right_;
      if (fixed < fixed_.size()) limit = std::min(limit, fixed_[fixed].x - labelGap);
      if (addLabel(at, x, limit, labels)) freeFrom = end(labels.back());
    }
    return labels;
  }

  const std::vector<SliderMarker> &markers_;
  Rect track_;
  Rect lane_;
  int right_;  // where the last label must end
  const Timeline &timeline_;
  MarkerIt spanBegin_;
  MarkerIt spanEnd_;
  MarkerIt current_;
  LabelledIt labelledBegin_;  // the markers in the span that may have a label
  LabelledIt labelledEnd_;
  std::vector<MarkerLabel> fixed_;  // the current marker's and the hot-key markers' labels
};

}  // namespace

std::vector<MarkerLabel> markerLabels(const Rect &strip, const Timeline &timeline) {
  if (timeline.markers == nullptr) return {};
  if (timeline.ticks != nullptr)
    return LabelPlacer(strip, timeline, timeline.ticks->labelled).place();
  return LabelPlacer(strip, timeline, laneTicks(strip, timeline).labelled).place();
}

OutsideMarkers markersOutside(const Timeline &timeline) {
  if (timeline.markers == nullptr) return {};
  const auto &markers = timeline.markers->markers;
  const auto before = std::lower_bound(
      markers.begin(), markers.end(), static_cast<double>(timeline.first()),
      [](const SliderMarker &marker, double frame) { return marker.frame < frame; });
  const auto after = std::upper_bound(
      before, markers.end(), static_cast<double>(timeline.last()),
      [](double frame, const SliderMarker &marker) { return frame < marker.frame; });
  return {static_cast<size_t>(before - markers.begin()),
          static_cast<size_t>(markers.end() - after)};
}

Rect otherGroupsLane(const Rect &strip) {
  const Rect lane = markerLane(strip);
  return {lane.x, lane.bottom(), lane.width, strip.bottom() - lane.bottom()};
}

int otherMarkerAt(const Rect &strip, const Timeline &timeline, int x, int y) {
  if (timeline.markers == nullptr || !otherGroupsLane(strip).contains(x, y)) return -1;
  const auto &others = timeline.markers->others;
  const Rect track = sliderTrack(strip);
  int best = -1;
  int bestDistance = hitDistance + 1;
  for (size_t index = 0; index < others.size(); ++index) {
    const double frame = others[index].frame;
    if (frame < timeline.first() || frame > timeline.last()) continue;
    const auto tick = static_cast<int>(std::lround(xOfFrame(track, timeline, frame)));
    const int distance = std::abs(tick - x);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(index);
    }
  }
  return best;
}

int markerAt(const Rect &strip, const Timeline &timeline, int x, int y) {
  if (timeline.markers == nullptr || !markerLane(strip).contains(x, y)) return -1;
  const auto &markers = timeline.markers->markers;
  const Rect track = sliderTrack(strip);
  const OutsideMarkers outside = markersOutside(timeline);
  if (outside.before > 0 && x < track.x - hitDistance) return static_cast<int>(outside.before) - 1;
  if (outside.after > 0 && x >= track.right() + hitDistance)
    return static_cast<int>(markers.size() - outside.after);
  const double from = timeline.first() + static_cast<double>(x - hitDistance - 1 - track.x) *
                                             (timeline.last() - timeline.first()) /
                                             std::max(1, track.width - 1);
  auto at = std::lower_bound(
      markers.begin(), markers.end(), from,
      [](const SliderMarker &marker, double frame) { return marker.frame < frame; });
  int best = -1;
  int bestDistance = hitDistance + 1;
  for (; at != markers.end(); ++at) {
    if (!inSpan(*at, timeline)) continue;
    const int distance = xOf(track, timeline, *at) - x;
    if (distance > hitDistance) break;
    if (std::abs(distance) < bestDistance) {
      bestDistance = std::abs(distance);
      best = static_cast<int>(at - markers.begin());
    }
  }
  return best;
}

namespace {

// A triangle pointing out of the span at the lane's end, and the count of
// the markers beyond it beneath, towards the span.
void drawOutsideMark(tallytoolkit::Painter &painter, const Rect &lane, const Rect &track,
                     size_t count, bool after) {
  const int direction = after ? 1 : -1;
  const int base = after ? track.right() + 3 : track.x - 4;
  for (int column = 0; column < endMarkWidth; ++column) {
    const int half = (endMarkWidth - column) / 2;
    const int x = base + direction * column;
    painter.line(x, lane.y + tickLength / 2 - half, x, lane.y + tickLength / 2 + half, plainTick);
  }
  auto &font = tallytoolkit::Font::shared();
  const std::string text = std::to_string(count);
  const int x = after ? track.right() + 3 : track.x - 3 - font.measure(text);
  font.draw(painter, text, x, lane.y + tickLength + 4, look::text);
}

}  // namespace

namespace {

// The markers at the current frame take their columns: the first of them in
// each.
void takeCurrentColumns(std::vector<int32_t> &columns, const Rect &strip,
                        const Timeline &timeline) {
  const auto &markers = timeline.markers->markers;
  const OutsideMarkers outside = markersOutside(timeline);
  const auto spanEnd = markers.end() - static_cast<std::ptrdiff_t>(outside.after);
  auto at = std::lower_bound(
      markers.begin() + static_cast<std::ptrdiff_t>(outside.before), spanEnd,
      timeline.currentFrame - 1e-6,
      [](const SliderMarker &marker, double frame) { return marker.frame < frame; });
  const Rect track = sliderTrack(strip);
  const Rect lane = markerLane(strip);
  for (; at != spanEnd && at->frame < timeline.currentFrame + 1e-6; ++at) {
    if (!atCurrentFrame(*at, timeline)) continue;
    const auto column = static_cast<size_t>(xOf(track, timeline, *at) - lane.x);
    if (column >= columns.size()) continue;
    const int32_t taken = columns[column];
    if (taken < 0 || !atCurrentFrame(markers[static_cast<size_t>(taken)], timeline))
      columns[column] = static_cast<int32_t>(at - markers.begin());
  }
}

void drawLane(tallytoolkit::Painter &painter, const Rect &strip, const Timeline &timeline,
              const LaneTicks &ticks) {
  const Rect track = sliderTrack(strip);
  const Rect lane = markerLane(strip);
  const Rect others = otherGroupsLane(strip);
  for (size_t column = 0; column < ticks.otherColumns.size(); ++column) {
    const int x = track.x + static_cast<int>(column);
    if (ticks.otherColumns[column])
      painter.line(x, others.y + 1, x, others.bottom() - 2, otherGroupTick);
  }
  const OutsideMarkers outside = markersOutside(timeline);
  if (outside.before > 0) drawOutsideMark(painter, lane, track, outside.before, false);
  if (outside.after > 0) drawOutsideMark(painter, lane, track, outside.after, true);
  std::vector<int32_t> columns = ticks.columns;
  takeCurrentColumns(columns, strip, timeline);
  drawMarkerBars(painter, track, ticks.bars, lane.y + tickLength + 1);
  const auto &markers = timeline.markers->markers;
  const auto shown = [&](size_t column) -> const SliderMarker * {
    return columns[column] < 0 ? nullptr : &markers[static_cast<size_t>(columns[column])];
  };
  // The current marker's red tick stands in a yellow rim, apart from a Red marker's.
  for (size_t column = 0; column < columns.size(); ++column)
    if (shown(column) != nullptr && atCurrentFrame(*shown(column), timeline))
      painter.fill({lane.x + static_cast<int>(column) - 1, lane.y, 3, tickLength + 1},
                   currentLabel);
  for (size_t column = 0; column < columns.size(); ++column) {
    if (shown(column) == nullptr) continue;
    drawStem(painter, lane.x + static_cast<int>(column), lane.y, lane.y + tickLength,
             *shown(column), timeline);
  }
  auto &font = tallytoolkit::Font::shared();
  for (const auto &label : LabelPlacer(strip, timeline, ticks.labelled).place()) {
    const SliderMarker &marker = markers[label.marker];
    const int top = lane.y + tickLength + 4;
    if (atCurrentFrame(marker, timeline))
      painter.fill({label.x, top, label.width, tallytoolkit::lineHeight}, currentLabel);
    drawStem(painter, label.x, lane.y, top + tallytoolkit::lineHeight - 1, marker, timeline);
    font.draw(painter, label.text, label.x + 3, top, marker.enabled ? look::text : dimText);
  }
}

}  // namespace

// Every tick, one column at a time: where markers share a pixel the
// current one shows, then an enabled one.
void drawMarkerLane(tallytoolkit::Painter &painter, const Rect &strip, const Timeline &timeline) {
  if (timeline.ticks != nullptr) return drawLane(painter, strip, timeline, *timeline.ticks);
  drawLane(painter, strip, timeline, laneTicks(strip, timeline));
}

std::string markerTipText(const SliderMarker &marker) {
  std::string text = marker.name.empty() ? "(no name)" : "\"" + marker.name + "\"";
  if (!marker.note.empty()) text += " \xE2\x80\x94 " + fitted(marker.note, maxNote);
  text += "  frame " + frameText(marker.frame) + " (" + roundedText(marker.seconds) + " s)";
  text += marker.key == 0 ? "  no key" : "  key " + std::to_string(marker.key);
  if (!marker.enabled) text += "  disabled";
  return text;
}

void drawMarkerTip(tallytoolkit::Painter &painter, const Rect &strip, const Timeline &timeline,
                   int marker, const Rect &bounds) {
  const SliderMarker &shown = timeline.markers->markers[static_cast<size_t>(marker)];
  const std::string text = markerTipText(shown);
  auto &font = tallytoolkit::Font::shared();
  const int width = std::min(font.measure(text) + 12, bounds.width);
  const Rect lane = markerLane(strip);
  const int x = std::clamp(xOf(sliderTrack(strip), timeline, shown), lane.x, lane.right());
  const Rect box{std::clamp(x - width / 2, bounds.x, bounds.right() - width),
                 strip.y - tallytoolkit::lineHeight - 10, width, tallytoolkit::lineHeight + 6};
  tallytoolkit::ClipScope clip(painter, bounds);
  painter.fill(box, tallytoolkit::rgb(255, 250, 220));
  drawBevel(painter, box, look::dark, look::dark);
  tallytoolkit::ClipScope inside(painter, box.inset(2));
  font.draw(painter, text, box.x + 6, box.y + 3, look::text);
}

}  // namespace layouthost
