#include <strings.h>

#include <cstdint>
#include <string_view>

#include "number_text.h"
#include "block_text.h"

namespace interchange {

namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

bool startsWith(std::string_view text, const char *keyword, std::size_t letters) {
  return text.size() >= letters && strncasecmp(text.data(), keyword, letters) == 0;
}

// The rest of the line after its first word and the blanks that follow.
std::string_view valueOf(std::string_view text) {
  const auto end = text.find_first_of(blanks);
  if (end == std::string_view::npos) return {};
  return withoutLeadingBlanks(text.substr(end));
}

// Leading sign and digits, as the module reads its integers.
int leadingInteger(std::string_view text) {
  // 64 bits on every system (long has 32 on Windows), so the bound fits.
  std::int64_t value = 0;
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) at = 1;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && value < std::int64_t{1} << 31;
       ++at)
    value = value * 10 + (text[at] - '0');
  return static_cast<int>(negative ? -value : value);
}

// The leading number of the value; the module's writer never leaves more.
double leadingNumber(std::string_view text) {
  const auto end = text.find_first_of(blanks);
  return tallyhost::parseNumber(text.substr(0, end)).value_or(0.0);
}

struct Reader {
  MarkerSet &set;
  int depth = 1;

  void markerLine(std::string_view line) {
    Marker &marker = set.groups.back().markers.back();
    if (startsWith(line, "Name", 4))
      marker.name = valueOf(line);
    else if (startsWith(line, "Time", 4))
      marker.time = leadingNumber(valueOf(line));
    else if (startsWith(line, "Enabled", 7))
      marker.enabled = true;
    else if (startsWith(line, "Key", 3))
      marker.key = leadingInteger(valueOf(line));
  }

  void line(std::string_view text, int number) {
    if (depth == 1 && startsWith(text, "Group", 5)) {
      set.groups.push_back({});
      set.groups.back().line = number;
      depth = 2;
    } else if (depth == 1 && startsWith(text, "CurrentGroup", 5)) {
      const int index = leadingInteger(valueOf(text));
      set.currentGroup = index < 0 || index >= static_cast<int>(set.groups.size()) ? 0 : index;
    } else if (depth == 2 && startsWith(text, "Name", 4)) {
      set.groups.back().name = valueOf(text);
    } else if (depth == 2 && startsWith(text, "Marker", 4)) {
      // Only an Enabled line enables a marker the module reads; the module
      // writes that line for every enabled one.
      set.groups.back().markers.push_back({});
      set.groups.back().markers.back().enabled = false;
      set.groups.back().markers.back().line = number;
      depth = 3;
    } else if (depth == 3) {
      markerLine(text);
    }
  }
};

}  // namespace

bool readBlock(const std::vector<std::string> &lines, int firstLine, MarkerSet &set,
               std::string &reason) {
  set = {};
  if (lines.empty() || !startsWith(withoutLeadingBlanks(lines[0]), "TallyMarker", 11)) {
    reason = "the block does not begin with TallyMarker";
    return false;
  }
  if (leadingInteger(valueOf(withoutLeadingBlanks(lines[0]))) != 1) {
    reason = "the block is not of version 1";
    return false;
  }
  Reader reader{set};
  for (std::size_t index = 1; index < lines.size() && reader.depth > 0; ++index) {
    const std::string_view text = withoutLeadingBlanks(lines[index]);
    if (!text.empty() && text[0] == '}')
      --reader.depth;
    else
      reader.line(text, firstLine + static_cast<int>(index));
  }
  return true;
}

}  // namespace interchange
