// Comma-separated values (RFC 4180): a header row naming the columns, then
// one row per marker.  Columns are found by name; time or frame suffices.
#include <map>
#include <new>

#include "csv_rows.h"
#include "detail_fields.h"
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "quoted_value.h"

namespace interchange {

namespace {

struct Columns {
  int group = -1, name = -1, time = -1, frame = -1, key = -1, enabled = -1;
  int colour = -1, length = -1, note = -1;

  static Columns of(const Row &header, int line) {
    Columns columns;
    const std::pair<const char *, int Columns::*> known[] = {
        {"group", &Columns::group},   {"name", &Columns::name},     {"time", &Columns::time},
        {"frame", &Columns::frame},   {"key", &Columns::key},       {"enabled", &Columns::enabled},
        {"colour", &Columns::colour}, {"length", &Columns::length}, {"note", &Columns::note}};
    for (const auto &[title, column] : known) columns.*column = columnOf(header, title);
    if (columns.time < 0 && columns.frame < 0)
      throw InputError(line, "the header names neither a time nor a frame column");
    return columns;
  }
};

std::string_view cell(const Row &row, int column) {
  return column < 0 ? std::string_view() : trimBlanks(row[column]);
}

// A name or note as the file gives it, blanks and all.
std::string_view whole(const Row &row, int column) {
  return column < 0 ? std::string_view() : row[column];
}

// Empty cells give none.
void readDetails(const Row &row, const Columns &columns, ImportedMarker &marker) {
  const std::string_view colour = cell(row, columns.colour), length = cell(row, columns.length);
  const auto colourNumber = colourOfText(colour);
  if (!colourNumber)
    throw InputError(marker.line, "the colour " + quotedValue(colour) + " is not " +
                                      colourChoices() + " (or empty for none)");
  marker.setColour(*colourNumber);
  if (!length.empty()) {
    const auto seconds = readDecimal(length);
    if (!seconds || !isLength(*seconds))
      throw InputError(marker.line, "the length " + quotedValue(length) +
                                        " is not a number of seconds from 0 up (or empty for "
                                        "none)");
    marker.setLength(*seconds);
  }
  marker.setNote(blockName(std::string(whole(row, columns.note))));
}

// The file's groups, each named once in `groups` at its first row.
class GroupIndex {
 public:
  explicit GroupIndex(std::vector<std::string> &groups) : groups_(groups) {}

  // The index of the group, or none for an empty name.
  int of(std::string_view name) {
    if (name.empty()) return -1;
    const auto found = index_.find(name);
    if (found != index_.end()) return found->second;
    groups_.emplace_back(name);
    return index_.emplace(name, static_cast<int>(groups_.size() - 1)).first->second;
  }

 private:
  std::vector<std::string> &groups_;
  std::map<std::string, int, std::less<>> index_;
};

// The marker of the row, read into its place in the list.
void readMarker(const Row &row, const Columns &columns, int line, GroupIndex &groups,
                ImportedMarker &marker) {
  marker.line = line;
  marker.group = groups.of(cell(row, columns.group));
  marker.name = blockName(std::string(whole(row, columns.name)));
  const std::string_view time = cell(row, columns.time), frame = cell(row, columns.frame);
  if (!time.empty()) {
    marker.setTime(readDecimal(time));
    if (!marker.time())
      throw InputError(line, "the time " + quotedValue(time) + " is not a number");
  } else if (!frame.empty()) {
    marker.setFrame(readDecimal(frame));
    if (!marker.frame())
      throw InputError(line, "the frame " + quotedValue(frame) + " is not a number");
  } else {
    throw InputError(line, "the row has neither a time nor a frame");
  }
  marker.key = readKey(cell(row, columns.key), line);
  marker.enabled = readEnabled(cell(row, columns.enabled), line);
  readDetails(row, columns, marker);
}

// Found by find (memchr), many bytes at a time rather than one by one.
std::size_t lineBreaks(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at) ++count;
  return count;
}

// A row per line as a rule: the list takes its room once, never copying
// itself as it grows.  A file of mostly blank lines may ask for more room
// than there is; its list then grows as it is read.
void reserveRows(std::vector<ImportedMarker> &markers, std::string_view text) {
  try {
    markers.reserve(lineBreaks(text));
  } catch (const std::bad_alloc &) {
  }
}

}  // namespace

ImportedMarkers readCsv(std::string_view text, const ReaderOptions &) {
  RowReader reader(text);
  int line = 1;
  Row row;
  if (!reader.next(row, line)) throw InputError(1, "the file is empty: it needs a header row");
  const Columns columns = Columns::of(row, line);
  const std::size_t width = row.size();
  ImportedMarkers imported;
  imported.givesStates = true;
  imported.lengthsInSeconds = true;
  reserveRows(imported.markers, text);
  GroupIndex groups(imported.groups);
  while (reader.next(row, line)) {
    if (row.size() == 1 && trimBlanks(row.front()).empty()) continue;
    if (row.size() != width)
      throw InputError(line, "the row has " + std::to_string(row.size()) +
                                 " fields where the header has " + std::to_string(width));
    readMarker(row, columns, line, groups, imported.markers.emplace_back());
  }
  return imported;
}

}  // namespace interchange
