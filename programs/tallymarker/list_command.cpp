// tallymarker list: every group (the current one marked) and its markers.
#include <cmath>
#include <iostream>
#include <optional>

#include "command_support.h"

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

  bool shows(Options::Times column) const {
    return times == Options::Times::All || times == column;
  }

  std::string row(const std::string &frame, const std::string &seconds, const std::string &timecode,
                  const std::string &key, const std::string &enabled,
                  const std::string &name) const {
    std::string text = "    ";
    if (shows(Options::Times::Frames)) text += padded(frame, 10);
    if (shows(Options::Times::Seconds)) text += padded(seconds, 12);
    if (shows(Options::Times::Timecode)) text += padded(timecode, 13);
    return text + padded(key, 5) + padded(enabled, 9) + name;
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
    std::cout << row("Frame", "Seconds", "Timecode", "Key", "Enabled", "Name") << '\n';
    for (const Marker &marker : group.markers) {
      std::cout << row(shortestText(frameOf(marker.time, framesPerSecond)),
                       shortestText(marker.time), timecodeOf(marker.time),
                       marker.key ? std::to_string(marker.key) : "-", marker.enabled ? "yes" : "no",
                       marker.name)
                << '\n';
    }
  }
};

}  // namespace

int runList(const Options &options) {
  Progress progress(bytesOf({options.scene}), 1);
  const auto scene = openScene(options, progress);
  const MarkerSet &set = scene->markers();
  const double fps = scene->timing().framesPerSecond;
  const Table table{options.times, fps, timecodeRate(fps, false)};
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
