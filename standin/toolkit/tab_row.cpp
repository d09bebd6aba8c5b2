/*
 * Shows a row of tabs, each as wide as its text plus padding, and keeps the index of the chosen
 * one in value_. Painting and clicking both walk the tabs from the left by tabWidth, so the two
 * must add up widths the same way.
 */
#include "control_kinds.h"
#include "control_look.h"
#include "rich_text.h"

namespace tallytoolkit {

namespace {

constexpr int tabPadding = 20;

}  // namespace

TabRow::TabRow(PanelRecord &panel, std::string label, std::vector<std::string> items)
    : Control(panel, std::move(label)), items_(std::move(items)) {
  int total = 0;
  for (int item = 0; item < itemCount(); ++item) total += tabWidth(item);
  // The minimum leaves a body even when there are no tabs.
  setBodySize(std::max(total, 20), bodyHeight);
}

// The index is not checked here; callers stay within 0 to itemCount() - 1.
int TabRow::tabWidth(int item) const {
  return measureRichText(items_[static_cast<size_t>(item)]) + tabPadding;
}

std::string TabRow::itemText(int item) const {
  return item >= 0 && item < itemCount() ? items_[static_cast<size_t>(item)] : std::string();
}

void TabRow::paint(Painter &painter) {
  paintLabel(painter);
  const Rect area = body();
  ClipScope clip(painter, {area.x, area.y, area.width, area.height + 1});
  // A base line under the row, broken under the chosen tab.
  painter.fill({area.x, area.bottom() - 1, area.width, 1}, look::light);
  int left = area.x;
  for (int item = 0; item < itemCount(); ++item) {
    const int tab = tabWidth(item);
    const bool chosen = item == value_;
    // Tabs that are not chosen start 2 pixels lower and are as much shorter, so all bottoms line
    // up.
    const Rect shape{left, area.y + (chosen ? 0 : 2), tab, area.height - (chosen ? 0 : 2)};
    painter.fill(shape, chosen ? look::face : look::buttonFace);
    painter.fill({shape.x, shape.y, shape.width - 1, 1}, look::light);
    painter.fill({shape.x, shape.y, 1, shape.height}, look::light);
    painter.fill({shape.right() - 1, shape.y + 1, 1, shape.height - 1}, look::dark);
    painter.fill({shape.right() - 2, shape.y + 1, 1, shape.height - 1}, look::shadow);
    // Painted after the base line, which it covers to join the chosen tab to the panel below.
    if (chosen) painter.fill({shape.x + 1, area.bottom() - 1, shape.width - 3, 1}, look::face);
    drawControlText(painter, items_[static_cast<size_t>(item)], left + tabPadding / 2,
                    textTop(area) + (chosen ? 0 : 1), look::text, ghosted());
    left += tab;
  }
}

// With tabs 50 and 60 wide, x 55 falls in 50 to 109 and chooses item 1. A click past the last tab
// returns false and leaves the value alone.
bool TabRow::click(int localX, int) {
  int left = 0;
  for (int item = 0; item < itemCount(); ++item) {
    const int tab = tabWidth(item);
    if (localX >= left && localX < left + tab) {
      value_ = item;
      return true;
    }
    left += tab;
  }
  return false;
}

}  // namespace tallytoolkit
