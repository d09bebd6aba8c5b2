/*
 * Reads the whole file, then splits each line into a map's key and value. A parse error knows only
 * its line number, so it is caught here and thrown again as a FileError that adds the path.
 */
#include "shape_names.h"

#include "command_errors.h"
#include "command_support.h"
#include "imported_markers.h"
#include "input_error.h"
#include "input_text.h"

namespace interchange {

std::map<std::string, std::string> readShapeNames(const std::string &path) {
  std::map<std::string, std::string> names;
  const std::string bytes = readFile(path, "shape-names file");
  try {
    int number = 0;
    for (const std::string_view line : splitLines(utf8Text(bytes))) {
      ++number;
      const std::string_view text = trimBlanks(line);
      if (text.empty() || text[0] == '#') continue;
      const auto blank = text.find_first_of(" \t");
      if (blank == std::string_view::npos)
        throw InputError(number, "a shape needs a name after it: \"SHAPE NAME\"");
      // Only the first blank splits: "A Wide open" names A "Wide open". A shape given twice keeps
      // the later name.
      names[std::string(text.substr(0, blank))] =
          blockName(std::string(trimBlanks(text.substr(blank))));
    }
  } catch (const InputError &error) {
    throw FileError(path, error.line, error.what());
  }
  return names;
}

}  // namespace interchange
