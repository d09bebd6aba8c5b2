/*
 * Cuts a line at its tabs and reads a field as seconds, a bad one being reported on the caller's
 * line.
 */
#include "tab_fields.h"

#include <string>

#include "frame_time.h"
#include "input_error.h"
#include "input_text.h"
#include "quoted_value.h"

namespace interchange {

std::vector<std::string_view> tabFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto tab = line.find('\t');
    // Without a tab this takes the rest, so an empty line gives one empty field.
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

double secondsField(std::string_view text, int line) {
  const auto seconds = readDecimal(trimBlanks(text));
  if (!seconds) throw InputError(line, quotedValue(text) + " is not a time in seconds");
  return *seconds;
}

}  // namespace interchange
