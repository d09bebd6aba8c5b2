// Reads the master's block of the scene into the store.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "panel/marker_panel.h"
#include "support/allocation.h"
#include "markers/marker_colours.h"
#include "markers/marker_store.h"
#include "support/whole_characters.h"
#include "master/block_limits.h"
#include "master/block_text.h"
#include "master/block_values.h"
#include "master/master_callbacks.h"
#include "master/persist_guard.h"
#include "info_messages.h"

namespace tallymarker {

namespace {

const char unrecognizedText[] =
    "TallyMarker Error:  Unrecognized TallyMarker data found; aborting load.";
const char versionMissingText[] = "TallyMarker Load Error:  Version Number Missing; aborting load.";
const char unsupportedVersionText[] =
    "TallyMarker Load Error:  Unsupported Version; aborting load.";
const char outOfMemoryText[] = "TallyMarker Load Error:  Out of memory; aborting load.";
// A time that is not finite (an overflowing exponent, "nan") cannot be
// placed on the timeline nor jumped to: the block is refused whole, naming
// the line, so that the entry stays in the scene as it is until mended.
char notFiniteText[128];

const char secondEntryText[] =
    "TallyMarker:  The scene holds a second TallyMarker entry; its groups were added after the "
    "groups already loaded.";
const char secondEntryNote[] = "The second entry is removed; save the scene to keep its groups.";

// The writer writes an Enabled line for every enabled marker and none for a
// disabled one, so a marker read from a block is enabled only by its
// Enabled line; a marker that starts enabled would come back enabled after
// being saved disabled.
constexpr uint8_t enabledBeforeEnabledLine = 0;

// What a load changed in the store, so that a load that runs out of memory
// can give the store back as it was: the groups it appended, and the start
// state's group it filled (its name set aside until the load ends).
struct BlockReader {
  int depth = 1;
  MarkerGroup *group = nullptr;
  Marker *marker = nullptr;
  bool sawGroup = false;
  bool reused = false;
  bool outOfMemory = false;
  uint32_t firstAppended = 0;
  uint32_t currentGroupBefore = 0;
  char *reusedName = nullptr;
  bool reusedRenamed = false;
  int unknownRecords = 0;  // open records the reader does not know
  int linesRead = 1;       // the header
  int notFiniteLine = 0;   // the block's first line with a time not finite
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

// A number of the line just read; its end is never past the buffer's.
double readLineNumber(const char *value) {
  return readNumber(value, lineBuffer + lineBufferSize - 1);
}

// The store's start state (one group, no markers) gives its group to the
// block's first group; otherwise a new group is appended.  Null when no
// group can be had, in which case the group's lines are passed over.
MarkerGroup *groupToRead(BlockReader &reader) {
  bool first = !reader.sawGroup;
  reader.sawGroup = true;
  if (first && markerStore.groups.count == 1 && groupAt(markerStore, 0)->markers.count == 0) {
    MarkerGroup *group = groupAt(markerStore, 0);
    reader.reused = true;
    reader.reusedName = group->name;
    group->name = nullptr;
    return group;
  }
  MarkerGroup *group = createGroup();
  if (group == nullptr || !makeRoomForMany(markerStore.groups)) {
    freeGroup(group);
    reader.outOfMemory = true;
    return nullptr;
  }
  append(markerStore.groups, group);
  return group;
}

// Appended in block order (sorted once the block is read); null when it
// cannot be added.
Marker *markerToRead(BlockReader &reader) {
  if (reader.group == nullptr) return nullptr;
  Marker *marker = createMarker();
  if (marker == nullptr || !makeRoomForMany(reader.group->markers)) {
    freeMarker(marker);
    reader.outOfMemory = true;
    return nullptr;
  }
  marker->enabled = enabledBeforeEnabledLine;
  append(reader.group->markers, marker);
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

// A name that cannot be copied leaves none, which the load must not keep.
void readName(BlockReader &reader, char *&slot, const char *line) {
  const char *value = wordAfter(line, 1);
  replaceText(slot, value);
  if (value != nullptr && slot == nullptr) reader.outOfMemory = true;
}

// Each returns whether the line was one it knows.
bool readStoreLine(BlockReader &reader, const char *line) {
  if (beginsWithKeyword(line, "Group", 5)) {
    reader.group = groupToRead(reader);
    reader.depth = 2;
  } else if (beginsWithKeyword(line, "CurrentGroup", 5)) {
    readCurrentGroup(reader, line);
  } else {
    return false;
  }
  return true;
}

bool readGroupLine(BlockReader &reader, const char *line) {
  if (beginsWithKeyword(line, "Name", 4)) {
    if (reader.group == nullptr) return true;
    if (reader.reused && reader.group == groupAt(markerStore, 0)) reader.reusedRenamed = true;
    readName(reader, reader.group->name, line);
  } else if (beginsWithKeyword(line, "Marker", 4)) {
    reader.marker = markerToRead(reader);
    reader.depth = 3;
  } else {
    return false;
  }
  return true;
}

// The colour, length and note lines, whose keywords no other line of a
// marker begins with.  An unknown colour or a length that is negative or
// not finite leaves none.  Whether the line was one of them.
bool readMarkerDetail(BlockReader &reader, Marker &marker, const char *line) {
  const char *value = wordAfter(line, 1);
  if (beginsWithKeyword(line, "Colour", 6)) {
    marker.colour = value == nullptr ? noColour : markerColourNamed(value, skipWord(value) - value);
  } else if (beginsWithKeyword(line, "Length", 6)) {
    const double length = value == nullptr ? 0 : readLineNumber(value);
    marker.length = std::isfinite(length) && length > 0 ? length : 0;
  } else if (beginsWithKeyword(line, "Note", 4)) {
    readName(reader, marker.note, line);
  } else {
    return false;
  }
  return true;
}

bool readMarkerLine(BlockReader &reader, Marker &marker, const char *line) {
  if (beginsWithKeyword(line, "Name", 4)) {
    readName(reader, marker.name, line);
  } else if (beginsWithKeyword(line, "Time", 4)) {
    if (const char *value = wordAfter(line, 1)) marker.time = readLineNumber(value);
    if (!std::isfinite(marker.time) && reader.notFiniteLine == 0)
      reader.notFiniteLine = reader.linesRead;
  } else if (beginsWithKeyword(line, "Enabled", 7)) {
    marker.enabled = 1;
  } else if (beginsWithKeyword(line, "Key", 3)) {
    if (const char *value = wordAfter(line, 1)) marker.key = readInteger(value);
  } else {
    return readMarkerDetail(reader, marker, line);
  }
  return true;
}

bool isBlockKeyword(const char *line) {
  return beginsWithKeyword(line, "Group", 5) || beginsWithKeyword(line, "CurrentGroup", 5) ||
         beginsWithKeyword(line, "Name", 4) || beginsWithKeyword(line, "Marker", 4) ||
         beginsWithKeyword(line, "Time", 4) || beginsWithKeyword(line, "Enabled", 7) ||
         beginsWithKeyword(line, "Key", 3) || beginsWithKeyword(line, "Colour", 6) ||
         beginsWithKeyword(line, "Length", 6) || beginsWithKeyword(line, "Note", 4);
}

// A word (and perhaps more) followed by "{" as the line's last character.
bool endsInRecordStart(const char *line) {
  const char *last = nullptr;
  for (const char *at = line; *at != '\0'; ++at)
    if (!isBlank(*at)) last = at;
  return last != nullptr && *last == '{' && last != line;
}

// In the block, such a line of a word the block does not use opens a record
// of its own.  A brace alone, or a keyword of the block standing at the
// wrong depth, is an unknown line like any other.
bool opensRecord(const char *line) {
  return endsInRecordStart(line) && !isBlockKeyword(line);
}

// A record the reader does not know (a later version's, or another
// program's) is passed over to its own closing line, so that its "}" does
// not end the marker, group or block around it; inside it every record
// start counts, whatever its word.
void skipRecordLine(BlockReader &reader, const char *line) {
  if (line[0] == '}')
    --reader.unknownRecords;
  else if (endsInRecordStart(line))
    ++reader.unknownRecords;
}

void handleLine(BlockReader &reader, const char *line) {
  if (reader.unknownRecords > 0) return skipRecordLine(reader, line);
  if (line[0] == '}') {
    --reader.depth;
    return;
  }
  bool known = true;
  if (reader.depth == 1) {
    known = readStoreLine(reader, line);
  } else if (reader.depth == 2) {
    known = readGroupLine(reader, line);
  } else if (reader.marker != nullptr) {
    known = readMarkerLine(reader, *reader.marker, line);
  }
  if (!known && opensRecord(line)) ++reader.unknownRecords;
}

// Markers are appended in block order; each group the block filled then
// learns its enabled count, keys and order in one pass, and only a group
// found out of order is sorted, stably, so that markers of equal time keep
// their order in the block.
void sortLoadedGroups(const BlockReader &reader) {
  uint32_t first = reader.reused ? 0 : reader.firstAppended;
  for (uint32_t index = first; index < markerStore.groups.count; ++index) {
    MarkerGroup &group = *groupAt(markerStore, index);
    relearnMarkers(group);
    if (group.inOrder == 0) sortMarkers(group);
  }
}

// The start state's group gets its own name back unless a Name line gave
// it another.
void settleReusedName(BlockReader &reader) {
  if (!reader.reused) return;
  MarkerGroup &group = *groupAt(markerStore, 0);
  if (reader.reusedRenamed) {
    freeMemory(reader.reusedName);
  } else {
    group.name = reader.reusedName;
  }
}

// Gives back, without allocating, what the load added: the appended groups
// go, and the start state's group is emptied and named as before.
void undoLoad(BlockReader &reader) {
  for (uint32_t index = reader.firstAppended; index < markerStore.groups.count; ++index)
    freeGroup(groupAt(markerStore, index));
  markerStore.groups.count = reader.firstAppended;
  if (reader.reused) {
    MarkerGroup &group = *groupAt(markerStore, 0);
    for (uint32_t index = 0; index < group.markers.count; ++index)
      freeMarker(markerAt(group, index));
    group.markers.count = 0;
    relearnMarkers(group);
    freeMemory(group.name);
    group.name = reader.reusedName;
  }
  markerStore.currentGroup = reader.currentGroupBefore;
}

// A scene holds a second entry of this master when two scenes' entries
// were pasted into one file: its groups join the store, and the entry goes
// when the duplicate master is removed.
void tellOfSecondEntry() {
  if (markerStore.masterLookup == nullptr) return;
  auto *messages = static_cast<InfoMessages *>(
      markerStore.masterLookup(INFO_MESSAGES_GLOBAL, GLOBAL_USE_TRANSIENT));
  if (messages == nullptr || messages->showError == nullptr) return;
  messages->showError(secondEntryText, secondEntryNote);
}

}  // namespace

// A block that ends before its closing brace keeps what was read and is no
// error; an empty block loads nothing.  A load that runs out of memory or
// meets a time that is not finite leaves the store as it was and says so,
// so that the block is not half read.
const char *loadInstance(void *, const LoadState *state) {
  if (state == nullptr || state->readLine == nullptr) return nullptr;
  // Each instance's load reads its own entry, so every load runs; it ends
  // a save pass under way, so that the next save writes the whole store.
  endPersistPass(markerStore);
  const char *line = readBlockLine(*state);
  if (line == nullptr) return nullptr;
  if (!beginsWithKeyword(line, "TallyMarker", 11)) return unrecognizedText;
  const char *version = wordAfter(line, 1);
  if (version == nullptr) return versionMissingText;
  if (readInteger(version) != 1) return unsupportedVersionText;
  BlockReader reader;
  reader.firstAppended = markerStore.groups.count;
  reader.currentGroupBefore = markerStore.currentGroup;
  while (reader.depth > 0 && reader.notFiniteLine == 0 &&
         (line = readBlockLine(*state)) != nullptr) {
    ++reader.linesRead;
    handleLine(reader, line);
  }
  if (reader.outOfMemory || reader.notFiniteLine != 0) {
    undoLoad(reader);
    if (reader.outOfMemory) return outOfMemoryText;
    std::snprintf(notFiniteText, sizeof notFiniteText,
                  "TallyMarker Load Error:  Time not finite on line %d of the block; aborting "
                  "load.",
                  reader.notFiniteLine);
    return notFiniteText;
  }
  settleReusedName(reader);
  sortLoadedGroups(reader);
  if (markerStore.InstanceCount > 1 && !reader.reused) tellOfSecondEntry();
  showCurrentGroup();
  return nullptr;
}

}  // namespace tallymarker
