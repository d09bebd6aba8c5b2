/*
 * Shows a window onto the log that either follows its end or stays pinned to a line. The state is
 * `top_`: scroll() sets it, or empties it on reaching the end, and top() and draw() read it.
 * Scrolling counts log lines, while draw() counts wrapped rows, so when following it works out its
 * own first line from the bottom up.
 */
#include "window/log_view.h"

#include <algorithm>

#include "window/text_wrap.h"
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
  // 100 lines in 20 rows give 80; a log shorter than the area gives 0 instead of wrapping below
  // zero.
  return logSize - std::min(logSize, static_cast<size_t>(std::max(rows, 0)));
}

}  // namespace

int LogView::rows(const tallytoolkit::Rect &area) {
  // Four pixels stay free above and below the text, and a row that would be cut is not counted.
  return std::max(0, (area.height - 8) / tallytoolkit::lineHeight);
}

void LogView::scroll(int lines, size_t logSize, int rows) {
  const auto end = static_cast<long>(lastTop(logSize, rows));
  // Signed arithmetic lets a step back go below zero before the clamp. With 100 lines in 20 rows,
  // -5 from the end pins line index 75, and +5 from there reaches 80 and follows again.
  const long moved = std::clamp(static_cast<long>(top(logSize, rows)) + lines, 0L, end);
  if (moved >= end)
    top_.reset();
  else
    top_ = static_cast<size_t>(moved);
}

size_t LogView::top(size_t logSize, int rows) const {
  // The pinned line is limited too, as the area may have grown since it was set.
  return top_ ? std::min(*top_, lastTop(logSize, rows)) : lastTop(logSize, rows);
}

// Long lines wrap; following the end, the last line's last row is the
// bottom row, and lines above that do not fit are cut at their top.
void LogView::draw(tallytoolkit::Painter &painter, const tallytoolkit::Rect &area,
                   const std::vector<std::string> &log) const {
  tallytoolkit::ClipScope clip(painter, area);
  painter.fill(area, look::field);
  painter.line(area.x, area.y, area.right() - 1, area.y, look::shadow);
  const int shown = rows(area);
  const int width = area.width - 16;
  size_t first = top(log.size(), shown);
  int rowsBefore = 0;  // rows of the lines from `first` on that lie above the area
  if (!top_) {
    int needed = shown;
    for (first = log.size(); first > 0 && needed > 0;) {
      --first;
      // With 10 rows to fill and last lines of 5, 4 and 3 rows, `needed` goes 7, 3, -2: the oldest
      // line starts two rows above the area and shows its last three.
      needed -= static_cast<int>(wrapText(log[first], width).size());
    }
    rowsBefore = std::max(0, -needed);
  }
  auto &font = tallytoolkit::Font::shared();
  const int topRow = area.y + 4;
  const int bottom = topRow + shown * tallytoolkit::lineHeight;
  int y = topRow - rowsBefore * tallytoolkit::lineHeight;
  size_t end = first;
  for (; end < log.size() && y < bottom; ++end)
    for (const std::string &row : wrapText(log[end], width)) {
      // Rows above the area are not drawn but still move y on. Each wrapped row takes its colour
      // from the whole log line, as the telling word is in the first row alone.
      if (y >= topRow && y < bottom) font.draw(painter, row, area.x + 8, y, lineColour(log[end]));
      y += tallytoolkit::lineHeight;
    }
  if (!top_) return;
  const std::string where = "lines " + std::to_string(first + 1) + "-" + std::to_string(end) +
                            " of " + std::to_string(log.size());
  const int noteWidth = font.measure(where);
  const int x = area.right() - noteWidth - 10;
  const int noteTop = area.bottom() - 4 - tallytoolkit::lineHeight;
  painter.fill({x - 8, noteTop - 2, noteWidth + 18, tallytoolkit::lineHeight + 4}, look::light);
  font.draw(painter, where, x, noteTop, dimText);
}

}  // namespace layouthost
