// Feeds arbitrary bytes, split into lines, to the module's scene block
// reader and to the programs' reader of the saved block: both must find the
// same groups and markers, and refuse the same blocks.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "block_lines.h"
#include "markers/marker_store.h"
#include "master/block_limits.h"
#include "saved_block_reader.h"

namespace {

using fuzzing::Lines;
using fuzzing::require;
using tallymarker::markerStore;

bool sameTime(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

std::string textOf(const char *name) {
  return name != nullptr ? name : "";
}

// The module sorts each group it reads by time, stably, NaN times last.
void sortAsTheModule(tallysaved::Group &group) {
  std::stable_sort(group.markers.begin(), group.markers.end(),
                   [](const tallysaved::Marker &a, const tallysaved::Marker &b) {
                     return !std::isnan(a.time) && (std::isnan(b.time) || a.time < b.time);
                   });
}

void requireSameGroup(tallysaved::Group &read, const tallymarker::MarkerGroup &group, bool first) {
  // Only the first group of the block takes the fresh store's "Default"
  // group, whose name it keeps without a Name line of its own.
  require(textOf(group.name) == read.name || (first && read.name.empty()));
  sortAsTheModule(read);
  require(read.markers.size() == group.markers.count);
  for (uint32_t m = 0; m < group.markers.count; ++m) {
    const tallymarker::Marker &marker = *tallymarker::markerAt(group, m);
    const tallysaved::Marker &saved = read.markers[m];
    require(textOf(marker.name) == saved.name);
    require(sameTime(marker.time, saved.time));
    require(marker.key == saved.key);
    require((marker.enabled == 1) == saved.enabled);
  }
}

// The module cuts a line longer than it reads whole; the programs' reader
// never meets one, as the module writes none.
bool readableWhole(const Lines &lines) {
  return std::all_of(lines.begin(), lines.end(), [](const std::string &line) {
    return line.size() < tallymarker::longestBlockLine;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  const Lines lines = fuzzing::splitLines(data, size);
  if (!readableWhole(lines)) return 0;
  const bool refused = fuzzing::loadIntoStartState(lines) != nullptr;
  tallysaved::SavedMarkers read;
  const bool accepted =
      tallysaved::readSavedBlock(lines, 1, read) == tallysaved::BlockReading::read;
  require(refused != accepted);
  if (refused || read.groups.empty()) return 0;
  require(read.groups.size() == markerStore.groups.count);
  require(static_cast<uint32_t>(read.currentGroup) == markerStore.currentGroup);
  for (uint32_t g = 0; g < markerStore.groups.count; ++g)
    requireSameGroup(read.groups[g], *tallymarker::groupAt(markerStore, g), g == 0);
  return 0;
}
