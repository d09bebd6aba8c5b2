// A lip-sync tool's tab-separated output: "TIME<TAB>SHAPE" a line, the time
// in seconds, the shape a mouth-shape letter.  Each line is a marker named
// by its shape, or by the name the shape-names file gives it.
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "tab_fields.h"

namespace interchange {

ImportedMarkers readRhubarb(std::string_view text, const ReaderOptions &options) {
  ImportedMarkers imported;
  int number = 0;
  for (const std::string_view line : splitLines(text)) {
    ++number;
    if (trimBlanks(line).empty()) continue;
    const auto fields = tabFields(line);
    if (fields.size() != 2 || trimBlanks(fields[1]).empty())
      throw InputError(number, "a line is TIME<TAB>SHAPE");
    const double time = secondsField(fields[0], number);
    const std::string shape(trimBlanks(fields[1]));
    const auto named = options.shapeNames.find(shape);
    const std::string name = named == options.shapeNames.end() ? shape : named->second;
    imported.markers.push_back(markerAt(time, blockName(name), number));
  }
  return imported;
}

}  // namespace interchange
