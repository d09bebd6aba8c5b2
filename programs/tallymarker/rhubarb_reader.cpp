// A lip-sync tool's output.  Its tab-separated form is "TIME<TAB>SHAPE" a
// line, the time in seconds, the shape a mouth-shape letter; a text that
// begins with "{" is its JSON and one that begins with "<" its XML.
#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "rhubarb_cues.h"
#include "tab_fields.h"

namespace interchange {

void addCue(ImportedMarkers &imported, double start, std::optional<double> end,
            const std::string &shape, const ReaderOptions &options, int line) {
  const auto named = options.shapeNames.find(shape);
  const std::string name = named == options.shapeNames.end() ? shape : named->second;
  ImportedMarker marker = markerAt(start, blockName(name), line);
  if (end && *end > start) marker.setLength(*end - start);
  imported.markers.push_back(std::move(marker));
}

ImportedMarkers readRhubarb(std::string_view text, const ReaderOptions &options) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '{') return readRhubarbJson(text, options);
  if (first != std::string_view::npos && text[first] == '<') return readRhubarbXml(text, options);
  ImportedMarkers imported;
  int number = 0;
  for (const std::string_view line : splitLines(text)) {
    ++number;
    if (trimBlanks(line).empty()) continue;
    const auto fields = tabFields(line);
    if (fields.size() != 2 || trimBlanks(fields[1]).empty())
      throw InputError(number, "a line is TIME<TAB>SHAPE");
    addCue(imported, secondsField(fields[0], number), {}, std::string(trimBlanks(fields[1])),
           options, number);
  }
  return imported;
}

}  // namespace interchange
