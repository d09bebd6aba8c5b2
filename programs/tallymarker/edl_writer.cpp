// An edit decision list (CMX 3600) of one-frame events, each with its
// marker comment "|C:Blue |M:NAME |D:1" or, when asked, its locator
// "* LOC: TIMECODE BLUE    NAME"; record and source timecodes are the
// same, counted from the start timecode.  Timecode holds whole frames only: a
// marker between frames is rounded, with a warning unless asked not to.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "formats.h"
#include "marker_colours.h"

namespace interchange {

namespace {

std::string eventLine(long number, const std::string &in, const std::string &out) {
  char text[160];
  std::snprintf(text, sizeof text, "%03ld  001      V     C        %s %s %s %s\n", number,
                in.c_str(), out.c_str(), in.c_str(), out.c_str());
  return text;
}

std::string described(const Marker &marker) {
  return "marker \"" + marker.name + "\" at " + shortestText(marker.time) + " s";
}

// A "|" begins a comment's field, so a name or note writes it as "/".
std::string withoutBars(std::string text) {
  std::replace(text.begin(), text.end(), '|', '/');
  return text;
}

std::string commentLine(const Marker &marker, double framesPerSecond, Warnings &warnings) {
  const std::string name = withoutBars(marker.name), note = withoutBars(marker.note);
  if (name != marker.name || note != marker.note)
    warnings.push_back(described(marker) +
                       ": \"|\" begins a field of the marker comment, so it is written as \"/\"");
  const double frames = std::round(marker.length * framesPerSecond);
  return note + " |C:" + resolveColourName(marker.colour) + " |M:" + name +
         " |D:" + shortestText(std::max(frames, 1.0)) + "\n";
}

std::string locatorLine(const Marker &marker, const std::string &in) {
  std::string colour = colourWord(marker.colour, "BLUE");
  colour.resize(std::max<std::size_t>(colour.size(), 7), ' ');
  return "* LOC: " + in + " " + colour + " " + marker.name + "\n";
}

// The frame of each marker's event, in time order: the nearest frame, or
// the next free one where an earlier event took it, as readers refuse or
// drop a second event at one record-in (--round moves a marker between
// frames silently); none, with a warning, when the list cannot hold it.
class EventFrames {
 public:
  EventFrames(const ExportRequest &request, Warnings &warnings)
      : request_(request), warnings_(warnings) {}

  std::optional<long> next(const Marker &marker) {
    double frame = std::round(frameOf(marker.time, request_.framesPerSecond));
    const bool between = !onWholeFrame(marker.time, request_.framesPerSecond);
    const bool nudged = frame >= 0 && frame <= taken_;
    if (nudged && !(request_.round && between))
      warn(marker, " shares frame " + shortestText(frame) + " with marker \"" + takenBy_->name +
                       "\": written at frame " + shortestText(taken_ + 1) +
                       ", as two events may not begin together");
    if (nudged) frame = taken_ + 1;
    if (frame < 0) {  // the list's reader refuses an event before the start timecode
      warn(marker,
           " is before the start timecode: left out (an earlier --start-timecode holds it)");
      return {};
    }
    // Past 99:59:59 a timecode has more digits than HH:MM:SS:FF, which the
    // list's reader takes.
    const bool countable = std::isfinite(frame) && frame <= 1e9;
    const long at = request_.startFrame + (countable ? static_cast<long>(frame) : 0);
    if (!countable || formatTimecode(at + 1, request_.timecode).size() !=
                          std::string_view("HH:MM:SS:FF").size()) {
      warn(marker, " has no timecode: left out");
      return {};
    }
    if (!request_.round && between && !nudged)
      warn(marker, " is not on a whole frame: written at frame " + shortestText(frame) +
                       " (--round rounds without this warning)");
    taken_ = frame;
    takenBy_ = &marker;
    return at;
  }

 private:
  void warn(const Marker &marker, const std::string &what) {
    warnings_.push_back(described(marker) + what);
  }

  const ExportRequest &request_;
  Warnings &warnings_;
  double taken_ = -1;  // the frame of the last event
  const Marker *takenBy_ = nullptr;
};

}  // namespace

void writeEdl(const ExportRequest &request, Warnings &warnings, tallyhost::TextOutput &out) {
  const Group &group = *request.groups.front();
  out.append("TITLE: " + group.name + "\n");
  out.append(request.timecode.dropFrame ? "FCM: DROP FRAME\n\n" : "FCM: NON-DROP FRAME\n\n");
  EventFrames frames(request, warnings);
  long number = 0;
  for (const Marker &marker : group.markers) {
    const auto at = frames.next(marker);
    if (!at) continue;
    const std::string in = formatTimecode(*at, request.timecode);
    out.append(eventLine(++number, in, formatTimecode(*at + 1, request.timecode)));
    out.append(request.locators ? locatorLine(marker, in)
                                : commentLine(marker, request.framesPerSecond, warnings));
    out.append("\n");
  }
}

}  // namespace interchange
