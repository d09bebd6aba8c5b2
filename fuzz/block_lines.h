// What the block fuzz targets share: the fuzzer's bytes as the lines of a
// block, handed to the module's reader through a load state as the host
// hands a master its block, and a check that stops the run.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "markers/marker_store.h"
#include "master/master_callbacks.h"
#include "scene_io.h"

namespace fuzzing {

using Lines = std::vector<std::string>;

inline void require(bool condition) {
  if (!condition) __builtin_trap();
}

inline Lines splitLines(const uint8_t *data, std::size_t size) {
  Lines lines(1);
  for (std::size_t index = 0; index < size; ++index) {
    if (data[index] == '\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back(static_cast<char>(data[index]));
    }
  }
  return lines;
}

struct LineSource {
  const Lines &lines;
  std::size_t next;
};

inline int32_t readLine(void *data, char *buffer, int32_t size) {
  auto &source = *static_cast<LineSource *>(data);
  if (source.next >= source.lines.size()) return -1;
  const std::string &line = source.lines[source.next++];
  std::size_t length = std::min(line.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, line.data(), length);
  buffer[length] = '\0';
  return static_cast<int32_t>(length);
}

// Loads the lines into the store in its start state; the module's error
// text, or null.
inline const char *loadIntoStartState(const Lines &lines) {
  tallymarker::teardownStore(tallymarker::markerStore);
  tallymarker::constructStore(tallymarker::markerStore);
  LineSource source{lines, 0};
  LoadState load{SCENE_IO_TEXT, &source, readLine};
  return tallymarker::loadInstance(&tallymarker::markerStore, &load);
}

}  // namespace fuzzing
