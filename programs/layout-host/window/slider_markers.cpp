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
  result.present = true;
  result.groupName = group.name.empty() ? "(unnamed)" : std::move(group.name);
  result.markers.reserve(group.markers.size());
  for (tallysaved::Marker &marker : group.markers)
    result.markers.push_back({marker.time * framesPerSecond, marker.time, std::move(marker.name),
                              marker.key, marker.enabled});
  // In the module's order: by time, stably, NaN times last.
  std::stable_sort(result.markers.begin(), result.markers.end(),
                   [](const SliderMarker &a, const SliderMarker &b) {
                     return !std::isnan(a.seconds) &&
                            (std::isnan(b.seconds) || a.seconds < b.seconds);
                   });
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
