// tallymarker list: every group (the current one marked) and its markers.
// The colour and length columns are shown when a listed marker has either.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

#include "command_support.h"
#include "saved_colours.h"

namespace interchange {

namespace {

std::string padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size() + 2), ' ');
  return text;
}

struct Table {
  Options::Times times;
  double framesPerSecond;
  std::optional<TimecodeRate> rate;
  bool details = false;

  bool shows(Options::Times column) const {
    return times == Options::Times::All || times == column;
  }

  std::string row(const std::string &frame, const std::string &seconds, const std::string &timecode,
                  const std::string &key, const std::string &enabled, const std::string &colour,
                  const std::string &length, const std::string &name) const {
    std::string text = "    ";
    if (shows(Options::Times::Frames)) text += padded(frame, 10);
    if (shows(Options::Times::Seconds)) text += padded(seconds, 12);
    if (shows(Options::Times::Timecode)) text += padded(timecode, 13);
    text += padded(key, 5) + padded(enabled, 9);
    if (details) text += padded(colour, 10) + padded(length, 12);
    return text + name;
  }

  std::string timecodeOf(double seconds) const {
    const double frame = std::round(frameOf(seconds, framesPerSecond));
    if (!rate || !std::isfinite(frame) || frame < 0 || frame > 1e12) return "-";
    return formatTimecode(static_cast<long>(frame), *rate);
  }

  void print(const Group &group, bool current) const {
    std::cout << "Group \"" << group.name << "\"" << (current ? " (current)" : "") << ": "
              << group.markers.size() << (group.markers.size() == 1 ? " marker\n" : " markers\n");
    if (group.markers.empty()) return;
    std::cout << row("Frame", "Seconds", "Timecode", "Key", "Enabled", "Colour", "Length", "Name")
              << '\n';
    for (const Marker &marker : group.markers) {
      const std::string_view colour = tallysaved::colourName(marker.colour);
      std::cout << row(shortestText(frameOf(marker.time, framesPerSecond)),
                       shortestText(marker.time), timecodeOf(marker.time),
                       marker.key ? std::to_string(marker.key) : "-", marker.enabled ? "yes" : "no",
                       colour.empty() ? "-" : std::string(colour),
                       marker.length != 0 ? shortestText(marker.length) : "-", marker.name)
                << '\n';
    }
  }
};

bool listsDetails(const MarkerSet &set, const std::string &onlyGroup) {
  return std::any_of(set.groups.begin(), set.groups.end(), [&](const Group &group) {
    return (onlyGroup.empty() || group.name == onlyGroup) &&
           std::any_of(group.markers.begin(), group.markers.end(), [](const Marker &marker) {
             return marker.colour != 0 || marker.length != 0;
           });
  });
}

}  // namespace

int runList(const Options &options) {
  Progress progress(bytesOf({options.scene}), 1);
  const auto scene = openScene(options, progress);
  const MarkerSet &set = scene->markers();
  const double fps = scene->timing().framesPerSecond;
  const Table table{options.times, fps, timecodeRate(fps, false), listsDetails(set, options.group)};
  if (!options.group.empty()) namedGroup(set, options.group);
  progress.clear();
  std::cout << "Scene " << options.scene << " at " << shortestText(fps)
            << " frames per second\n";
  for (std::size_t index = 0; index < set.groups.size(); ++index) {
    const Group &group = set.groups[index];
    if (!options.group.empty() && group.name != options.group) continue;
    table.print(group, static_cast<int>(index) == set.currentGroup);
  }
  return 0;
}

}  // namespace interchange
