// An edit decision list (CMX 3600) whose events carry markers.  Each event
// line "NNN REEL TRACK C SRC-IN SRC-OUT REC-IN REC-OUT" is a marker at its
// record-in timecode, counted from the start timecode.  The comment line a
// marker list writes under it, "NOTE |C:COLOUR |M:NAME |D:DURATION", gives
// the marker's name, colour, length in frames and note.  A line holding
// "|M:", or one after an event that begins like an event line but is none,
// is that event's comment.
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "marker_colours.h"
#include "number_text.h"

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

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool beginsLikeEvent(std::string_view line) {
  return !line.empty() && isDigit(line[0]);
}

// HH:MM:SS:FF or HH:MM:SS;FF in shape, at whatever rate.
bool timecodeShaped(std::string_view word) {
  if (word.size() != 11 || word[2] != ':' || word[5] != ':' || (word[8] != ':' && word[8] != ';'))
    return false;
  for (std::size_t at : {0, 1, 3, 4, 6, 7, 9, 10})
    if (!isDigit(word[at])) return false;
  return true;
}

// An event number, then at least three more words, then four timecodes.
bool isEventLine(const std::vector<std::string_view> &fields) {
  if (fields.size() < 8 || !tallyhost::parseWholeNumber(fields[0])) return false;
  for (std::size_t at = fields.size() - 4; at < fields.size(); ++at)
    if (!timecodeShaped(fields[at])) return false;
  return true;
}

// Where the comment's next " |X:" field begins (X a capital letter), from
// the position given; the text's end when there is none.
std::size_t nextField(std::string_view comment, std::size_t from) {
  for (std::size_t at = comment.find('|', from); at != std::string_view::npos;
       at = comment.find('|', at + 1)) {
    const bool opens = at + 2 < comment.size() && comment[at + 1] >= 'A' &&
                       comment[at + 1] <= 'Z' && comment[at + 2] == ':';
    if (opens && (at == 0 || comment[at - 1] == ' ')) return at;
  }
  return comment.size();
}

// The value of the comment's field "|X:", up to the blank before the next
// field; a blank that ends the value is its own.
std::string field(std::string_view comment, char letter) {
  for (std::size_t at = nextField(comment, 0); at < comment.size();
       at = nextField(comment, at + 1)) {
    if (comment[at + 1] != letter) continue;
    const std::size_t end = nextField(comment, at + 1);
    return std::string(comment.substr(at + 3, end - (end < comment.size() ? 1 : 0) - at - 3));
  }
  return {};
}

void readComment(std::string_view comment, ImportedMarker &marker) {
  marker.name = blockName(field(comment, 'M'));
  marker.details.note = std::string(trimBlanks(comment.substr(0, nextField(comment, 0))));
  marker.details.colour = colourOfResolveName(trimBlanks(field(comment, 'C')));
  const auto frames = tallyhost::parseWholeNumber(trimBlanks(field(comment, 'D')));
  if (frames && *frames > 1) marker.details.length = static_cast<double>(*frames);
}

void checkFrameCode(std::string_view line, const ReaderOptions &options, int number) {
  const bool drop = line.find("NON") == std::string_view::npos;
  if (drop && !options.timecode.dropFrame)
    throw InputError(number, "the list is in drop-frame timecode: import it with --drop-frame");
  if (!drop && options.timecode.dropFrame)
    throw InputError(number, "the list is in non-drop-frame timecode: import it without --drop-frame");
}

ImportedMarker eventMarker(const std::vector<std::string_view> &fields,
                           const ReaderOptions &options, int number) {
  const std::string_view recordText = fields[fields.size() - 2];
  const auto recordIn = readTimecode(recordText, options.timecode);
  if (!recordIn)
    throw InputError(number, "\"" + std::string(recordText) + "\" is not a timecode at " +
                                 std::to_string(options.timecode.framesPerSecond) + " fps");
  if (*recordIn < options.startFrame)
    throw InputError(number, "the event is before the start timecode");
  return markerAtFrame(static_cast<double>(*recordIn - options.startFrame), "", number);
}

}  // namespace

ImportedMarkers readEdl(std::string_view text, const ReaderOptions &options) {
  ImportedMarkers imported;
  int number = 0;
  bool commented = false;  // the last event has its marker comment
  for (const std::string_view raw : splitLines(text)) {
    ++number;
    const std::string_view line = trimBlanks(raw);
    if (line.rfind("FCM:", 0) == 0) checkFrameCode(line, options, number);
    const bool markerComment = line.find("|M:") != std::string_view::npos;
    if (!markerComment && beginsLikeEvent(line)) {
      const auto fields = words(line);
      if (isEventLine(fields)) {
        imported.markers.push_back(eventMarker(fields, options, number));
        commented = false;
        continue;
      }
      if (imported.markers.empty())
        throw InputError(number,
                         "an event line is NUMBER REEL TRACK C SRC-IN SRC-OUT REC-IN REC-OUT");
    }
    if (markerComment && !imported.markers.empty() && !commented) {
      readComment(line, imported.markers.back());
      commented = true;
    }
  }
  return imported;
}

}  // namespace interchange
