// tallymarker list: every group (the current one marked) and its markers.
// The colour and length columns are shown when a listed marker has either.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

#include "command_support.h"
#include "saved_colours.h"

namespace interchange {

namespace {

// Frame, seconds, timecode, key, enabled, colour, length, name.
using Row = std::array<std::string, 8>;
// One width fewer than a row has cells: the name comes last and is not padded.
constexpr std::array<std::size_t, 7> leastWidths = {10, 12, 13, 5, 9, 10, 12};
constexpr std::size_t colourColumn = 5, lengthColumn = 6;

// The frame in the shortest text that reads back to the same moment: at
// most as many digits as a double always holds, more only where needed.
std::string frameText(double seconds, double framesPerSecond) {
  const double frame = frameOf(seconds, framesPerSecond);
  // Tries 15 digits, then 16. A frame worked out as 10.000000000000002 is shown as 10 if 10
  // divided by the rate is still the same moment as the marker's time. If neither text passes,
  // shortestText writes the frame.
  for (int digits = 15; digits < 17; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, frame);
    const auto back = readDecimal(text);
    if (back && sameMoment(*back / framesPerSecond, seconds)) return text;
  }
  return shortestText(frame);
}

struct Table {
  Options::Times times;
  double framesPerSecond;
  std::optional<TimecodeRate> rate;
  bool details = false;

  bool shows(std::size_t column) const {
    const Options::Times timeColumns[] = {Options::Times::Frames, Options::Times::Seconds,
                                          Options::Times::Timecode};
    if (column == colourColumn || column == lengthColumn) return details;
    // The test for column 3 and up has to come before the lookup, as timeColumns has entries for
    // the first three columns only.
    return column >= 3 || times == Options::Times::All || times == timeColumns[column];
  }

  std::string timecodeOf(double seconds) const {
    // A marker between two frames shows the timecode of the nearest one. At -0.4 it rounds to -0,
    // which is not below 0, and so shows frame 0.
    const double frame = std::round(frameOf(seconds, framesPerSecond));
    // The limits are tested before the cast to long, which has no defined result for NaN or
    // infinity.
    if (!rate || !std::isfinite(frame) || frame < 0 || frame > 1e12) return "-";
    return formatTimecode(static_cast<long>(frame), *rate);
  }

  Row rowOf(const Marker &marker) const {
    // The order of the cells must match the headings in print, the column numbers tested in shows,
    // and leastWidths.
    return {frameText(marker.time, framesPerSecond),
            shortestText(marker.time),
            timecodeOf(marker.time),
            marker.key ? std::to_string(marker.key) : "-",
            marker.enabled ? "yes" : "no",
            marker.colour != 0 ? std::string(tallysaved::colourName(marker.colour)) : "-",
            marker.length != 0 ? shortestText(marker.length) : "-",
            marker.name};
  }

  // Each column as wide as its longest text and two blanks, at least its own width.
  static std::array<std::size_t, 7> widthsOf(const std::vector<Row> &rows) {
    std::array<std::size_t, 7> widths = leastWidths;
    for (const Row &row : rows)
      for (std::size_t column = 0; column < widths.size(); ++column)
        widths[column] = std::max(widths[column], row[column].size() + 2);
    return widths;
  }

  std::string line(const Row &row, const std::array<std::size_t, 7> &widths) const {
    std::string text = "    ";
    for (std::size_t column = 0; column < widths.size(); ++column) {
      if (!shows(column)) continue;
      std::string cell = row[column];
      // Only ever pads: the widths were taken from the same rows, so no cell is longer than its
      // column.
      cell.resize(widths[column], ' ');
      text += cell;
    }
    return text + row[7];
  }

  void print(const Group &group, bool current) const {
    std::cout << "Group \"" << group.name << "\"" << (current ? " (current)" : "") << ": "
              << group.markers.size() << (group.markers.size() == 1 ? " marker\n" : " markers\n");
    if (group.markers.empty()) return;
    // The headings are the first row, so they count towards the widths and are printed by the same
    // loop as the markers.
    std::vector<Row> rows = {
        {"Frame", "Seconds", "Timecode", "Key", "Enabled", "Colour", "Length", "Name"}};
    for (const Marker &marker : group.markers) rows.push_back(rowOf(marker));
    const auto widths = widthsOf(rows);
    for (const Row &row : rows) std::cout << line(row, widths) << '\n';
  }
};

// Looks only at the groups that will be listed, so a colour in another group does not bring in two
// columns of dashes. An empty onlyGroup stands for all groups.
bool listsDetails(const MarkerSet &set, const std::string &onlyGroup) {
  return std::any_of(set.groups.begin(), set.groups.end(), [&](const Group &group) {
    return (onlyGroup.empty() || group.name == onlyGroup) &&
           std::any_of(group.markers.begin(), group.markers.end(), [](const Marker &marker) {
             return marker.colour != 0 || marker.length != 0;
           });
  });
}

}  // namespace

// Opens the scene, settles the frame rate and the columns once for the whole listing, then prints
// the groups in the scene's order. All tables therefore show the same columns, though each group
// works out its own widths.
int runList(const Options &options) {
  Progress progress(bytesOf({options.scene}), 1);
  const auto scene = openScene(options, progress);
  const MarkerSet &set = scene->markers();
  const double fps = scene->timing().framesPerSecond;
  const Table table{options.times, fps, timecodeRate(fps, false),
                    listsDetails(set, options.group)};
  if (!options.group.empty()) namedGroup(set, options.group);
  progress.clear();
  std::cout << "Scene " << options.scene << " at " << shortestText(fps)
            << " frames per second\n";
  for (std::size_t index = 0; index < set.groups.size(); ++index) {
    const Group &group = set.groups[index];
    // Every group with the wanted name is printed. The current one is told by its index, so of two
    // groups with the same name at most one is marked.
    if (!options.group.empty() && group.name != options.group) continue;
    table.print(group, static_cast<int>(index) == set.currentGroup);
  }
  return 0;
}

}  // namespace interchange
