#include "panel_layout.h"

#include "font.h"
#include "panel_record.h"

namespace tallytoolkit {

namespace {

// Room for the title and the close box in the window's title bar.
constexpr int titleRoom = 48;

}  // namespace

void placeNewControl(PanelRecord &panel, Control &control) {
  control.x = panelMargin;
  control.y = panelMargin;
  // The control just added is the last one; the one before it is our reference.
  if (panel.controls.size() >= 2) {
    const Control &previous = *panel.controls[panel.controls.size() - 2];
    control.y = previous.y + previous.height + rowGap;
  }
}

int panelWidth(const PanelRecord &panel) {
  if (panel.hasWidth) return std::min(panel.width, maximumPanelSide);
  int right = Font::shared().measure(panel.title) + titleRoom;
  for (const auto &control : panel.controls) right = std::max(right, control->x + control->width);
  return std::min(right + panelMargin, maximumPanelSide);
}

int panelHeight(const PanelRecord &panel) {
  if (panel.hasHeight) return std::min(panel.height, maximumPanelSide);
  int bottom = panelMargin;
  for (const auto &control : panel.controls) {
    bottom = std::max(bottom, control->y + control->height);
  }
  return std::min(bottom + panelMargin, maximumPanelSide);
}

Point defaultPosition(const PanelRecord &panel) {
  const ScreenMetrics &screen = panel.core.metrics;
  return {std::max(0, (screen.screenWidth - panelWidth(panel)) / 2),
          std::max(0, (screen.screenHeight - panelHeight(panel)) / 2)};
}

void placeOnScreen(PanelRecord &panel) {
  if (panel.hasPosition) return;
  const Point where = defaultPosition(panel);
  panel.x = where.x;
  panel.y = where.y;
  panel.hasPosition = true;
}

}  // namespace tallytoolkit
