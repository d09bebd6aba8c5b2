#include "block_text.h"
#include "number_text.h"
#include "saved_colours.h"

namespace interchange {

namespace {

// The block's lines handed out one by one, each made in one reused text.
class BlockLines {
 public:
  explicit BlockLines(const BlockLineSink &sink) : sink_(sink) {}

  void line(std::string_view text) { sink_(text); }
  // A value holding line breaks is handed out as the lines it makes.
  void line(std::string_view keyword, std::string_view value) {
    made_.assign(keyword).append(value);
    std::string_view text = made_;
    std::size_t at = 0;
    while ((at = text.find('\n')) != std::string_view::npos) {
      sink_(text.substr(0, at));
      text.remove_prefix(at + 1);
    }
    sink_(text);
  }
  // A number's line: the keyword, the shortest text that reads back.
  void number(std::string_view keyword, double value) {
    char number[tallyhost::numberTextSize];
    line(keyword, {number, static_cast<std::size_t>(tallyhost::writeNumber(value, number))});
  }

 private:
  const BlockLineSink &sink_;
  std::string made_;
};

void writeMarker(const Marker &marker, BlockLines &lines) {
  lines.line("    Marker {");
  if (!marker.name.empty()) lines.line("      Name ", marker.name);
  if (marker.key != 0) lines.line("      Key ", std::to_string(marker.key));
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

void writeBlock(const MarkerSet &set, const BlockLineSink &sink) {
  BlockLines lines(sink);
  lines.line("TallyMarker 1 {");
  for (const Group &group : set.groups) {
    lines.line("  Group {");
    if (!group.name.empty()) lines.line("    Name ", group.name);
    for (const Marker &marker : group.markers) writeMarker(marker, lines);
    lines.line("  }");
  }
  lines.line("  CurrentGroup ", std::to_string(set.currentGroup));
  lines.line("}");
}

}  // namespace interchange
