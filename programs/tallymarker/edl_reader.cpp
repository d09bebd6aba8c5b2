// An edit decision list (CMX 3600) whose events carry marker comments: an
// event line "NNN REEL TRACK C SRC-IN SRC-OUT REC-IN REC-OUT", then a
// comment line "|C:COLOUR |M:NAME |D:DURATION".  Each event is a marker at
// its record-in timecode, counted from the start timecode.
#include <sstream>

#include "formats.h"
#include "input_error.h"
#include "input_text.h"

namespace interchange {

namespace {

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> found;
  while (!(line = trimBlanks(line)).empty()) {
    const auto end = std::min(line.find_first_of(" \t"), line.size());
    found.push_back(line.substr(0, end));
    line.remove_prefix(end);
  }
  return found;
}

bool isEvent(std::string_view line) {
  return !line.empty() && line[0] >= '0' && line[0] <= '9';
}

// The value of "|M:" up to the blank of the next " |" field; a blank that
// ends the name is the name's own.
std::string markerName(std::string_view comment) {
  const auto start = comment.find("|M:");
  if (start == std::string_view::npos) return {};
  comment.remove_prefix(start + 3);
  return std::string(comment.substr(0, comment.find(" |")));
}

void checkFrameCode(std::string_view line, const ReaderOptions &options, int number) {
  const bool drop = line.find("NON") == std::string_view::npos;
  if (drop && !options.timecode.dropFrame)
    throw InputError(number, "the list is in drop-frame timecode: import it with --drop-frame");
  if (!drop && options.timecode.dropFrame)
    throw InputError(number, "the list is in non-drop-frame timecode: import it without --drop-frame");
}

}  // namespace

ImportedMarkers readEdl(std::string_view text, const ReaderOptions &options) {
  ImportedMarkers imported;
  int number = 0;
  bool named = false;  // the last event has its marker comment
  for (const std::string_view raw : splitLines(text)) {
    ++number;
    const std::string_view line = trimBlanks(raw);
    if (line.rfind("FCM:", 0) == 0) checkFrameCode(line, options, number);
    if (isEvent(line)) {
      const auto fields = words(line);
      if (fields.size() < 8)
        throw InputError(number, "an event line is NUMBER REEL TRACK C SRC-IN SRC-OUT REC-IN REC-OUT");
      const auto recordIn = readTimecode(fields[fields.size() - 2], options.timecode);
      if (!recordIn)
        throw InputError(number, "\"" + std::string(fields[fields.size() - 2]) +
                                     "\" is not a timecode at " +
                                     std::to_string(options.timecode.framesPerSecond) + " fps");
      if (*recordIn < options.startFrame)
        throw InputError(number, "the event is before the start timecode");
      imported.markers.push_back(
          {"", "", {}, static_cast<double>(*recordIn - options.startFrame), 0, true, number});
      named = false;
    } else if (line.find("|M:") != std::string_view::npos && !imported.markers.empty() && !named) {
      imported.markers.back().name = blockName(markerName(line));
      named = true;
    }
  }
  return imported;
}

}  // namespace interchange
