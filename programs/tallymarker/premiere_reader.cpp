// A video editor's marker list ("Export Markers", tab-separated despite
// its .csv name, UTF-16 or UTF-8): the header "Marker Name<TAB>Description
// <TAB>In<TAB>Out<TAB>Duration<TAB>Marker Type" (columns found by name),
// then a marker a line at its In timecode, counted from the start
// timecode; its description is its note and its duration its length.
// Drop-frame timecode is written HH;MM;SS;FF.
#include "csv_rows.h"
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "quoted_value.h"
#include "tab_fields.h"

namespace interchange {

namespace {

using Fields = std::vector<std::string_view>;

// An index of -1 marks a column the header lacks. cell() reads it as empty text, so an absent
// optional column needs no special case in markerOf().
struct Columns {
  int name = -1, description = -1, in = -1, out = -1, duration = -1;

  static Columns of(const Fields &fields, int line) {
    Columns columns;
    const std::pair<const char *, int Columns::*> known[] = {{"Marker Name", &Columns::name},
                                                             {"Description", &Columns::description},
                                                             {"In", &Columns::in},
                                                             {"Out", &Columns::out},
                                                             {"Duration", &Columns::duration}};
    // Each title is paired with a pointer to the member it fills, so another column needs both a
    // field and an entry in this table.
    for (const auto &[title, column] : known) columns.*column = columnOf(fields, title);
    // In is the one column a marker cannot do without. The others may be missing and simply leave
    // the name, note or length without a value.
    if (columns.in < 0)
      throw InputError(line,
                       "the header is not a marker list's \"Marker Name<TAB>Description"
                       "<TAB>In<TAB>Out<TAB>Duration<TAB>Marker Type\"");
    return columns;
  }
};

// Also gives empty text when the row has fewer fields than the header, so a line that stops after
// its In field can still be read.
std::string_view cell(const Fields &fields, int column) {
  return column < 0 || column >= static_cast<int>(fields.size()) ? std::string_view()
                                                                 : trimBlanks(fields[column]);
}

// The frame count of a timecode; drop-frame HH;MM;SS;FF only with --drop-frame.
long framesOf(std::string_view text, const ReaderOptions &options, int line) {
  std::string timecode(text);
  const bool drop = timecode.find(';') != std::string::npos;
  // The check runs both ways, because the same digits count to a different frame in drop-frame and
  // non-drop-frame timecode. A semicolon anywhere in the text marks it as drop-frame.
  if (drop != options.timecode.dropFrame)
    throw InputError(line, drop ? "the list is in drop-frame timecode: import it with --drop-frame"
                                : "the list is in non-drop-frame timecode: import it without "
                                  "--drop-frame");
  // Only the last separator stays a semicolon: 01;00;10;02 becomes 01:00:10;02. The length test
  // also keeps indexes 2 and 5 inside the text.
  if (drop && timecode.size() == 11) timecode[2] = timecode[5] = ':';
  if (const auto frame = readTimecode(timecode, options.timecode)) return *frame;
  throw InputError(line, quotedValue(text) + " is not a timecode at " +
                             std::to_string(options.timecode.framesPerSecond) + " fps");
}

ImportedMarker markerOf(const Fields &fields, const Columns &columns, const ReaderOptions &options,
                        int line) {
  const long in = framesOf(cell(fields, columns.in), options, line);
  // Checked before the subtraction below, so the frame handed to markerAtFrame() is never
  // negative.
  if (in < options.startFrame)
    throw InputError(line, "the marker is before the start timecode " +
                               formatTimecode(options.startFrame, options.timecode) +
                               ": import with an earlier --start-timecode");
  // Frames are counted from the start timecode: at 25 fps with a start of 01:00:00:00 (frame
  // 90000), an In of 01:00:02:00 is 90050 and the marker lands on frame 50.
  ImportedMarker marker = markerAtFrame(static_cast<double>(in - options.startFrame),
                                        blockName(std::string(cell(fields, columns.name))), line);
  marker.setNote(std::string(cell(fields, columns.description)));
  // Duration wins over Out when both are filled. It is already a count of frames, so nothing is
  // subtracted from it. Out is a position like In, so their difference is the length and the start
  // timecode cancels out. With neither, no length is set.
  if (!cell(fields, columns.duration).empty())
    marker.setLength(static_cast<double>(framesOf(cell(fields, columns.duration), options, line)));
  else if (!cell(fields, columns.out).empty())
    marker.setLength(static_cast<double>(framesOf(cell(fields, columns.out), options, line) - in));
  return marker;
}

}  // namespace

ImportedMarkers readPremiere(std::string_view text, const ReaderOptions &options) {
  const auto lines = splitLines(text);
  if (lines.empty()) throw InputError(1, "the file is empty: it needs the marker list's header");
  const Columns columns = Columns::of(tabFields(lines[0]), 1);
  ImportedMarkers imported;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    // Blank lines are skipped but still counted, so the line number passed on, index + 1, matches
    // the file as an editor shows it.
    if (trimBlanks(lines[index]).empty()) continue;
    imported.markers.push_back(
        markerOf(tabFields(lines[index]), columns, options, static_cast<int>(index) + 1));
  }
  return imported;
}

}  // namespace interchange
