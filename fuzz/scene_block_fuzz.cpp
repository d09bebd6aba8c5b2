// Feeds arbitrary bytes, split into lines, to the scene block reader through
// a load state, as the host hands a master its block.  Whatever it reads,
// the store must keep its invariants (every group in time order among
// them), and the block the writer then makes must read back to itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "block_lines.h"
#include "markers/marker_store.h"
#include "master/block_limits.h"
#include "master/master_callbacks.h"
#include "scene_io.h"

namespace {

using fuzzing::Lines;
using fuzzing::require;
using tallymarker::markerStore;

void writeLine(void *data, const char *text, int32_t length) {
  static_cast<Lines *>(data)->emplace_back(text, static_cast<std::size_t>(length));
}

void checkArray(const tallymarker::PointerArray &array) {
  require(array.capacity >= 0 && static_cast<int64_t>(array.count) <= array.capacity);
  require((array.items == nullptr) == (array.capacity == 0));
}

// Ascending time, NaN times last: the order sortMarkers gives.
bool inTimeOrder(const tallymarker::Marker *earlier, const tallymarker::Marker *later) {
  if (std::isnan(earlier->time)) return std::isnan(later->time);
  return std::isnan(later->time) || earlier->time <= later->time;
}

void checkStore() {
  checkArray(markerStore.groups);
  require(markerStore.groups.count >= 1);
  require(markerStore.currentGroup < markerStore.groups.count);
  for (uint32_t g = 0; g < markerStore.groups.count; ++g) {
    const tallymarker::MarkerGroup *group = tallymarker::groupAt(markerStore, g);
    require(group != nullptr);
    checkArray(group->markers);
    for (uint32_t m = 0; m < group->markers.count; ++m) {
      require(tallymarker::markerAt(*group, m) != nullptr);
      if (m > 0)
        require(
            inTimeOrder(tallymarker::markerAt(*group, m - 1), tallymarker::markerAt(*group, m)));
    }
  }
}

// Loads the lines into a store in its start state and saves it again.
Lines loadIntoFreshStore(const Lines &lines) {
  fuzzing::loadIntoStartState(lines);
  checkStore();
  Lines saved;
  SaveState save{SCENE_IO_TEXT, &saved, writeLine};
  tallymarker::saveInstance(&markerStore, &save);
  return saved;
}

// The reader reads back whole every line the writer writes.
bool readableWhole(const Lines &lines) {
  for (const std::string &line : lines) {
    if (line.size() > tallymarker::longestBlockLine) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  Lines saved = loadIntoFreshStore(fuzzing::splitLines(data, size));
  // A first save can differ from its reload (an unnamed first group reloads
  // as "Default"); from then on the text must stay the same.
  require(readableWhole(saved));
  Lines again = loadIntoFreshStore(saved);
  require(loadIntoFreshStore(again) == again);
  return 0;
}
