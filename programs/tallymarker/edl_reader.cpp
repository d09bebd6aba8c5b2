// An edit decision list (CMX 3600) whose events carry markers.  Each event
// line "NNN REEL TRACK C SRC-IN SRC-OUT REC-IN REC-OUT" is a marker at its
// record-in timecode, counted from the start timecode.  The comment line a
// marker list writes under it, "NOTE |C:COLOUR |M:NAME |D:DURATION", gives
// the marker's name, colour, length in frames and note.  A line holding
// "|M:", or one after an event that begins like an event line but is none,
// is that event's comment.  A locator line "* LOC: TIMECODE COLOUR NAME"
// after an event is a marker in the event's source time; in a list with
// locators only they and the events with a marker comment are markers.
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "marker_colours.h"
#include "number_text.h"
#include "quoted_value.h"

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
  marker.setNote(std::string(trimBlanks(comment.substr(0, nextField(comment, 0)))));
  marker.setColour(colourOfResolveName(trimBlanks(field(comment, 'C'))));
  const auto frames = tallyhost::parseWholeNumber(trimBlanks(field(comment, 'D')));
  if (frames && *frames > 1) marker.setLength(static_cast<double>(*frames));
}

void checkFrameCode(std::string_view line, const ReaderOptions &options, int number) {
  const bool drop = line.find("NON") == std::string_view::npos;
  if (drop && !options.timecode.dropFrame)
    throw InputError(number, "the list is in drop-frame timecode: import it with --drop-frame");
  if (!drop && options.timecode.dropFrame)
    throw InputError(number, "the list is in non-drop-frame timecode: import it without --drop-frame");
}

struct Event {
  ImportedMarker marker;
  long sourceIn = 0;
  long recordIn = 0;  // from the start timecode
  bool commented = false;
};

long timecodeAt(std::string_view text, const ReaderOptions &options, int number) {
  const auto frame = readTimecode(text, options.timecode);
  if (!frame)
    throw InputError(number, quotedValue(text) + " is not a timecode at " +
                                 std::to_string(options.timecode.framesPerSecond) + " fps");
  return *frame;
}

// What a user can do about a time before the start timecode.
std::string beforeStart(long frame, const ReaderOptions &options) {
  const std::string at = formatTimecode(frame, options.timecode);
  return " " + formatTimecode(options.startFrame, options.timecode) + " (it is at " + at +
         "): import with --start-timecode " + at + " or earlier";
}

Event eventOf(const std::vector<std::string_view> &fields, const ReaderOptions &options,
              int number) {
  const long recordIn = timecodeAt(fields[fields.size() - 2], options, number);
  if (recordIn < options.startFrame)
    throw InputError(number,
                     "the event is before the start timecode" + beforeStart(recordIn, options));
  Event event;
  event.recordIn = recordIn - options.startFrame;
  event.sourceIn = timecodeAt(fields[fields.size() - 4], options, number);
  event.marker = markerAtFrame(static_cast<double>(event.recordIn), "", number);
  return event;
}

// "* LOC: TIMECODE COLOUR NAME": the name runs to the line's end.
ImportedMarker locatorOf(std::string_view line, const Event *event, const ReaderOptions &options,
                         int number) {
  if (event == nullptr) throw InputError(number, "a locator before any event");
  line.remove_prefix(line.find("LOC:") + 4);
  const auto fields = words(line);
  if (fields.empty()) throw InputError(number, "a locator is * LOC: TIMECODE COLOUR NAME");
  const long frame = event->recordIn + timecodeAt(fields[0], options, number) - event->sourceIn;
  if (frame < 0)
    throw InputError(number, "the locator is before the start timecode" +
                                 beforeStart(frame + options.startFrame, options));
  std::string_view name;
  if (fields.size() > 1) {
    name = line.substr(fields[1].data() + fields[1].size() - line.data());
    name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
  }
  ImportedMarker marker =
      markerAtFrame(static_cast<double>(frame), blockName(std::string(name)), number);
  if (fields.size() > 1) marker.setColour(colourOfWord(fields[1]));
  return marker;
}

bool isLocator(std::string_view line) {
  return line.rfind('*', 0) == 0 && trimBlanks(line.substr(1)).rfind("LOC:", 0) == 0;
}

}  // namespace

ImportedMarkers readEdl(std::string_view text, const ReaderOptions &options) {
  std::vector<Event> events;
  std::vector<ImportedMarker> locators;
  int number = 0;
  for (const std::string_view raw : splitLines(text)) {
    ++number;
    const std::string_view line = trimBlanks(raw);
    if (line.rfind("FCM:", 0) == 0) checkFrameCode(line, options, number);
    if (isLocator(line)) {
      const std::string_view whole = raw.substr(raw.find('*'));  // a name's end blanks are its own
      locators.push_back(
          locatorOf(whole, events.empty() ? nullptr : &events.back(), options, number));
      continue;
    }
    const bool markerComment = line.find("|M:") != std::string_view::npos;
    if (!markerComment && beginsLikeEvent(line)) {
      const auto fields = words(line);
      if (isEventLine(fields)) {
        events.push_back(eventOf(fields, options, number));
        continue;
      }
      if (events.empty())
        throw InputError(number,
                         "an event line is NUMBER REEL TRACK C SRC-IN SRC-OUT REC-IN REC-OUT");
    }
    if (markerComment && !events.empty() && !events.back().commented) {
      readComment(line, events.back().marker);
      events.back().commented = true;
    }
  }
  ImportedMarkers imported;
  for (Event &event : events)
    if (event.commented || locators.empty()) imported.markers.push_back(std::move(event.marker));
  for (ImportedMarker &locator : locators) imported.markers.push_back(std::move(locator));
  return imported;
}

}  // namespace interchange
