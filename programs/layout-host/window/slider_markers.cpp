/*
 * Turns the text of saved blocks into the marker lists that the slider draws. sceneMarkers tries
 * the blocks in order and keeps the first that yields groups; readSliderMarkers splits that block
 * into the current group, kept in full, and the other groups, reduced to frame and group index.
 */
#include "window/slider_markers.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "saved_block_reader.h"

namespace layouthost {

namespace {

bool earlierFrame(const OtherMarker &a, const OtherMarker &b) {
  return a.frame < b.frame;
}

// Each group the module saves is in time order: the groups' runs are
// merged, and sorted only when one is out of order.
std::vector<OtherMarker> otherGroupsMarkers(const tallysaved::SavedMarkers &saved, size_t current,
                                            double framesPerSecond) {
  std::vector<OtherMarker> others;
  for (size_t group = 0; group < saved.groups.size(); ++group) {
    if (group == current) continue;
    // Kept as an offset, not an iterator, because the push_back calls below may move the vector's
    // storage.
    const auto runStart = static_cast<std::ptrdiff_t>(others.size());
    // A NaN time has no place in frame order and would break the comparisons of the sort and the
    // merge, so it is left out here.
    for (const tallysaved::Marker &marker : saved.groups[group].markers)
      if (!std::isnan(marker.time)) others.push_back({marker.time * framesPerSecond, group});
    const auto run = others.begin() + runStart;
    if (!std::is_sorted(run, others.end(), earlierFrame))
      std::stable_sort(run, others.end(), earlierFrame);
    // Everything before the run is already in order from earlier rounds, so one merge restores the
    // whole: 10, 40 and a new run 20, 30 become 10, 20, 30, 40.
    std::inplace_merge(others.begin(), run, others.end(), earlierFrame);
  }
  return others;
}

}  // namespace

SliderMarkers readSliderMarkers(std::string_view block, double framesPerSecond) {
  tallysaved::SavedMarkers saved;
  if (tallysaved::readSavedBlockText(block, 1, saved) != tallysaved::BlockReading::read ||
      saved.groups.empty())
    return {};
  tallysaved::Group &group = saved.groups[static_cast<size_t>(saved.currentGroup)];
  SliderMarkers result;
  result.currentGroup = static_cast<size_t>(saved.currentGroup);
  result.others = otherGroupsMarkers(saved, result.currentGroup, framesPerSecond);
  result.present = true;
  result.groupName = group.name.empty() ? "(unnamed)" : std::move(group.name);
  result.markers.reserve(group.markers.size());
  // Times are saved in seconds and shown in frames: 2 seconds at 30 frames per second is frame 60.
  // The strings are moved, so the saved group is not to be read after this.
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

SliderMarkers sceneMarkers(const std::vector<std::string> &blocks, double framesPerSecond) {
  for (const std::string &block : blocks) {
    SliderMarkers markers = readSliderMarkers(block, framesPerSecond);
    if (markers.present) return markers;
  }
  return {};
}

std::string goToFrameText(double frame) {
  return "GoToFrame " + tallyhost::formatNumber(frame);
}

}  // namespace layouthost
