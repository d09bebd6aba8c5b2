// An edit decision list (CMX 3600) of one-frame events, each with its
// marker comment "|C:Blue |M:NAME |D:1" or, when asked, its locator
// "* LOC: TIMECODE BLUE    NAME"; record and source timecodes are the
// same, counted from the start timecode.  Timecode holds whole frames only: a
// marker between frames is rounded, with a warning unless asked not to.
#include <algorithm>
#include <cmath>
#include <cstdio>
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
  const std::string name = withoutBars(marker.name), note = withoutBars(marker.details.note);
  if (name != marker.name || note != marker.details.note)
    warnings.push_back(described(marker) +
                       ": \"|\" begins a field of the marker comment, so it is written as \"/\"");
  const double frames = std::round(marker.details.length * framesPerSecond);
  return note + " |C:" + resolveColourName(marker.details.colour) + " |M:" + name +
         " |D:" + shortestText(std::max(frames, 1.0)) + "\n";
}

std::string locatorLine(const Marker &marker, const std::string &in) {
  std::string colour = colourWord(marker.details.colour, "BLUE");
  colour.resize(std::max<std::size_t>(colour.size(), 7), ' ');
  return "* LOC: " + in + " " + colour + " " + marker.name + "\n";
}

}  // namespace

std::string writeEdl(const ExportRequest &request, Warnings &warnings) {
  const Group &group = *request.groups.front();
  std::string text = "TITLE: " + group.name + "\n";
  text += request.timecode.dropFrame ? "FCM: DROP FRAME\n\n" : "FCM: NON-DROP FRAME\n\n";
  long number = 0;
  double taken = -1;  // the frame of the last event written
  const Marker *takenBy = nullptr;
  for (const Marker &marker : group.markers) {
    double frame = std::round(frameOf(marker.time, request.framesPerSecond));
    const bool between = !onWholeFrame(marker.time, request.framesPerSecond);
    // Readers refuse or drop a second event at one record-in, so a marker
    // on a frame taken moves on; --round moves one between frames silently.
    const bool nudged = frame >= 0 && frame <= taken;
    if (nudged && !(request.round && between))
      warnings.push_back(described(marker) + " shares frame " + shortestText(frame) +
                         " with marker \"" + takenBy->name + "\": written at frame " +
                         shortestText(taken + 1) + ", as two events may not begin together");
    if (nudged) frame = taken + 1;
    if (frame < 0) {  // the list's reader refuses an event before the start timecode
      warnings.push_back(described(marker) +
                         " is before the start timecode: left out (an earlier --start-timecode"
                         " holds it)");
      continue;
    }
    const bool countable = std::isfinite(frame) && frame <= 1e9;
    const long at = request.startFrame + (countable ? static_cast<long>(frame) : 0);
    const std::string in = formatTimecode(at, request.timecode);
    const std::string out = formatTimecode(at + 1, request.timecode);
    // Past 99:59:59 a timecode has more digits than HH:MM:SS:FF, which the
    // list's reader takes.
    if (!countable || out.size() != std::string_view("HH:MM:SS:FF").size()) {
      warnings.push_back(described(marker) + " has no timecode: left out");
      continue;
    }
    if (!request.round && between && !nudged)
      warnings.push_back(described(marker) + " is not on a whole frame: written at frame " +
                         shortestText(frame) + " (--round rounds without this warning)");
    taken = frame;
    takenBy = &marker;
    text += eventLine(++number, in, out);
    text += request.locators ? locatorLine(marker, in)
                             : commentLine(marker, request.framesPerSecond, warnings);
    text += "\n";
  }
  return text;
}

}  // namespace interchange
