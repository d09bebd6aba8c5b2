// A digital audio workstation's region/marker list: comma-separated values
// under the header "#,Name,Start,End,Length" (columns found by name), a row
// "M1,NAME,START,," a marker and "R1,NAME,START,END,LENGTH" a region, times
// as "m:ss.fff" or "h:mm:ss.fff".  A region gives a marker at its start with
// the region's length; its end gives a second one only when asked.
#include "csv_rows.h"
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "quoted_value.h"
#include "reaper_time.h"

namespace interchange {

namespace {

struct Columns {
  int id = -1, name = -1, start = -1, end = -1;

  static Columns of(const Row &header, int line) {
    Columns columns;
    const std::pair<const char *, int Columns::*> known[] = {{"#", &Columns::id},
                                                             {"name", &Columns::name},
                                                             {"start", &Columns::start},
                                                             {"end", &Columns::end}};
    for (const auto &[title, column] : known) columns.*column = columnOf(header, title);
    if (columns.id < 0 || columns.start < 0)
      throw InputError(line,
                       "the header is not a region/marker list's \"#,Name,Start,End,Length\"");
    return columns;
  }
};

// The row's field, empty when the row is shorter.
std::string_view cell(const Row &row, int column) {
  return column < 0 || column >= static_cast<int>(row.size()) ? std::string_view()
                                                              : trimBlanks(row[column]);
}

double timeOf(const Row &row, int column, int line) {
  const std::string_view text = cell(row, column);
  if (const auto seconds = readClockTime(text)) return *seconds;
  throw InputError(line, quotedValue(text) +
                             " is not a time m:ss.fff or h:mm:ss.fff (show the list in minutes and "
                             "seconds before exporting it)");
}

void readRow(const Row &row, const Columns &columns, int line, const ReaderOptions &options,
             ImportedMarkers &imported) {
  const std::string_view id = cell(row, columns.id);
  const bool region = !id.empty() && (id[0] == 'R' || id[0] == 'r');
  if (id.size() < 2 || !(region || id[0] == 'M' || id[0] == 'm'))
    throw InputError(line,
                     "the # field " + quotedValue(id) + " is neither M1, M2, ... nor R1, ...");
  const std::string name = blockName(std::string(cell(row, columns.name)));
  ImportedMarker marker = markerAt(timeOf(row, columns.start, line), name, line);
  if (region) {
    const double end = timeOf(row, columns.end, line);
    if (end < *marker.time()) throw InputError(line, "the region ends before it starts");
    marker.setLength(end - *marker.time());
    if (options.regionEnds && end > *marker.time())
      imported.markers.push_back(markerAt(end, blockName(name + " (end)"), line));
  }
  imported.markers.push_back(std::move(marker));
}

}  // namespace

ImportedMarkers readReaper(std::string_view text, const ReaderOptions &options) {
  RowReader reader(text);
  int line = 1;
  Row row;
  if (!reader.next(row, line))
    throw InputError(1, "the file is empty: it needs the header #,Name,Start,End,Length");
  const Columns columns = Columns::of(row, line);
  ImportedMarkers imported;
  while (reader.next(row, line)) {
    if (row.size() == 1 && trimBlanks(row.front()).empty()) continue;
    readRow(row, columns, line, options, imported);
  }
  return imported;
}

}  // namespace interchange
