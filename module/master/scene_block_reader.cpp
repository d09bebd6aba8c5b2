// Reads the master's block of the scene into the store.
#include <cmath>
#include <cstring>

#include "panel/marker_panel.h"
#include "markers/marker_colours.h"
#include "markers/marker_store.h"
#include "support/whole_characters.h"
#include "master/block_limits.h"
#include "master/block_text.h"
#include "master/block_values.h"
#include "master/master_callbacks.h"
#include "master/persist_guard.h"

namespace tallymarker {

namespace {

const char unrecognizedText[] =
    "TallyMarker Error:  Unrecognized TallyMarker data found; aborting load.";
const char versionMissingText[] = "TallyMarker Load Error:  Version Number Missing; aborting load.";
const char unsupportedVersionText[] =
    "TallyMarker Load Error:  Unsupported Version; aborting load.";

// The writer writes an Enabled line for every enabled marker and none for a
// disabled one, so a marker read from a block is enabled only by its
// Enabled line; a marker that starts enabled would come back enabled after
// being saved disabled.
constexpr uint8_t enabledBeforeEnabledLine = 0;

struct BlockReader {
  int depth = 1;
  MarkerGroup *group = nullptr;
  Marker *marker = nullptr;
  bool sawGroup = false;
  bool reused = false;
};

// Every line of the block up to longestBlockLine bytes is read whole.
constexpr std::size_t lineBufferSize = longestBlockLine + 1;
char lineBuffer[lineBufferSize];

// The next line of the block after its leading blanks (left in the buffer
// rather than moved out), or null when the block has no further line.  A
// longer line, cut by the host to the buffer, keeps only its whole
// characters; only a line that reaches the buffer's last byte, cleared
// before each read, can have been cut, so other lines are not measured.
const char *readBlockLine(const LoadState &state) {
  lineBuffer[0] = '\0';
  lineBuffer[longestBlockLine - 1] = '\0';
  int32_t length = state.readLine(state.readData, lineBuffer, static_cast<int32_t>(lineBufferSize));
  lineBuffer[lineBufferSize - 1] = '\0';
  if (length < 0) return nullptr;
  if (lineBuffer[longestBlockLine - 1] != '\0' && std::strlen(lineBuffer) == longestBlockLine) {
    lineBuffer[wholeCharacterLength(lineBuffer, longestBlockLine)] = '\0';
  }
  return skipBlanks(lineBuffer);
}

// The store's start state (one group, no markers) gives its group to the
// block's first group; otherwise a new group is appended.  Null when no
// group can be had, in which case the group's lines are passed over.
MarkerGroup *groupToRead(BlockReader &reader) {
  bool first = !reader.sawGroup;
  reader.sawGroup = true;
  if (first && markerStore.groups.count == 1 && groupAt(markerStore, 0)->markers.count == 0) {
    reader.reused = true;
    return groupAt(markerStore, 0);
  }
  MarkerGroup *group = createGroup();
  if (group == nullptr || !makeRoomForMany(markerStore.groups)) {
    freeGroup(group);
    return nullptr;
  }
  append(markerStore.groups, group);
  return group;
}

// Appended in block order (sorted once the block is read); null when it
// cannot be added.
Marker *markerToRead(MarkerGroup *group) {
  if (group == nullptr) return nullptr;
  Marker *marker = createMarker();
  if (marker == nullptr || !makeRoomForMany(group->markers)) {
    freeMarker(marker);
    return nullptr;
  }
  marker->enabled = enabledBeforeEnabledLine;
  append(group->markers, marker);
  return marker;
}

void readCurrentGroup(const BlockReader &reader, const char *line) {
  if (!reader.reused) return;
  const char *value = wordAfter(line, 1);
  if (value == nullptr) return;
  int32_t index = readInteger(value);
  bool valid = index >= 0 && static_cast<uint32_t>(index) < markerStore.groups.count;
  markerStore.currentGroup = valid ? static_cast<uint32_t>(index) : 0;
}

void readStoreLine(BlockReader &reader, const char *line) {
  if (beginsWithKeyword(line, "Group", 5)) {
    reader.group = groupToRead(reader);
    reader.depth = 2;
  } else if (beginsWithKeyword(line, "CurrentGroup", 5)) {
    readCurrentGroup(reader, line);
  }
}

void readGroupLine(BlockReader &reader, const char *line) {
  if (beginsWithKeyword(line, "Name", 4)) {
    if (reader.group != nullptr) replaceText(reader.group->name, wordAfter(line, 1));
  } else if (beginsWithKeyword(line, "Marker", 4)) {
    reader.marker = markerToRead(reader.group);
    reader.depth = 3;
  }
}

// The colour, length and note lines, whose keywords no other line of a
// marker begins with.  An unknown colour or a length that is negative or
// not finite leaves none.
void readMarkerDetail(Marker &marker, const char *line) {
  const char *value = wordAfter(line, 1);
  if (beginsWithKeyword(line, "Colour", 6)) {
    marker.colour = value == nullptr ? noColour : markerColourNamed(value, skipWord(value) - value);
  } else if (beginsWithKeyword(line, "Length", 6)) {
    const double length = value == nullptr ? 0 : readNumber(value);
    marker.length = std::isfinite(length) && length > 0 ? length : 0;
  } else if (beginsWithKeyword(line, "Note", 4)) {
    replaceText(marker.note, value);
  }
}

void readMarkerLine(Marker &marker, const char *line) {
  if (beginsWithKeyword(line, "Name", 4)) {
    replaceText(marker.name, wordAfter(line, 1));
  } else if (beginsWithKeyword(line, "Time", 4)) {
    if (const char *value = wordAfter(line, 1)) marker.time = readNumber(value);
  } else if (beginsWithKeyword(line, "Enabled", 7)) {
    marker.enabled = 1;
  } else if (beginsWithKeyword(line, "Key", 3)) {
    if (const char *value = wordAfter(line, 1)) marker.key = readInteger(value);
  } else {
    readMarkerDetail(marker, line);
  }
}

void handleLine(BlockReader &reader, const char *line) {
  if (line[0] == '}') {
    --reader.depth;
  } else if (reader.depth == 1) {
    readStoreLine(reader, line);
  } else if (reader.depth == 2) {
    readGroupLine(reader, line);
  } else if (reader.marker != nullptr) {
    readMarkerLine(*reader.marker, line);
  }
}

// Markers are appended in block order; each group the block filled then
// learns its enabled count, keys and order in one pass, and only a group
// found out of order is sorted, stably, so that markers of equal time keep
// their order in the block.
void sortLoadedGroups(const BlockReader &reader, uint32_t firstAppended) {
  uint32_t first = reader.reused ? 0 : firstAppended;
  for (uint32_t index = first; index < markerStore.groups.count; ++index) {
    MarkerGroup &group = *groupAt(markerStore, index);
    relearnMarkers(group);
    if (group.inOrder == 0) sortMarkers(group);
  }
}

}  // namespace

// A block that ends before its closing brace keeps what was read and is no
// error; an empty block loads nothing.
const char *loadInstance(void *, const LoadState *state) {
  if (state == nullptr || state->readLine == nullptr) return nullptr;
  if (!beginPersist(markerStore, PersistKind::load)) return nullptr;
  const char *line = readBlockLine(*state);
  if (line == nullptr) return nullptr;
  if (!beginsWithKeyword(line, "TallyMarker", 11)) return unrecognizedText;
  const char *version = wordAfter(line, 1);
  if (version == nullptr) return versionMissingText;
  if (readInteger(version) != 1) return unsupportedVersionText;
  BlockReader reader;
  uint32_t firstAppended = markerStore.groups.count;
  while (reader.depth > 0 && (line = readBlockLine(*state)) != nullptr) handleLine(reader, line);
  sortLoadedGroups(reader, firstAppended);
  showCurrentGroup();
  return nullptr;
}

}  // namespace tallymarker
