// The host's log under the command line: its latest lines, wrapped where
// they are long, refusals and errors in red, questions and their answers in blue.  It scrolls back
// through the whole log (the host keeps every line); while scrolled back it
// stays on the lines shown as new ones come, and says where it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry.h"
#include "painter.h"

namespace layouthost {

class LogView {
 public:
  // Lines back (negative) or forward; forward past the end follows the log again.
  void scroll(int lines, size_t logSize, int rows);
  // The first line shown.
  size_t top(size_t logSize, int rows) const;
  void draw(tallytoolkit::Painter &painter, const tallytoolkit::Rect &area,
            const std::vector<std::string> &log) const;

  static int rows(const tallytoolkit::Rect &area);

 private:
  std::optional<size_t> top_;  // none: the view follows the log's end
};

}  // namespace layouthost
