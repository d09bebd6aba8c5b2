// The exported module header, the server table and the module's start-up.
//
// The whole table is constant data, complete before any code of the module
// runs: slots 0 to 39 are the Layout commands, the twelve "Mark Frame As Key
// N" and twelve "Jump To Marker At Key N" servers generated from their name
// stems; slots 40 to 43 are the master handler, its interface and the two
// panel commands.
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "about/about_panel.h"
#include "commands/command_servers.h"
#include "support/server_names.h"
#include "master/master_servers.h"
#include "module_header.h"

namespace tallymarker {

namespace {

constexpr std::size_t fixedCommandCount = 16;
constexpr std::size_t keySlotCount = 12;
constexpr std::size_t commandCount = fixedCommandCount + 2 * keySlotCount;
// 16 fixed commands and 2 * 12 numbered ones make 40, and the master handler, its interface and
// the two panels bring the table to 44.
constexpr std::size_t serverCount = commandCount + 4;
constexpr std::size_t tagListLength = 3;  // long name, short name, end

using TagList = std::array<ServerTag, tagListLength>;

// What one command needs in the server table; the two titles reach the table through a tag list
// built by commandTagLists.
struct CommandRow {
  const char *name;
  const char *longName;
  const char *shortName;
  ServerActivation activation;
};

// The order here fixes slots 0 to 15. A new row needs fixedCommandCount raised with it, which
// moves each numbered command and the last four entries along.
constexpr std::array<CommandRow, fixedCommandCount> fixedCommands{{
    {"RX-D_JumpToRenderFirstFrame", "RX-D  Jump to First Frame (Render)", "To Start (Render)",
     jumpToRenderFirstFrame},
    {"RX-D_JumpToRenderLastFrame", "RX-D  Jump to Last Frame (Render)", "To End (Render)",
     jumpToRenderLastFrame},
    {"RX-D_JumpToPreviewFirstFrame", "RX-D  Jump to First Frame (Preview)", "To Start (Preview)",
     jumpToPreviewFirstFrame},
    {"RX-D_JumpToPreviewLastFrame", "RX-D  Jump to Last Frame (Preview)", "To End (Preview)",
     jumpToPreviewLastFrame},
    {"RX-D_NextFrameByRenderStep", "RX-D  Next Frame At Step (Render)", "Next Step (Render)",
     nextFrameByRenderStep},
    {"RX-D_PreviousFrameByRenderStep", "RX-D  Previous Frame At Step (Render)",
     "Prev Step (Render)", previousFrameByRenderStep},
    {"RX-D_NextFrameByPreviewStep", "RX-D  Next Frame At Step (Preview)", "Next Step (Preview)",
     nextFrameByPreviewStep},
    {"RX-D_PreviousFrameByPreviewStep", "RX-D  Previous Frame At Step (Preview)",
     "Prev Step (Preview)", previousFrameByPreviewStep},
    {"RX-D_SetRenderRangeToPreviewRange", "RX-D  Set Render Range to Preview Range",
     "Set Render To Preview", setRenderRangeToPreviewRange},
    {"RX-D_SetPreviewRangeToRenderRange", "RX-D  Set Preview Range to Render Range",
     "Set Preview To Render", setPreviewRangeToRenderRange},
    {"RX-D_JumpToNextMarker", "RX-D  Jump To Next Marker", "Jump To Next Marker", jumpToNextMarker},
    {"RX-D_JumpToPreviousMarker", "RX-D  Jump To Previous Marker", "Jump To Previous Marker",
     jumpToPreviousMarker},
    {"RX-D_JumpToNextMarkerGroup", "RX-D  Jump To Next Marker Group", "Jump To Next Marker Group",
     jumpToNextMarkerGroup},
    {"RX-D_JumpToPreviousMarkerGroup", "RX-D  Jump To Previous Marker Group",
     "Jump To Previous Marker Group", jumpToPreviousMarkerGroup},
    {"RX-D_MarkFrame", "RX-D  Mark Frame", "Mark Frame", markFrame},
    {"RX-D_UnmarkFrame", "RX-D  Unmark Frame", "Unmark Frame", unmarkFrame},
}};

// A name stem followed by a slot number in decimal, as constant data.
struct NumberedText {
  // The longest stem, "RX-D  Jump To Marker At Key ", has 28 characters; two digits and the
  // terminator make 31, so 40 leaves room.
  char text[40];
};

// Handles numbers up to 99: 7 writes just '7', while 12 writes '1' (12 / 10) and then '2' (12 %
// 10). Since the results initialise constexpr data, a stem too long for the array stops the build
// instead of overrunning it at run time.
constexpr NumberedText numbered(std::string_view stem, std::size_t number) {
  NumberedText result{};
  std::size_t length = 0;
  for (char letter : stem) result.text[length++] = letter;
  if (number >= 10) result.text[length++] = static_cast<char>('0' + number / 10);
  // No terminator is written after the last digit, because result{} has already filled the array
  // with zeros.
  result.text[length] = static_cast<char>('0' + number % 10);
  return result;
}

struct NumberedNames {
  NumberedText name;
  NumberedText longName;
  NumberedText shortName;
};

// Entry 0 holds the names for key 1 and entry 11 those for key 12; numberedRows relies on the
// activations having the same offset.
constexpr std::array<NumberedNames, keySlotCount> numberedNames(std::string_view name,
                                                                std::string_view longName,
                                                                std::string_view shortName) {
  std::array<NumberedNames, keySlotCount> names{};
  for (std::size_t slot = 1; slot <= keySlotCount; ++slot)
    names[slot - 1] = {numbered(name, slot), numbered(longName, slot), numbered(shortName, slot)};
  return names;
}

// These arrays need static storage: the command rows, and through them the server table, keep
// pointers into their text.
constexpr auto markAsNames =
    numberedNames("RX-D_MarkFrameAs", "RX-D  Mark Frame As Key ", "Mark Frame As Key ");
constexpr auto jumpToNames =
    numberedNames("RX-D_JumpToMarker", "RX-D  Jump To Marker At Key ", "Jump To Marker At Key ");

// An activation gets no argument that tells which command was called, so the key is built into the
// function: each key has its own instantiation, and its address in the table carries the number.
template <int32_t Key>
int32_t markFrameAs(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return markFrameAsKey(Key, version, lookup, localRecord);
}

// Same scheme as markFrameAs, with the key handed to jumpToKey.
template <int32_t Key>
int32_t jumpToMarkerAt(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return jumpToKey(Key, version, lookup, localRecord);
}

// Expands the indices 0 to 11 into markFrameAs<1> to markFrameAs<12>, in the order of the names.
template <std::size_t... Index>
constexpr std::array<ServerActivation, keySlotCount> markAsActivations(
    std::index_sequence<Index...>) {
  return {markFrameAs<static_cast<int32_t>(Index + 1)>...};
}

template <std::size_t... Index>
constexpr std::array<ServerActivation, keySlotCount> jumpToActivations(
    std::index_sequence<Index...>) {
  return {jumpToMarkerAt<static_cast<int32_t>(Index + 1)>...};
}

// Pairs names and activations by position, so slot 0 joins "RX-D_MarkFrameAs1" with
// markFrameAs<1>. The rows point into the names passed in, which must therefore outlive them; a
// temporary array would leave dangling pointers.
constexpr std::array<CommandRow, keySlotCount> numberedRows(
    const std::array<NumberedNames, keySlotCount> &names,
    const std::array<ServerActivation, keySlotCount> &activations) {
  std::array<CommandRow, keySlotCount> rows{};
  for (std::size_t slot = 0; slot < keySlotCount; ++slot)
    rows[slot] = {names[slot].name.text, names[slot].longName.text, names[slot].shortName.text,
                  activations[slot]};
  return rows;
}

constexpr auto markAsRows =
    numberedRows(markAsNames, markAsActivations(std::make_index_sequence<keySlotCount>{}));
constexpr auto jumpToRows =
    numberedRows(jumpToNames, jumpToActivations(std::make_index_sequence<keySlotCount>{}));

// Joins the three groups in slot order: fixed commands at 0 to 15, "Mark Frame As" at 16 to 27 and
// "Jump To Marker" at 28 to 39. "RX-D_JumpToMarker1" thus lands in slot 28.
constexpr std::array<CommandRow, commandCount> allCommands() {
  std::array<CommandRow, commandCount> rows{};
  std::size_t slot = 0;
  for (const CommandRow &row : fixedCommands) rows[slot++] = row;
  for (const CommandRow &row : markAsRows) rows[slot++] = row;
  for (const CommandRow &row : jumpToRows) rows[slot++] = row;
  return rows;
}

constexpr auto commandRows = allCommands();

// The entry with a null text and tag 0 ends the list, so tagListLength counts it as well.
constexpr TagList tagsOf(const char *longName, const char *shortName) {
  return {{{longName, SERVER_TAG_LONG_NAME}, {shortName, SERVER_TAG_SHORT_NAME}, {nullptr, 0}}};
}

// List n belongs to row n of commandRows; allEntries uses one index for both.
constexpr std::array<TagList, commandCount> commandTagLists() {
  std::array<TagList, commandCount> lists{};
  for (std::size_t slot = 0; slot < commandCount; ++slot)
    lists[slot] = tagsOf(commandRows[slot].longName, commandRows[slot].shortName);
  return lists;
}

// Kept at namespace scope because the server table stores the address of each list, not a copy of
// its tags.
constexpr auto commandTags = commandTagLists();
constexpr TagList masterTags = tagsOf("RX-D  Tally Marker", "Tally Marker");
constexpr TagList propertiesTags = tagsOf("RX-D  Tally Marker Panel", "Tally Marker Panel");
constexpr TagList detailsTags = tagsOf("RX-D  Tally Marker Details", "Tally Marker Details");

// All 44 entries and the empty end entry.
constexpr std::array<ServerEntry, serverCount + 1> allEntries() {
  // The braces clear all 45 entries and the code below fills 44 of them, which leaves index 44 as
  // the empty end entry.
  std::array<ServerEntry, serverCount + 1> entries{};
  for (std::size_t slot = 0; slot < commandCount; ++slot)
    entries[slot] = {layoutGenericClass, commandRows[slot].name, commandRows[slot].activation,
                     commandTags[slot].data()};
  // The handler and its interface share one name and one tag list; the class in the first field
  // tells them apart.
  entries[commandCount] = {masterHandlerClass, masterServerName, activateMaster, masterTags.data()};
  entries[commandCount + 1] = {masterInterfaceClass, masterServerName, activateInterface,
                               masterTags.data()};
  entries[commandCount + 2] = {layoutGenericClass, "RX-D_TallyMarkerProperties", activateProperties,
                               propertiesTags.data()};
  entries[commandCount + 3] = {layoutGenericClass, "RX-D_TallyMarkerDetails", activateDetails,
                               detailsTags.data()};
  return entries;
}

// With constinit the build fails if an entry could not be computed at compile time, so the table
// never depends on the order in which static objects are set up. Unlike constexpr it leaves the
// array writable, and data() yields a pointer to non-const entries for the module header.
constinit std::array<ServerEntry, serverCount + 1> serverTable = allEntries();

// The store is built as the library loads (markers/store_lifetime.cpp), the
// only object of the module made at that time; the About text is made here.
void *onStartup() {
  buildAboutLines();
  return reinterpret_cast<void *>(static_cast<intptr_t>(4));
}

// Frees nothing and ignores its argument, so the number onStartup returns as a pointer is never
// dereferenced here.
void onShutdown(void *) {}

}  // namespace

}  // namespace tallymarker

// The module's one export.
extern "C" {
// C linkage and default visibility keep this symbol exported under its plain name, even in a build
// that hides symbols by default. Start-up, shutdown and the server table are all reached through
// it.
__attribute__((visibility("default"))) ModuleHeader _mod_descrip = {
    MODULE_SYNC_WORD,       MODULE_VERSION,          MODULE_MACHINE_CODE,
    tallymarker::onStartup, tallymarker::onShutdown, tallymarker::serverTable.data(),
};
}
