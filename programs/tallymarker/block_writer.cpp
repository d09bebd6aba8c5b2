#include "block_text.h"
#include "number_text.h"
#include "saved_colours.h"

namespace interchange {

namespace {

void writeMarker(const Marker &marker, std::vector<std::string> &lines) {
  lines.emplace_back("    Marker {");
  if (!marker.name.empty()) lines.push_back("      Name " + marker.name);
  if (marker.key != 0) lines.push_back("      Key " + std::to_string(marker.key));
  lines.push_back("      Time " + tallyhost::formatNumber(marker.time));
  if (marker.enabled) lines.emplace_back("      Enabled");
  if (marker.colour != 0)
    lines.push_back("      Colour " + std::string(tallysaved::colourName(marker.colour)));
  if (marker.length != 0) lines.push_back("      Length " + tallyhost::formatNumber(marker.length));
  if (!marker.note.empty()) lines.push_back("      Note " + marker.note);
  lines.emplace_back("    }");
}

}  // namespace

std::vector<std::string> writeBlock(const MarkerSet &set) {
  std::vector<std::string> lines;
  lines.emplace_back("TallyMarker 1 {");
  for (const Group &group : set.groups) {
    lines.emplace_back("  Group {");
    if (!group.name.empty()) lines.push_back("    Name " + group.name);
    for (const Marker &marker : group.markers) writeMarker(marker, lines);
    lines.emplace_back("  }");
  }
  lines.push_back("  CurrentGroup " + std::to_string(set.currentGroup));
  lines.emplace_back("}");
  return lines;
}

}  // namespace interchange
