#include "window/slider_markers.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "saved_block_reader.h"

namespace layouthost {

SliderMarkers readSliderMarkers(const std::vector<std::string> &block, double framesPerSecond) {
  tallysaved::SavedMarkers saved;
  if (tallysaved::readSavedBlock(block, 1, saved) != tallysaved::BlockReading::read ||
      saved.groups.empty())
    return {};
  tallysaved::Group &group = saved.groups[static_cast<size_t>(saved.currentGroup)];
  SliderMarkers result;
  result.currentGroup = static_cast<size_t>(saved.currentGroup);
  for (size_t other = 0; other < saved.groups.size(); ++other)
    if (other != result.currentGroup)
      for (const tallysaved::Marker &marker : saved.groups[other].markers)
        if (!std::isnan(marker.time))
          result.others.push_back({marker.time * framesPerSecond, other});
  std::stable_sort(result.others.begin(), result.others.end(),
                   [](const OtherMarker &a, const OtherMarker &b) { return a.frame < b.frame; });
  result.present = true;
  result.groupName = group.name.empty() ? "(unnamed)" : std::move(group.name);
  result.markers.reserve(group.markers.size());
  for (tallysaved::Marker &marker : group.markers)
    result.markers.push_back({marker.time * framesPerSecond, marker.time, std::move(marker.name),
                              marker.key, marker.enabled, marker.colour, marker.length,
                              std::move(marker.note)});
  // In the module's order: by time, stably, NaN times last; a group the
  // module saves is in that order already.
  const auto earlier = [](const SliderMarker &a, const SliderMarker &b) {
    return !std::isnan(a.seconds) && (std::isnan(b.seconds) || a.seconds < b.seconds);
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
