#include "window/log_view.h"

#include <algorithm>

#include "window/window_drawing.h"
#include "font.h"

namespace layouthost {

namespace look = tallytoolkit::look;

namespace {

tallytoolkit::Colour lineColour(const std::string &line) {
  if (line.starts_with("Refused") || line.starts_with("Error")) return tallytoolkit::rgb(150, 0, 0);
  if (line.starts_with("Question")) return tallytoolkit::rgb(0, 40, 130);
  return look::text;
}

size_t lastTop(size_t logSize, int rows) {
  return logSize - std::min(logSize, static_cast<size_t>(std::max(rows, 0)));
}

}  // namespace

int LogView::rows(const tallytoolkit::Rect &area) {
  return std::max(0, (area.height - 8) / tallytoolkit::lineHeight);
}

void LogView::scroll(int lines, size_t logSize, int rows) {
  const auto end = static_cast<long>(lastTop(logSize, rows));
  const long moved = std::clamp(static_cast<long>(top(logSize, rows)) + lines, 0L, end);
  if (moved >= end)
    top_.reset();
  else
    top_ = static_cast<size_t>(moved);
}

size_t LogView::top(size_t logSize, int rows) const {
  return top_ ? std::min(*top_, lastTop(logSize, rows)) : lastTop(logSize, rows);
}

void LogView::draw(tallytoolkit::Painter &painter, const tallytoolkit::Rect &area,
                   const std::vector<std::string> &log) const {
  tallytoolkit::ClipScope clip(painter, area);
  painter.fill(area, look::field);
  painter.line(area.x, area.y, area.right() - 1, area.y, look::shadow);
  const int shown = rows(area);
  const size_t first = top(log.size(), shown);
  const size_t end = std::min(log.size(), first + static_cast<size_t>(shown));
  auto &font = tallytoolkit::Font::shared();
  int y = area.y + 4;
  for (size_t at = first; at < end; ++at) {
    font.draw(painter, log[at], area.x + 8, y, lineColour(log[at]));
    y += tallytoolkit::lineHeight;
  }
  if (!top_) return;
  const std::string where = "lines " + std::to_string(first + 1) + "-" + std::to_string(end) +
                            " of " + std::to_string(log.size());
  const int width = font.measure(where);
  const int x = area.right() - width - 10;
  const int bottom = area.bottom() - 4 - tallytoolkit::lineHeight;
  painter.fill({x - 8, bottom - 2, width + 18, tallytoolkit::lineHeight + 4}, look::light);
  font.draw(painter, where, x, bottom, dimText);
}

}  // namespace layouthost
