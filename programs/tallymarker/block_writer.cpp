#include <charconv>
#include <limits>

#include "block_text.h"
#include "number_text.h"
#include "saved_colours.h"

namespace interchange {

namespace {

// The block's lines written out one by one, each added to the digest; a
// line of a keyword and a value is made in one reused text.
class BlockLines {
 public:
  BlockLines(tallyhost::BlockLines &out, BlockDigest &digest) : out_(out), digest_(digest) {}

  void line(std::string_view text) {
    digest_.addLine(text);
    out_.line(text);
  }
  // A value holding line breaks is written as the lines it makes.
  void line(std::string_view keyword, std::string_view value) {
    made_.assign(keyword).append(value);
    std::string_view text = made_;
    std::size_t at = 0;
    while ((at = text.find('\n')) != std::string_view::npos) {
      line(text.substr(0, at));
      text.remove_prefix(at + 1);
    }
    line(text);
  }
  // A number's line: the keyword, the shortest text that reads back.
  void number(std::string_view keyword, double value) {
    char number[tallyhost::numberTextSize];
    const int size = tallyhost::writeNumber(value, number);
    made_.assign(keyword).append(number, static_cast<std::size_t>(size));
    line(made_);
  }
  void whole(std::string_view keyword, int value) {
    char number[std::numeric_limits<int>::digits10 + 2];
    const char *end = std::to_chars(number, number + sizeof number, value).ptr;
    made_.assign(keyword).append(number, static_cast<std::size_t>(end - number));
    line(made_);
  }

 private:
  tallyhost::BlockLines &out_;
  BlockDigest &digest_;
  std::string made_;
};

void writeMarker(const Marker &marker, BlockLines &lines) {
  lines.line("    Marker {");
  if (!marker.name.empty()) lines.line("      Name ", marker.name);
  if (marker.key != 0) lines.whole("      Key ", marker.key);
  lines.number("      Time ", marker.time);
  if (marker.enabled) lines.line("      Enabled");
  if (marker.colour != 0) lines.line("      Colour ", tallysaved::colourName(marker.colour));
  if (marker.length != 0) lines.number("      Length ", marker.length);
  if (!marker.note.empty()) lines.line("      Note ", marker.note);
  lines.line("    }");
}

}  // namespace

std::size_t blockBytesAtMost(const MarkerSet &set) {
  constexpr std::size_t markerLines = 94;  // all but the details: a Key and a 24-byte time
  constexpr std::size_t detailLines = 80;  // a colour's and a length's
  std::size_t size = 64;
  for (const Group &group : set.groups) {
    size += 32 + group.name.size();
    for (const Marker &marker : group.markers) {
      size += markerLines + marker.name.size() + marker.note.size() + 12;
      if (marker.colour != 0 || marker.length != 0) size += detailLines;
    }
  }
  return size;
}

void writeBlock(const MarkerSet &set, tallyhost::BlockLines &out, BlockDigest &digest) {
  BlockLines lines(out, digest);
  lines.line("TallyMarker 1 {");
  for (const Group &group : set.groups) {
    lines.line("  Group {");
    if (!group.name.empty()) lines.line("    Name ", group.name);
    for (const Marker &marker : group.markers) writeMarker(marker, lines);
    lines.line("  }");
  }
  lines.whole("  CurrentGroup ", set.currentGroup);
  lines.line("}");
}

}  // namespace interchange
