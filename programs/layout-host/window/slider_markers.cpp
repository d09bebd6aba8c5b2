#include "window/slider_markers.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "number_text.h"

namespace layouthost {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The value after the keyword, or none when the line is another keyword's.
bool valueOf(std::string_view line, std::string_view keyword, std::string_view &value) {
  if (!line.starts_with(keyword)) return false;
  const std::string_view rest = line.substr(keyword.size());
  if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t') return false;
  value = trimmed(rest);
  return true;
}

template <typename Number>
Number numberIn(std::string_view text) {
  Number number{};
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

struct Group {
  std::string name;
  std::vector<SliderMarker> markers;
};

struct BlockReader {
  std::vector<Group> groups;
  size_t current = 0;
  int depth = 0;

  void line(std::string_view text) {
    std::string_view value;
    if (text == "}") {
      --depth;
    } else if (text.ends_with("{")) {
      ++depth;
      if (depth == 2 && valueOf(text, "Group", value)) groups.emplace_back();
      if (depth == 3 && !groups.empty() && valueOf(text, "Marker", value))
        groups.back().markers.emplace_back();
    } else if (depth == 1 && valueOf(text, "CurrentGroup", value)) {
      current = numberIn<size_t>(value);
    } else if (depth == 2 && !groups.empty() && valueOf(text, "Name", value)) {
      groups.back().name = value;
    } else if (depth == 3 && !groups.empty() && !groups.back().markers.empty()) {
      markerLine(groups.back().markers.back(), text);
    }
  }

  static void markerLine(SliderMarker &marker, std::string_view text) {
    std::string_view value;
    if (valueOf(text, "Name", value)) marker.name = value;
    if (valueOf(text, "Key", value)) marker.key = numberIn<int>(value);
    if (valueOf(text, "Time", value)) marker.seconds = numberIn<double>(value);
    if (valueOf(text, "Enabled", value)) marker.enabled = true;
  }
};

}  // namespace

SliderMarkers readSliderMarkers(const std::vector<std::string> &block, double framesPerSecond) {
  BlockReader reader;
  for (const auto &line : block) reader.line(trimmed(line));
  SliderMarkers result;
  if (reader.groups.empty()) return result;
  Group &group = reader.groups[reader.current < reader.groups.size() ? reader.current : 0];
  result.present = true;
  result.groupName = group.name.empty() ? "(unnamed)" : std::move(group.name);
  result.markers = std::move(group.markers);
  for (auto &marker : result.markers) marker.frame = marker.seconds * framesPerSecond;
  const auto earlier = [](const SliderMarker &a, const SliderMarker &b) {
    return a.frame < b.frame;
  };
  if (!std::is_sorted(result.markers.begin(), result.markers.end(), earlier))
    std::stable_sort(result.markers.begin(), result.markers.end(), earlier);
  return result;
}

SliderMarkers sceneMarkers(const std::vector<std::vector<std::string>> &blocks,
                           double framesPerSecond) {
  for (const auto &block : blocks) {
    SliderMarkers markers = readSliderMarkers(block, framesPerSecond);
    if (markers.present) return markers;
  }
  return {};
}

std::string goToFrameText(double frame) {
  return "GoToFrame " + tallyhost::formatNumber(frame);
}

}  // namespace layouthost
