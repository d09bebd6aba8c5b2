#include "block_text.h"
#include "number_text.h"
#include "saved_colours.h"

namespace interchange {

namespace {

// A number's line: the keyword, the shortest text that reads back.
void writeNumberLine(std::string &text, std::string_view keyword, double value) {
  char number[tallyhost::numberTextSize];
  text.append(keyword).append(number, tallyhost::writeNumber(value, number)) += '\n';
}

void writeMarker(const Marker &marker, std::string &text) {
  text += "    Marker {\n";
  if (!marker.name.empty()) text.append("      Name ").append(marker.name) += '\n';
  if (marker.key != 0) text.append("      Key ").append(std::to_string(marker.key)) += '\n';
  writeNumberLine(text, "      Time ", marker.time);
  if (marker.enabled) text += "      Enabled\n";
  if (marker.colour != 0)
    text.append("      Colour ").append(tallysaved::colourName(marker.colour)) += '\n';
  if (marker.length != 0) writeNumberLine(text, "      Length ", marker.length);
  if (!marker.note.empty()) text.append("      Note ").append(marker.note) += '\n';
  text += "    }\n";
}

// No fewer than the block's bytes, reserved at once so that the text never
// grows by copying itself; the pages of what goes unused are never touched.
std::size_t mostBytes(const MarkerSet &set) {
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

}  // namespace

std::string writeBlock(const MarkerSet &set) {
  std::string text;
  text.reserve(mostBytes(set));
  text += "TallyMarker 1 {\n";
  for (const Group &group : set.groups) {
    text += "  Group {\n";
    if (!group.name.empty()) text.append("    Name ").append(group.name) += '\n';
    for (const Marker &marker : group.markers) writeMarker(marker, text);
    text += "  }\n";
  }
  text.append("  CurrentGroup ").append(std::to_string(set.currentGroup)) += "\n}\n";
  return text;
}

}  // namespace interchange
