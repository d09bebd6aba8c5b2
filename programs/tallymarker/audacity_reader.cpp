// An audio editor's label track export: "START<TAB>END<TAB>LABEL" a line,
// times in seconds.  A point label (START = END) and a region label both
// give a marker at the start; a region's end gives a second one only when
// asked.  Lines beginning with a backslash carry a label's frequency range
// and are skipped.
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "tab_fields.h"

namespace interchange {

ImportedMarkers readAudacity(std::string_view text, const ReaderOptions &options) {
  ImportedMarkers imported;
  int number = 0;
  for (const std::string_view line : splitLines(text)) {
    ++number;
    if (trimBlanks(line).empty() || line[0] == '\\') continue;
    const auto fields = tabFields(line);
    if (fields.size() < 2)
      throw InputError(number, "a label line is START<TAB>END<TAB>LABEL");
    const double start = secondsField(fields[0], number);
    const double end = secondsField(fields[1], number);
    if (end < start) throw InputError(number, "the label ends before it starts");
    std::string name = fields.size() > 2 ? std::string(line.substr(fields[0].size() + fields[1].size() + 2)) : "";
    name = blockName(std::move(name));
    imported.markers.push_back(markerAt(start, name, number));
    if (options.regionEnds && end > start)
      imported.markers.push_back(markerAt(end, blockName(name + " (end)"), number));
  }
  return imported;
}

}  // namespace interchange
