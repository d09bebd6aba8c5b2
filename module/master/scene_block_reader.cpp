// Reads the master's block of the scene into the store.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "panel/marker_panel.h"
#include "support/allocation.h"
#include "support/host_notice.h"
#include "markers/marker_chunks.h"
#include "markers/marker_colours.h"
#include "markers/marker_store.h"
#include "support/whole_characters.h"
#include "master/block_limits.h"
#include "master/block_text.h"
#include "master/block_values.h"
#include "master/master_callbacks.h"
#include "master/persist_guard.h"
#include "master/record_lines.h"
#include "master/unread_lines.h"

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
const char unreadLinesNote[] = "They are kept in the scene file where they stand.";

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
  // The marker being read is gathered here and made a record, with its name
  // just after it in a chunk of the load's markers, once its lines are
  // read; marker points at it meanwhile, and is null when its lines are
  // passed over.
  Marker *marker = nullptr;
  Marker pending{};
  std::size_t pendingNameLength = 0;
  MarkerCarver carver;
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
  // For the places of kept records (markers/kept_records.h): the lines of
  // the block, of the group and of the marker read so far; in the block
  // the groups the store held before count too.
  uint32_t places[3] = {1, 0, 0};
  uint32_t blockPlaceOffset = 0;
  // The record being passed over: its lines, the depth it stands at, its
  // place there and its first line.
  RecordLines record;
  int recordDepth = 0;
  uint32_t recordPlace = 0;
  int recordLine = 0;
  // The records that were the store's and the reused group's before.
  uint32_t blockKeptBefore = 0;
  uint32_t reusedKeptBefore = 0;
  UnreadLines unread;
};

// Every line of the block up to longestBlockLine bytes is read whole.
constexpr std::size_t lineBufferSize = longestBlockLine + 1;
char lineBuffer[lineBufferSize];
// The name of the marker being read, until its record is made.
char pendingName[lineBufferSize];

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

