/*
 * Draws the tail of the host's log into a rectangle, oldest of the shown lines at the top. The
 * colour of a line follows from the word it starts with.
 */
#include "app/window/log_view.h"

#include <algorithm>

#include "toolkit/font.h"

namespace layouthost {

namespace look = tallytoolkit::look;

namespace {

tallytoolkit::Colour lineColour(const std::string &line) {
  // The match is case-sensitive and looks only at the start of the line.
  if (line.starts_with("Refused") || line.starts_with("Error")) return tallytoolkit::rgb(150, 0, 0);
  if (line.starts_with("Question")) return tallytoolkit::rgb(0, 40, 130);
  return look::text;
}

}  // namespace

void drawLog(tallytoolkit::Painter &painter, const tallytoolkit::Rect &area,
             const std::vector<std::string> &log) {
  tallytoolkit::ClipScope clip(painter, area);
  painter.fill(area, look::field);
  painter.line(area.x, area.y, area.right() - 1, area.y, look::shadow);
  // Leaves 4 pixels free above and below the text.
  const int rows = (area.height - 8) / tallytoolkit::lineHeight;
  // A negative row count would turn into a huge size_t, so it is raised to 0 first. Capping at the
  // log's size also keeps the start index below from wrapping.
  const size_t shown = std::min(log.size(), static_cast<size_t>(std::max(rows, 0)));
  auto &font = tallytoolkit::Font::shared();
  int top = area.y + 4;
  for (size_t at = log.size() - shown; at < log.size(); ++at) {
    font.draw(painter, log[at], area.x + 8, top, lineColour(log[at]));
    top += tallytoolkit::lineHeight;
  }
}

}  // namespace layouthost
