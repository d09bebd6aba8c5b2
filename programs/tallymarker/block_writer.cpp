#include "number_text.h"
#include "block_text.h"

namespace interchange {

namespace {

void writeMarker(const Marker &marker, std::string &text) {
  text += "    Marker {\n";
  if (!marker.name.empty()) text.append("      Name ").append(marker.name) += '\n';
  if (marker.key != 0) text.append("      Key ").append(std::to_string(marker.key)) += '\n';
  char time[tallyhost::numberTextSize];
  text.append("      Time ").append(time, tallyhost::writeNumber(marker.time, time)) += '\n';
  if (marker.enabled) text += "      Enabled\n";
  text += "    }\n";
}

// No more than the block's bytes, reserved at once so that the text never
// grows by copying itself; the pages of what goes unused are never touched.
std::size_t mostBytes(const MarkerSet &set) {
  constexpr std::size_t markerLines = 94;  // all but the name: a Key and a 24-byte time
  std::size_t size = 64;
  for (const Group &group : set.groups) {
    size += 32 + group.name.size();
    for (const Marker &marker : group.markers) size += markerLines + marker.name.size();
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
