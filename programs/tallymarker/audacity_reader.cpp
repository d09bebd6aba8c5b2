// An audio editor's label track export: "START<TAB>END<TAB>LABEL" a line,
// times in seconds.  A point label (START = END) and a region label both
// give a marker at the start, a region's with its length; a region's end
// gives a second marker, at that moment, only when asked.  Lines beginning
// with a backslash carry a label's frequency range and are skipped.  As the
// editor's own importer does, it takes a comma as the decimal mark, the
// older "TIME<TAB>LABEL" form, a start alone, an end before the start
// (swapped), and only the third field as the label; a line it cannot read
// is skipped, with one warning for the file.
#include <algorithm>
#include <optional>

#include "formats.h"
#include "input_error.h"
#include "input_text.h"
#include "quoted_value.h"
#include "tab_fields.h"

namespace interchange {

namespace {

// Seconds with a point or a comma as the decimal mark.
std::optional<double> secondsOf(std::string_view field) {
  std::string text(trimBlanks(field));
  if (text.find('.') == std::string::npos) std::replace(text.begin(), text.end(), ',', '.');
  return readDecimal(text);
}

struct Label {
  double start = 0;
  double end = 0;
  std::string text;
};

// The label of a line, or none when its start is not a time.
std::optional<Label> labelOf(std::string_view line) {
  const auto fields = tabFields(line);
  const auto start = secondsOf(fields[0]);
  if (!start) return {};
  Label label{*start, *start, {}};
  const auto end = fields.size() > 1 ? secondsOf(fields[1]) : std::nullopt;
  if (end) {
    label.end = *end;
    if (fields.size() > 2) label.text = fields[2];
  } else if (fields.size() > 1) {
    label.text = fields[1];  // TIME<TAB>LABEL
  }
  if (label.end < label.start) std::swap(label.start, label.end);
  return label;
}

std::string skippedWarning(const std::vector<int> &lines) {
  std::string numbers;
  for (std::size_t at = 0; at < std::min<std::size_t>(lines.size(), 10); ++at)
    numbers += (at == 0 ? "" : ", ") + std::to_string(lines[at]);
  if (lines.size() > 10) numbers += " and " + std::to_string(lines.size() - 10) + " more";
  return (lines.size() == 1 ? "line " : "lines ") + numbers +
         " skipped: a label line begins with its start time in seconds";
}

}  // namespace

ImportedMarkers readAudacity(std::string_view text, const ReaderOptions &options) {
  ImportedMarkers imported;
  imported.lengthsInSeconds = true;
  std::vector<int> skipped;
  std::string firstStart;  // of the first line skipped
  int number = 0;
  for (const std::string_view line : splitLines(text)) {
    ++number;
    if (trimBlanks(line).empty() || line[0] == '\\') continue;
    const auto label = labelOf(line);
    if (!label) {
      if (skipped.empty()) firstStart = tabFields(line)[0];
      skipped.push_back(number);
      continue;
    }
    const std::string name = blockName(label->text);
    imported.markers.push_back(markerAt(label->start, name, number));
    imported.markers.back().setLength(label->end - label->start);
    if (options.regionEnds && label->end > label->start)
      imported.markers.push_back(markerAt(label->end, blockName(name + " (end)"), number));
  }
  if (imported.markers.empty() && !skipped.empty())
    throw InputError(skipped.front(),
                     quotedValue(firstStart) + " is not a time in seconds, and no line is a label");
  if (!skipped.empty()) imported.warnings.push_back(skippedWarning(skipped));
  return imported;
}

}  // namespace interchange
