// Writes the whole store into the scene as the master's block of lines.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "support/allocation.h"
#include "markers/marker_colours.h"
#include "markers/marker_store.h"
#include "support/time_text.h"
#include "support/whole_characters.h"
#include "master/block_limits.h"
#include "master/block_values.h"
#include "master/master_callbacks.h"
#include "master/persist_guard.h"

namespace tallymarker {

namespace {

constexpr std::size_t lineSize = 512;

void writeText(const SaveState &state, const char *text) {
  state.writeLine(state.writeData, text, static_cast<int32_t>(std::strlen(text)));
}

// The name's bytes that go into its line: all of them up to longestName,
// and never part of a character.
std::size_t writtenLength(const char *name, std::size_t room) {
  std::size_t length = std::strlen(name);
  return length <= room ? length : wholeCharacterLength(name, room);
}

// A name line is written whole up to longestName bytes of name.  Only when
// the memory for a long line cannot be had is the name cut to the line
// buffer.  A line break in a name is written as a blank, so that a name can
// never end its line and start lines of its own in the scene file.
void writeName(const SaveState &state, const char *prefix, const char *name) {
  std::size_t prefixLength = std::strlen(prefix);
  std::size_t nameLength = writtenLength(name, longestName);
  char local[lineSize];
  char *line = local;
  if (prefixLength + nameLength >= lineSize) {
    line = static_cast<char *>(allocateMemory(prefixLength + nameLength + 1));
    if (line == nullptr) {
      line = local;
      nameLength = writtenLength(name, lineSize - 1 - prefixLength);
    }
  }
  std::memcpy(line, prefix, prefixLength);
  std::memcpy(line + prefixLength, name, nameLength);
  std::size_t length = prefixLength + nameLength;
  std::replace_if(
      line + prefixLength, line + length, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  state.writeLine(state.writeData, line, static_cast<int32_t>(length));
  if (line != local) freeMemory(line);
}

void writeInteger(const SaveState &state, const char *format, int value) {
  char line[lineSize];
  std::snprintf(line, sizeof line, format, value);
  writeText(state, line);
}

// A Time or Length line: `format` holds one %s for the seconds.
void writeSeconds(const SaveState &state, const char *format, double seconds) {
  char text[timeTextSize];
  formatTime(seconds, text);
  char line[lineSize];
  std::snprintf(line, sizeof line, format, text);
  writeText(state, line);
}

// The colour, length and note follow the lines every reader of the block
// knows, each only when set, so a marker without them is written as before.
void writeDetails(const SaveState &state, const Marker &marker) {
  if (const char *colour = markerColourName(marker.colour)) {
    char line[lineSize];
    std::snprintf(line, sizeof line, "      Colour %s", colour);
    writeText(state, line);
  }
  if (marker.length != 0) writeSeconds(state, "      Length %s", marker.length);
  if (marker.note != nullptr) writeName(state, "      Note ", marker.note);
}

void writeMarker(const SaveState &state, const Marker &marker) {
  writeText(state, "    Marker {");
  if (marker.name != nullptr) writeName(state, "      Name ", marker.name);
  if (marker.key != 0) writeInteger(state, "      Key %d", marker.key);
  writeSeconds(state, "      Time %s", marker.time);
  if (marker.enabled == 1) writeText(state, "      Enabled");
  writeDetails(state, marker);
  writeText(state, "    }");
}

void writeGroup(const SaveState &state, const MarkerGroup &group) {
  writeText(state, "  Group {");
  if (group.name != nullptr) writeName(state, "    Name ", group.name);
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    writeMarker(state, *markerAt(group, index));
  }
  writeText(state, "  }");
}

}  // namespace

const char *saveInstance(void *, const SaveState *state) {
  if (state == nullptr || state->writeLine == nullptr) return nullptr;
  if (!beginPersist(markerStore, PersistKind::save)) return nullptr;
  writeText(*state, "TallyMarker 1 {");
  for (uint32_t index = 0; index < markerStore.groups.count; ++index) {
    writeGroup(*state, *groupAt(markerStore, index));
  }
  writeInteger(*state, "  CurrentGroup %d", static_cast<int>(markerStore.currentGroup));
  writeText(*state, "}");
  return nullptr;
}

}  // namespace tallymarker
