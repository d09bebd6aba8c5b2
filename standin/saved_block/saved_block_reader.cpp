#include "saved_block_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "saved_block_values.h"
#include "saved_colours.h"

namespace tallysaved {

namespace {

// Most characters are above the blank, which one comparison tells.
bool isBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t' || c == '\n' || c == '\r');
}

// The module indents its lines by two blanks a level: those are passed two
// at a time first.
std::string_view withoutLeadingBlanks(std::string_view text) {
  std::size_t at = 0;
  while (text.size() - at >= 2 && std::memcmp(text.data() + at, "  ", 2) == 0) at += 2;
  while (at < text.size() && isBlank(text[at])) ++at;
  return text.substr(at);
}

// The line as the module gets it, a C text (up to a zero byte).
std::string_view asCText(std::string_view line) {
  return line.substr(0, line.find('\0'));
}

// The rest of the line after its first word and the blanks after that,
// inner and trailing blanks kept; empty when nothing follows.  The word's
// first `letters` characters are known not to be blanks.
std::string_view valueOf(std::string_view line, std::size_t letters = 0) {
  std::size_t at = letters;
  while (at < line.size() && !isBlank(line[at])) ++at;
  return withoutLeadingBlanks(line.substr(at));
}

// Keywords are ASCII letters, whose two cases differ in one bit: only the
// letter itself, in either case, matches it.
bool sameLetter(char c, char letter) {
  return (c | 0x20) == (letter | 0x20);
}

// Whether the line begins with the keyword's first `compared` letters, in
// any case.
bool beginsWith(std::string_view line, std::string_view keyword, std::size_t compared) {
  if (line.size() < compared) return false;
  // Up to eight letters at once: a blank's code is the bit that tells the
  // two cases apart, set in each of the letters compared.
  if (compared <= 8) {
    std::uint64_t word = 0, letters = 0, cases = 0;
    std::memcpy(&word, line.data(), compared);
    std::memcpy(&letters, keyword.data(), compared);
    std::memcpy(&cases, "        ", compared);
    return (word | cases) == (letters | cases);
  }
  for (std::size_t at = 0; at < compared; ++at)
    if (!sameLetter(line[at], keyword[at])) return false;
  return true;
}

bool isBlockKeyword(std::string_view line) {
  return beginsWith(line, "Group", 5) || beginsWith(line, "CurrentGroup", 5) ||
         beginsWith(line, "Name", 4) || beginsWith(line, "Marker", 4) ||
         beginsWith(line, "Time", 4) || beginsWith(line, "Enabled", 7) ||
         beginsWith(line, "Key", 3) || beginsWith(line, "Colour", 6) ||
         beginsWith(line, "Length", 6) || beginsWith(line, "Note", 4);
}

// A word (and perhaps more) followed by "{" as the line's last character.
bool endsInRecordStart(std::string_view line) {
  const std::size_t last = line.find_last_not_of(" \t\n\r");
  return last != std::string_view::npos && last > 0 && line[last] == '{';
}

// Such a line of a word the block does not use opens a record; inside one,
// every such line does.
bool opensRecord(std::string_view line) {
  return endsInRecordStart(line) && !isBlockKeyword(line);
}

// Groups up to this many markers grow as vectors do.
constexpr std::size_t smallGroup = 4096;

// Room taken for markers a closed group does not hold (a guess too large)
// is let go.
void fitRoom(std::vector<Marker> &group) {
  if (group.capacity() > std::max(4 * group.size(), smallGroup)) group.shrink_to_fit();
}

// The reading of the lines after the header, on the line reader's state.
struct Reader {
  SavedMarkers &markers;
  SavedBlockLineReader::State &state;

  // Each returns whether the line was one it knows.
  bool storeLine(std::string_view line, int number) {
    if (beginsWith(line, "Group", 5)) {
      if (!markers.groups.empty()) state.markersBefore += markers.groups.back().markers.size();
      markers.groups.push_back({});
      markers.groups.back().line = number;
      state.depth = 2;
    } else if (beginsWith(line, "CurrentGroup", 5)) {
      const std::string_view value = valueOf(line);
      if (value.empty()) return true;
      const int32_t index = readInteger(value);
      const bool valid = index >= 0 && static_cast<std::size_t>(index) < markers.groups.size();
      markers.currentGroup = valid ? index : 0;
    } else {
      return false;
    }
    return true;
  }

  bool groupLine(std::string_view line, int number) {
    Group &group = markers.groups.back();
    if (beginsWith(line, "Name", 4)) {
      group.name = valueOf(line);
    } else if (beginsWith(line, "Marker", 4)) {
      makeRoom(group.markers);
      Marker &marker = group.markers.emplace_back();
      marker.enabled = false;
      marker.line = number;
      state.depth = 3;
    } else {
      return false;
    }
    return true;
  }

