#include "saved_block_reader.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "saved_block_values.h"
#include "saved_colours.h"

namespace tallysaved {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

// The line as the module gets it, a C text (up to a zero byte).
std::string_view asCText(std::string_view line) {
  return line.substr(0, line.find('\0'));
}

// The rest of the line after its first word and the blanks after that,
// inner and trailing blanks kept; empty when nothing follows.
std::string_view valueOf(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && !isBlank(line[at])) ++at;
  return withoutLeadingBlanks(line.substr(at));
}

// Keywords are ASCII: only A to Z and a to z fold.
char folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the line begins with the keyword's first `compared` letters, in
// any case.
bool beginsWith(std::string_view line, std::string_view keyword, std::size_t compared) {
  if (line.size() < compared) return false;
  for (std::size_t at = 0; at < compared; ++at)
    if (folded(line[at]) != folded(keyword[at])) return false;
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

struct Reader {
  SavedMarkers &markers;
  int depth = 1;
  int unknownRecords = 0;
  bool notFinite = false;

  // Each returns whether the line was one it knows.
  bool storeLine(std::string_view line, int number) {
    if (beginsWith(line, "Group", 5)) {
      markers.groups.push_back({});
      markers.groups.back().line = number;
      depth = 2;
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
      group.markers.push_back({});
      group.markers.back().enabled = false;
      group.markers.back().line = number;
      depth = 3;
    } else {
      return false;
    }
    return true;
  }

  bool markerLine(std::string_view line) {
    Marker &marker = markers.groups.back().markers.back();
    if (beginsWith(line, "Name", 4)) {
      marker.name = valueOf(line);
    } else if (beginsWith(line, "Time", 4)) {
      if (const std::string_view value = valueOf(line); !value.empty())
        marker.time = readNumber(value);
      if (!std::isfinite(marker.time)) notFinite = true;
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
    if (unknownRecords > 0) {
      unknownRecords += closes ? -1 : endsInRecordStart(line) ? 1 : 0;
      return;
    }
    if (closes) {
      --depth;
      return;
    }
    const bool known = depth == 1   ? storeLine(line, number)
                       : depth == 2 ? groupLine(line, number)
                                    : markerLine(line);
    if (!known && opensRecord(line)) {
      ++unknownRecords;
      if (markers.firstRecordLine == 0) markers.firstRecordLine = number;
    }
  }
};

// Reads the lines `next` hands out one by one as the module gets them
// (C texts), false after the last.
template <typename NextLine>
BlockReading readLines(NextLine next, int firstLine, SavedMarkers &markers) {
  markers = {};
  std::string_view line;
  if (!next(line)) return BlockReading::read;
  const std::string_view header = withoutLeadingBlanks(line);
  if (!beginsWith(header, "TallyMarker", 11)) return BlockReading::unrecognized;
  const std::string_view version = valueOf(header);
  if (version.empty()) return BlockReading::versionMissing;
  if (readInteger(version) != 1) return BlockReading::unsupportedVersion;
  Reader reader{markers};
  std::size_t index = 1;
  for (; reader.depth > 0 && !reader.notFinite && next(line); ++index)
    reader.line(withoutLeadingBlanks(line), firstLine + static_cast<int>(index));
  markers.linesRead = index;
  if (reader.notFinite) {
    markers = {};
    return BlockReading::timeNotFinite;
  }
  return BlockReading::read;
}

}  // namespace

BlockReading readSavedBlock(const std::vector<std::string> &lines, int firstLine,
                            SavedMarkers &markers) {
  std::size_t index = 0;
  const auto next = [&](std::string_view &line) {
    if (index == lines.size()) return false;
    line = asCText(lines[index++]);
    return true;
  };
  return readLines(next, firstLine, markers);
}

BlockReading readSavedBlockText(std::string_view text, int firstLine, SavedMarkers &markers) {
  // A text without a zero byte (as a save writes) spares looking for one in each line.
  const bool zeroBytes = text.find('\0') != std::string_view::npos;
  std::size_t at = 0;
  const auto next = [&](std::string_view &line) {
    if (at >= text.size()) return false;
    const std::size_t end = std::min(text.find('\n', at), text.size());
    line = text.substr(at, end - at);
    if (zeroBytes) line = asCText(line);
    at = end + 1;
    return true;
  };
  return readLines(next, firstLine, markers);
}

}  // namespace tallysaved
