// The switch data file of lip-sync tools: a first line "MohoSwitch1", then
// "FRAME PHONEME" a line, frames counted from 1 at the tool's frame rate.
// Frame 1 is time 0.
#include "number_text.h"
#include "formats.h"
#include "input_error.h"
#include "input_text.h"

namespace interchange {

ImportedMarkers readMoho(std::string_view text, const ReaderOptions &) {
  const auto lines = splitLines(text);
  if (lines.empty() || trimBlanks(lines[0]) != "MohoSwitch1")
    throw InputError(1, "a switch file begins with the line MohoSwitch1");
  ImportedMarkers imported;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    const int number = static_cast<int>(index) + 1;
    const std::string_view line = trimBlanks(lines[index]);
    if (line.empty()) continue;
    const auto blank = line.find_first_of(" \t");
    const auto frame = tallyhost::parseWholeNumber(line.substr(0, blank));
    if (blank == std::string_view::npos || !frame || *frame < 1)
      throw InputError(number, "a line is FRAME PHONEME, frames counted from 1");
    const std::string name = blockName(std::string(trimBlanks(line.substr(blank))));
    imported.markers.push_back(markerAtFrame(*frame - 1.0, name, number));
  }
  return imported;
}

}  // namespace interchange
