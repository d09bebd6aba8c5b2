// Comma-separated values (RFC 4180): a header row naming the columns, then
// one row per marker.  Columns are found by name; time or frame suffices.
#include <strings.h>

#include <optional>

#include "detail_fields.h"
#include "formats.h"
#include "input_error.h"
#include "input_text.h"

namespace interchange {

namespace {

using Row = std::vector<std::string>;

class RowReader {
 public:
  explicit RowReader(std::string_view text) : text_(text) {}

  // The next row and the line it starts on; none at the end of the text.
  std::optional<Row> next(int &line) {
    if (at_ >= text_.size()) return {};
    line = line_;
    Row row(1);
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"' && row.back().empty() && !quotedField_) {
        quoted(row.back());
      } else if (c == ',') {
        row.emplace_back();
        quotedField_ = false;
        ++at_;
      } else if (c == '\n' || (c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')) {
        at_ += c == '\r' ? 2 : 1;
        ++line_;
        break;
      } else if (c == '"' || quotedField_) {
        throw InputError(line_, "a quote mark inside a field that is not quoted as a whole");
      } else {
        row.back() += c;
        ++at_;
      }
    }
    quotedField_ = false;
    return row;
  }

 private:
  void quoted(std::string &field) {
    const int start = line_;
    for (++at_; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      if (c == '\n') ++line_;
      if (c != '"') {
        field += c;
      } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
        field += '"';
        ++at_;
      } else {
        ++at_;
        quotedField_ = true;
        return;
      }
    }
    throw InputError(start, "a quoted field is not closed");
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool quotedField_ = false;
};

struct Columns {
  int group = -1, name = -1, time = -1, frame = -1, key = -1, enabled = -1;
  int colour = -1, length = -1, note = -1;

  static Columns of(const Row &header, int line) {
    Columns columns;
    const std::pair<const char *, int Columns::*> known[] = {
        {"group", &Columns::group},   {"name", &Columns::name},     {"time", &Columns::time},
        {"frame", &Columns::frame},   {"key", &Columns::key},       {"enabled", &Columns::enabled},
        {"colour", &Columns::colour}, {"length", &Columns::length}, {"note", &Columns::note}};
    for (std::size_t index = 0; index < header.size(); ++index)
      for (const auto &[title, column] : known)
        if (strcasecmp(std::string(trimBlanks(header[index])).c_str(), title) == 0)
          columns.*column = static_cast<int>(index);
    if (columns.time < 0 && columns.frame < 0)
      throw InputError(line, "the header names neither a time nor a frame column");
    return columns;
  }
};

std::string cell(const Row &row, int column) {
  return column < 0 ? std::string() : std::string(trimBlanks(row[column]));
}

// Empty cells give none.
void readDetails(const Row &row, const Columns &columns, ImportedMarker &marker) {
  const std::string colour = cell(row, columns.colour), length = cell(row, columns.length);
  const auto colourNumber = colourOfText(colour);
  if (!colourNumber)
    throw InputError(marker.line, "the colour \"" + colour + "\" is not " + colourChoices() +
                                      " (or empty for none)");
  marker.details.colour = *colourNumber;
  if (!length.empty()) {
    const auto seconds = readDecimal(length);
    if (!seconds || !isLength(*seconds))
      throw InputError(
          marker.line,
          "the length \"" + length + "\" is not a number of seconds from 0 up (or empty for none)");
    marker.details.length = *seconds;
  }
  marker.details.note = blockName(columns.note < 0 ? std::string() : row[columns.note]);
}

ImportedMarker markerOf(const Row &row, const Columns &columns, int line) {
  ImportedMarker marker;
  marker.line = line;
  marker.group = cell(row, columns.group);
  marker.name = blockName(columns.name < 0 ? std::string() : row[columns.name]);
  const std::string time = cell(row, columns.time), frame = cell(row, columns.frame);
  if (!time.empty()) {
    marker.time = readDecimal(time);
    if (!marker.time) throw InputError(line, "the time \"" + time + "\" is not a number");
  } else if (!frame.empty()) {
    marker.frame = readDecimal(frame);
    if (!marker.frame) throw InputError(line, "the frame \"" + frame + "\" is not a number");
  } else {
    throw InputError(line, "the row has neither a time nor a frame");
  }
  marker.key = readKey(cell(row, columns.key), line);
  marker.enabled = readEnabled(cell(row, columns.enabled), line);
  readDetails(row, columns, marker);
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
