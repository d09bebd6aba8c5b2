#include "saved_block_reader.h"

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

// The line as the module gets it, a C text, without its leading blanks.
std::string_view lineText(const std::string &line) {
  return withoutLeadingBlanks(line.c_str());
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

struct Reader {
  SavedMarkers &markers;
  int depth = 1;

  void storeLine(std::string_view line, int number) {
    if (beginsWith(line, "Group", 5)) {
      markers.groups.push_back({});
      markers.groups.back().line = number;
      depth = 2;
    } else if (beginsWith(line, "CurrentGroup", 5)) {
      const std::string_view value = valueOf(line);
      if (value.empty()) return;
      const int32_t index = readInteger(value);
      const bool valid = index >= 0 && static_cast<std::size_t>(index) < markers.groups.size();
      markers.currentGroup = valid ? index : 0;
    }
  }

  void groupLine(std::string_view line, int number) {
    Group &group = markers.groups.back();
    if (beginsWith(line, "Name", 4)) {
      group.name = valueOf(line);
    } else if (beginsWith(line, "Marker", 4)) {
      group.markers.push_back({});
      group.markers.back().enabled = false;
      group.markers.back().line = number;
      depth = 3;
    }
  }

  void markerLine(std::string_view line) {
    Marker &marker = markers.groups.back().markers.back();
    if (beginsWith(line, "Name", 4)) {
      marker.name = valueOf(line);
    } else if (beginsWith(line, "Time", 4)) {
      if (const std::string_view value = valueOf(line); !value.empty())
        marker.time = readNumber(value);
    } else if (beginsWith(line, "Enabled", 7)) {
      marker.enabled = true;
    } else if (beginsWith(line, "Key", 3)) {
      if (const std::string_view value = valueOf(line); !value.empty())
        marker.key = readInteger(value);
    } else {
      detailLine(marker, line);
    }
  }

  // An unknown colour, or a length that is not a finite number above 0,
  // is none.
  static void detailLine(Marker &marker, std::string_view line) {
    const std::string_view value = valueOf(line);
    if (beginsWith(line, "Colour", 6)) {
      marker.colour = colourNamed(value);
    } else if (beginsWith(line, "Length", 6)) {
      const double length = value.empty() ? 0 : readNumber(value);
      marker.length = std::isfinite(length) && length > 0 ? length : 0;
    } else if (beginsWith(line, "Note", 4)) {
      marker.note = value;
    }
  }

  void line(std::string_view line, int number) {
    if (!line.empty() && line.front() == '}')
      --depth;
    else if (depth == 1)
      storeLine(line, number);
    else if (depth == 2)
      groupLine(line, number);
    else
      markerLine(line);
  }
};

}  // namespace

BlockReading readSavedBlock(const std::vector<std::string> &lines, int firstLine,
                            SavedMarkers &markers) {
  markers = {};
  if (lines.empty()) return BlockReading::read;
  const std::string_view header = lineText(lines[0]);
  if (!beginsWith(header, "TallyMarker", 11)) return BlockReading::unrecognized;
  const std::string_view version = valueOf(header);
  if (version.empty()) return BlockReading::versionMissing;
  if (readInteger(version) != 1) return BlockReading::unsupportedVersion;
  Reader reader{markers};
  for (std::size_t index = 1; index < lines.size() && reader.depth > 0; ++index)
    reader.line(lineText(lines[index]), firstLine + static_cast<int>(index));
  return BlockReading::read;
}

}  // namespace tallysaved
