// Writes the whole store into the scene as the master's block of lines.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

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

void writeBytes(const SaveState &state, const char *line, std::size_t length) {
  state.writeLine(state.writeData, line, static_cast<int32_t>(length));
}

template <std::size_t size>
void writeText(const SaveState &state, const char (&text)[size]) {
  writeBytes(state, text, size - 1);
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
void writeName(const SaveState &state, std::string_view prefix, const char *name) {
  std::size_t nameLength = writtenLength(name, longestName);
  char local[lineSize];
  char *line = local;
  if (prefix.size() + nameLength >= lineSize) {
    line = static_cast<char *>(allocateMemory(prefix.size() + nameLength + 1));
    if (line == nullptr) {
      line = local;
      nameLength = writtenLength(name, lineSize - 1 - prefix.size());
    }
  }
  std::memcpy(line, prefix.data(), prefix.size());
  std::replace_copy_if(
      name, name + nameLength, line + prefix.size(),
      [](char c) { return c == '\n' || c == '\r'; }, ' ');
  writeBytes(state, line, prefix.size() + nameLength);
  if (line != local) freeMemory(line);
}

// A line of a keyword's prefix and a short value, such as "      Key 3".
void writeValue(const SaveState &state, std::string_view prefix, const char *value,
                std::size_t valueLength) {
  char line[lineSize];
  std::memcpy(line, prefix.data(), prefix.size());
  std::memcpy(line + prefix.size(), value, valueLength);
  writeBytes(state, line, prefix.size() + valueLength);
}

void writeInteger(const SaveState &state, std::string_view prefix, int value) {
  char digits[16];
  const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  writeValue(state, prefix, digits, static_cast<std::size_t>(end - digits));
}

// A Time or Length line.
void writeSeconds(const SaveState &state, std::string_view prefix, double seconds) {
  char text[timeTextSize];
  const int length = formatTime(seconds, text);
  writeValue(state, prefix, text, static_cast<std::size_t>(length));
}

// Writes the kept records of a block, group or marker among its lines
// (markers/kept_records.h): after each of its lines, those that stood after
// as many of them.
class KeptLines {
 public:
  KeptLines(const SaveState &state, const KeptRecord *kept) : state_(state), next_(kept) {}
  void wrote() {
    ++written_;
    if (next_ != nullptr) writeUpTo(written_);
  }
  void end() {
    if (next_ != nullptr) writeUpTo(keptAtEnd);
  }

 private:
  void writeUpTo(uint32_t place) {
    for (; next_ != nullptr && next_->place <= place; next_ = next_->next) writeRecord(*next_);
  }
  void writeRecord(const KeptRecord &record) {
    const char *line = record.lines;
    const char *end = record.lines + record.size;
    while (line < end) {
      const char *lineEnd =
          static_cast<const char *>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
      writeBytes(state_, line, static_cast<std::size_t>(lineEnd - line));
      line = lineEnd + 1;
    }
  }

  const SaveState &state_;
  const KeptRecord *next_;
  uint32_t written_ = 0;
};

// The colour, length and note follow the lines every reader of the block
// knows, each only when set, so a marker without them is written as before.
void writeDetails(const SaveState &state, const Marker &marker, KeptLines &kept) {
  if (const char *colour = markerColourName(marker.colour)) {
    writeValue(state, "      Colour ", colour, std::strlen(colour));
    kept.wrote();
  }
  if (marker.length != 0) {
    writeSeconds(state, "      Length ", marker.length);
    kept.wrote();
  }
  if (marker.note != nullptr) {
    writeName(state, "      Note ", marker.note);
    kept.wrote();
  }
}

void writeMarker(const SaveState &state, const Marker &marker) {
  KeptLines kept(state, marker.kept);
  writeText(state, "    Marker {");
  kept.wrote();
  if (marker.name != nullptr) {
    writeName(state, "      Name ", marker.name);
    kept.wrote();
  }
  if (marker.key != 0) {
    writeInteger(state, "      Key ", marker.key);
    kept.wrote();
  }
  writeSeconds(state, "      Time ", marker.time);
  kept.wrote();
  if (marker.enabled == 1) {
    writeText(state, "      Enabled");
    kept.wrote();
  }
  writeDetails(state, marker, kept);
  kept.end();
  writeText(state, "    }");
}

void writeGroup(const SaveState &state, const MarkerGroup &group) {
  KeptLines kept(state, group.kept);
  writeText(state, "  Group {");
  kept.wrote();
  if (group.name != nullptr) {
    writeName(state, "    Name ", group.name);
    kept.wrote();
  }
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    writeMarker(state, *markerAt(group, index));
    kept.wrote();
  }
  kept.end();
  writeText(state, "  }");
}

}  // namespace

const char *saveInstance(void *, const SaveState *state) {
  if (state == nullptr || state->writeLine == nullptr) return nullptr;
  if (!beginPersist(markerStore, PersistKind::save)) return nullptr;
  KeptLines kept(*state, markerStore.kept);
  writeText(*state, "TallyMarker 1 {");
  kept.wrote();
  for (uint32_t index = 0; index < markerStore.groups.count; ++index) {
    writeGroup(*state, *groupAt(markerStore, index));
    kept.wrote();
  }
  writeInteger(*state, "  CurrentGroup ", static_cast<int>(markerStore.currentGroup));
  kept.wrote();
  kept.end();
  writeText(*state, "}");
  return nullptr;
}

}  // namespace tallymarker
