// Comma-separated values (RFC 4180): a header row naming the columns, then
// one row per marker.  Columns are found by name; time or frame suffices.
#include "csv_rows.h"
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "quoted_value.h"

namespace interchange {

namespace {

struct Columns {
  int group = -1, name = -1, time = -1, frame = -1, key = -1, enabled = -1;

  static Columns of(const Row &header, int line) {
    Columns columns;
    const std::pair<const char *, int Columns::*> known[] = {
        {"group", &Columns::group}, {"name", &Columns::name},   {"time", &Columns::time},
        {"frame", &Columns::frame}, {"key", &Columns::key},     {"enabled", &Columns::enabled}};
    for (const auto &[title, column] : known) columns.*column = columnOf(header, title);
    if (columns.time < 0 && columns.frame < 0)
      throw InputError(line, "the header names neither a time nor a frame column");
    return columns;
  }
};

std::string cell(const Row &row, int column) {
  return column < 0 ? std::string() : std::string(trimBlanks(row[column]));
}

ImportedMarker markerOf(const Row &row, const Columns &columns, int line) {
  ImportedMarker marker;
  marker.line = line;
  marker.group = cell(row, columns.group);
  marker.name = blockName(columns.name < 0 ? std::string() : row[columns.name]);
  const std::string time = cell(row, columns.time), frame = cell(row, columns.frame);
  if (!time.empty()) {
    marker.time = readDecimal(time);
    if (!marker.time) throw InputError(line, "the time " + quotedValue(time) + " is not a number");
  } else if (!frame.empty()) {
    marker.frame = readDecimal(frame);
    if (!marker.frame)
      throw InputError(line, "the frame " + quotedValue(frame) + " is not a number");
  } else {
    throw InputError(line, "the row has neither a time nor a frame");
  }
  marker.key = readKey(cell(row, columns.key), line);
  marker.enabled = readEnabled(cell(row, columns.enabled), line);
  return marker;
}

}  // namespace

ImportedMarkers readCsv(std::string_view text, const ReaderOptions &) {
  RowReader reader(text);
  int line = 1;
  const auto header = reader.next(line);
  if (!header) throw InputError(1, "the file is empty: it needs a header row");
  const Columns columns = Columns::of(*header, line);
  ImportedMarkers imported;
  imported.givesStates = true;
  while (const auto row = reader.next(line)) {
    if (row->size() == 1 && trimBlanks(row->front()).empty()) continue;
    if (row->size() != header->size())
      throw InputError(line, "the row has " + std::to_string(row->size()) +
                                 " fields where the header has " +
                                 std::to_string(header->size()));
    imported.markers.push_back(markerOf(*row, columns, line));
  }
  return imported;
}

}  // namespace interchange