bool inStartState() {
  return markerStore.groups.count == 1 && groupAt(markerStore, 0)->markers.count == 0;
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
  if (first && inStartState()) {
    MarkerGroup *group = groupAt(markerStore, 0);
    relearnMarkers(*group);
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

// Null when the group's lines are passed over.
Marker *markerToRead(BlockReader &reader) {
  if (reader.group == nullptr) return nullptr;
  reader.pending = Marker{};
  reader.pending.enabled = enabledBeforeEnabledLine;
  reader.pendingNameLength = 0;
  return &reader.pending;
}

// The marker read becomes a record appended in block order (sorted once the
// block is read); what it holds is freed when it cannot be added.
void addMarkerRead(BlockReader &reader) {
  if (reader.marker == nullptr) return;
  reader.marker = nullptr;
  Marker *marker = makeRoomForMany(reader.group->markers)
                       ? carveMarker(reader.carver, reader.pending, reader.pending.name,
                                     reader.pendingNameLength)
                       : nullptr;
  if (marker == nullptr) {
    freeMemory(reader.pending.note);
    freeKept(reader.pending.kept);
    reader.outOfMemory = true;
    return;
  }
  appendMarker(*reader.group, marker);
}

// A later Name line of the marker replaces the name of an earlier one.
void readMarkerName(BlockReader &reader, const char *value) {
  const std::size_t length = value == nullptr ? 0 : std::strlen(value);
  reader.pendingNameLength = length;
  reader.pending.name = nullptr;
  if (length == 0) return;
  std::memcpy(pendingName, value, length);
  reader.pending.name = pendingName;
}

void readCurrentGroup(const BlockReader &reader, const char *value) {
  if (!reader.reused || value == nullptr) return;
  int32_t index = readInteger(value);
  bool valid = index >= 0 && static_cast<uint32_t>(index) < markerStore.groups.count;
  markerStore.currentGroup = valid ? static_cast<uint32_t>(index) : 0;
}

// A name that cannot be copied leaves none, which the load must not keep.
void readName(BlockReader &reader, char *&slot, const char *value) {
  replaceText(slot, value);
  if (value != nullptr && slot == nullptr) reader.outOfMemory = true;
}

// Each returns whether the line was one it knows.
bool readStoreLine(BlockReader &reader, const char *line) {
  if (beginsWithKeyword(line, "Group", 5)) {
    reader.group = groupToRead(reader);
    reader.depth = 2;
  } else if (beginsWithKeyword(line, "CurrentGroup", 5)) {
    readCurrentGroup(reader, valueAfterKeyword(line, 5));
  } else {
    return false;
  }
  return true;
}

bool readGroupLine(BlockReader &reader, const char *line) {
  if (beginsWithKeyword(line, "Name", 4)) {
    if (reader.group == nullptr) return true;
    if (reader.reused && reader.group == groupAt(markerStore, 0)) reader.reusedRenamed = true;
    readName(reader, reader.group->name, valueAfterKeyword(line, 4));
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
  if (beginsWithKeyword(line, "Colour", 6)) {
    const char *value = valueAfterKeyword(line, 6);
    marker.colour = value == nullptr ? noColour : markerColourNamed(value, skipWord(value) - value);
  } else if (beginsWithKeyword(line, "Length", 6)) {
    const char *value = valueAfterKeyword(line, 6);
    const double length = value == nullptr ? 0 : readLineNumber(value);
    marker.length = std::isfinite(length) && length > 0 ? length : 0;
  } else if (beginsWithKeyword(line, "Note", 4)) {
    readName(reader, marker.note, valueAfterKeyword(line, 4));
  } else {
    return false;
  }
  return true;
}

bool readMarkerLine(BlockReader &reader, Marker &marker, const char *line) {
  if (beginsWithKeyword(line, "Name", 4)) {
    readMarkerName(reader, valueAfterKeyword(line, 4));
  } else if (beginsWithKeyword(line, "Time", 4)) {
    if (const char *value = valueAfterKeyword(line, 4)) marker.time = readLineNumber(value);
    if (!std::isfinite(marker.time) && reader.notFiniteLine == 0)
      reader.notFiniteLine = reader.linesRead;
  } else if (beginsWithKeyword(line, "Enabled", 7)) {
    marker.enabled = 1;
  } else if (beginsWithKeyword(line, "Key", 3)) {
    if (const char *value = valueAfterKeyword(line, 3)) marker.key = readInteger(value);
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

// The kept records of the block, group or marker at the depth; null when
// the load has no such holder (it ran out of memory).
KeptRecord **keptAt(BlockReader &reader, int depth) {
  if (depth == 1) return &markerStore.kept;
  if (depth == 2) return reader.group != nullptr ? &reader.group->kept : nullptr;
  return reader.marker != nullptr ? &reader.marker->kept : nullptr;
}

// The lines of a record the reader does not know (a later version's, or
// another program's) are kept whole, with its place among the lines around
// it, for the save to write back.  Its line is the whole line as read, its
// leading blanks included.
void beginRecord(BlockReader &reader) {
  reader.unknownRecords = 1;
  reader.recordDepth = reader.depth;
  reader.recordPlace = reader.places[reader.depth - 1];
  if (reader.depth == 1) reader.recordPlace += reader.blockPlaceOffset;
  reader.recordLine = reader.linesRead;
  if (!addRecordLine(reader.record, lineBuffer)) reader.outOfMemory = true;
}

void endRecord(BlockReader &reader) {
  noteUnread(reader.unread, reader.recordLine, reader.linesRead);
  KeptRecord *record = takeRecord(reader.record, reader.recordPlace);
  KeptRecord **kept = keptAt(reader, reader.recordDepth);
  if (record == nullptr || kept == nullptr) {
    freeKeptAfter(record, 0);
    reader.outOfMemory = true;
    return;
  }
  appendKept(*kept, record);
}

// The record goes on to its own closing line, so that its "}" does not end
// the marker, group or block around it; inside it every record start
// counts, whatever its word.
void keepRecordLine(BlockReader &reader, const char *line) {
  if (line[0] == '}')
    --reader.unknownRecords;
  else if (endsInRecordStart(line))
    ++reader.unknownRecords;
  if (!addRecordLine(reader.record, lineBuffer)) reader.outOfMemory = true;
  if (reader.unknownRecords == 0) endRecord(reader);
}

// A known line counts as one of its holder's lines; a Group or Marker line
// also begins the count of the record it opens.
void countLine(BlockReader &reader, int depth) {
  ++reader.places[depth - 1];
  if (reader.depth > depth) reader.places[reader.depth - 1] = 1;
}

// The records after the last line of a block, group or marker stand at its
// end, after whatever a later edit adds there.
void closeHolder(BlockReader &reader, int depth) {
  KeptRecord **kept = keptAt(reader, depth);
  if (kept == nullptr) return;
  uint32_t lines = reader.places[depth - 1];
  if (depth == 1) lines += reader.blockPlaceOffset;
  KeptRecord **slot = kept;
  KeptRecord *atEnd = nullptr;
  while (*slot != nullptr) {
    KeptRecord *record = *slot;
    if (record->place != lines) {
      slot = &record->next;
      continue;
    }
    *slot = record->next;
    record->place = keptAtEnd;
    appendKept(atEnd, record);
  }
  if (atEnd != nullptr) *slot = atEnd;
}

// A marker's records are settled before it becomes a record of its own.
void closeHolderAt(BlockReader &reader, int depth) {
  closeHolder(reader, depth);
  if (depth == 3) addMarkerRead(reader);
}

void handleLine(BlockReader &reader, const char *line) {
  if (reader.unknownRecords > 0) return keepRecordLine(reader, line);
  if (line[0] == '}') {
    closeHolderAt(reader, reader.depth--);
    return;
  }
  const int depth = reader.depth;
  bool known = true;
  if (reader.depth == 1) {
    known = readStoreLine(reader, line);
  } else if (reader.depth == 2) {
    known = readGroupLine(reader, line);
  } else if (reader.marker != nullptr) {
    known = readMarkerLine(reader, *reader.marker, line);
  }
  if (known)
    countLine(reader, depth);
  else if (opensRecord(line))
    beginRecord(reader);
}

// A record the block ends inside of gets the closing lines it lacks, at the
// indentation of its first line: written back without them, it would take
// the block's own closing lines at the next load, and more at each save.
void closeOpenRecord(BlockReader &reader) {
  char closing[66];
  std::size_t indent = 0;
  for (; indent < sizeof closing - 2 && indent < reader.record.size; ++indent) {
    const char c = reader.record.bytes[indent];
    if (c != ' ' && c != '\t') break;
    closing[indent] = c;
  }
  std::memcpy(closing + indent, "}", 2);
  for (; reader.unknownRecords > 0; --reader.unknownRecords)
    if (!addRecordLine(reader.record, closing)) reader.outOfMemory = true;
  endRecord(reader);
}

// A block that ends inside a record, or before its own closing lines, keeps
// what it holds.
void endBlock(BlockReader &reader) {
  if (reader.unknownRecords > 0) closeOpenRecord(reader);
  for (; reader.depth > 0; --reader.depth) closeHolderAt(reader, reader.depth);
}

// Markers are appended in block order, each group the block filled
// learning its enabled count and order meanwhile; only a group found out of
// order is sorted, stably, so that markers of equal time keep their order in
// the block.
void sortLoadedGroups(const BlockReader &reader) {
  uint32_t first = reader.reused ? 0 : reader.firstAppended;
  for (uint32_t index = first; index < markerStore.groups.count; ++index)
    settleAppendedMarkers(*groupAt(markerStore, index));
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
// go, the start state's group is emptied and named as before, and the
// records kept go, with the chunks of the markers read.
void undoLoad(BlockReader &reader) {
  freeRecordLines(reader.record);
  freeKeptAfter(markerStore.kept, reader.blockKeptBefore);
  for (uint32_t index = reader.firstAppended; index < markerStore.groups.count; ++index)
    freeGroup(groupAt(markerStore, index));
  markerStore.groups.count = reader.firstAppended;
  if (reader.reused) {
    MarkerGroup &group = *groupAt(markerStore, 0);
    for (uint32_t index = 0; index < group.markers.count; ++index)
      freeMarker(markerAt(group, index));
    group.markers.count = 0;
    freeKeptAfter(group.kept, reader.reusedKeptBefore);
    relearnMarkers(group);
    freeMemory(group.name);
    group.name = reader.reusedName;
  }
  markerStore.currentGroup = reader.currentGroupBefore;
  freeSpareChunks();
}

// A notice of the load, which the host shows beside the scene it loads.
void showNotice(const char *text, const char *note) {
  showHostNotice(markerStore.masterLookup, text, note);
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
  reader.blockKeptBefore = keptCount(markerStore.kept);
  if (!inStartState())
    reader.blockPlaceOffset = reader.firstAppended;
  else
    reader.reusedKeptBefore = keptCount(groupAt(markerStore, 0)->kept);
  while (reader.depth > 0 && reader.notFiniteLine == 0 &&
         (line = readBlockLine(*state)) != nullptr) {
    ++reader.linesRead;
    handleLine(reader, line);
  }
  endBlock(reader);
  finishCarving(reader.carver);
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
  freeSpareChunks();
  // A scene holds a second entry of this master when two scenes' entries
  // were pasted into one file: its groups join the store, and the entry
  // goes when the duplicate master is removed.
  if (markerStore.InstanceCount > 1 && !reader.reused) showNotice(secondEntryText, secondEntryNote);
  if (reader.unread.count > 0) showNotice(unreadLinesText(reader.unread), unreadLinesNote);
  showCurrentGroup();
  return nullptr;
}

}  // namespace tallymarker