  // Each step of a group's growth copies it into fresh memory, which costs
  // as much as the copy: a group that turns out large takes room for all
  // the markers still expected at once, and one that outgrows that grows
  // fourfold, up to the markers expected, rather than twofold.
  void makeRoom(std::vector<Marker> &group) const {
    const std::size_t size = group.size();
    if (size < smallGroup || size != group.capacity()) return;
    const std::size_t expected =
        state.expectedMarkers - std::min(state.expectedMarkers, state.markersBefore);
    const std::size_t room = size == smallGroup ? expected : std::min(4 * size, expected);
    group.reserve(std::max(2 * size, room));
  }

  bool markerLine(std::string_view line) {
    Marker &marker = markers.groups.back().markers.back();
    if (beginsWith(line, "Name", 4)) {
      marker.name = valueOf(line, 4);
    } else if (beginsWith(line, "Time", 4)) {
      if (const std::string_view value = valueOf(line, 4); !value.empty())
        marker.time = readNumber(value);
      if (!std::isfinite(marker.time)) state.notFinite = true;
    } else if (beginsWith(line, "Enabled", 7)) {
      marker.enabled = true;
    } else if (beginsWith(line, "Key", 3)) {
      if (const std::string_view value = valueOf(line); !value.empty())
        marker.key = readInteger(value);
    } else {
      return detailLine(marker, line);
    }
    return true;
  }

  // An unknown colour, or a length that is not a finite number above 0,
  // is none.  Whether the line was one of the details.
  static bool detailLine(Marker &marker, std::string_view line) {
    const std::string_view value = valueOf(line);
    if (beginsWith(line, "Colour", 6)) {
      marker.colour = colourNamed(value);
    } else if (beginsWith(line, "Length", 6)) {
      const double length = value.empty() ? 0 : readNumber(value);
      marker.length = std::isfinite(length) && length > 0 ? length : 0;
    } else if (beginsWith(line, "Note", 4)) {
      marker.note = value;
    } else {
      return false;
    }
    return true;
  }

  void line(std::string_view line, int number) {
    const bool closes = !line.empty() && line.front() == '}';
    if (state.unknownRecords > 0) {
      state.unknownRecords += closes ? -1 : endsInRecordStart(line) ? 1 : 0;
      return;
    }
    if (closes) {
      if (state.depth == 2) fitRoom(markers.groups.back().markers);
      --state.depth;
      return;
    }
    const bool known = state.depth == 1   ? storeLine(line, number)
                       : state.depth == 2 ? groupLine(line, number)
                                          : markerLine(line);
    if (!known && opensRecord(line)) {
      ++state.unknownRecords;
      if (markers.firstRecordLine == 0) markers.firstRecordLine = number;
    }
  }
};

}  // namespace

SavedBlockLineReader::SavedBlockLineReader(int firstLine, SavedMarkers &markers,
                                           std::size_t expectedMarkers)
    : markers_(markers), firstLine_(firstLine) {
  state_.expectedMarkers = expectedMarkers;
  markers_ = {};
}

bool SavedBlockLineReader::line(std::string_view text) {
  if (done_) return false;
  if (index_++ == 0) {
    reading_ = header(withoutLeadingBlanks(text));
    done_ = reading_ != BlockReading::read;
    return !done_;
  }
  Reader reader{markers_, state_};
  reader.line(withoutLeadingBlanks(text), firstLine_ + static_cast<int>(index_ - 1));
  done_ = state_.depth == 0 || state_.notFinite;
  return !done_;
}

BlockReading SavedBlockLineReader::finish() {
  if (index_ == 0 || reading_ != BlockReading::read) return reading_;
  markers_.linesRead = index_;
  if (!markers_.groups.empty()) fitRoom(markers_.groups.back().markers);
  if (!state_.notFinite) return BlockReading::read;
  markers_ = {};
  return BlockReading::timeNotFinite;
}

BlockReading SavedBlockLineReader::header(std::string_view line) {
  if (!beginsWith(line, "TallyMarker", 11)) return BlockReading::unrecognized;
  const std::string_view version = valueOf(line);
  if (version.empty()) return BlockReading::versionMissing;
  if (readInteger(version) != 1) return BlockReading::unsupportedVersion;
  return BlockReading::read;
}

BlockReading readSavedBlock(const std::vector<std::string> &lines, int firstLine,
                            SavedMarkers &markers) {
  SavedBlockLineReader reader(firstLine, markers);
  for (const std::string &line : lines)
    if (!reader.line(asCText(line))) break;
  return reader.finish();
}

BlockReading readSavedBlockText(std::string_view text, int firstLine, SavedMarkers &markers) {
  // A text without a zero byte (as a save writes) spares looking for one in each line.
  const bool zeroBytes = text.find('\0') != std::string_view::npos;
  SavedBlockLineReader reader(firstLine, markers);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    if (!reader.line(zeroBytes ? asCText(line) : line)) break;
    at = end + 1;
  }
  return reader.finish();
}

}  // namespace tallysaved
