/*
 * Lays out, scrolls, paints and steers the item list that a popup opens. All its state lives in
 * panel.menu, and a non-null owner there means that a menu is open: openMenu fills the record in,
 * closeMenu resets it. The area is fitted to the screen but stored in panel coordinates. Painting
 * and hit testing both take an item's place from menuItemLine, so what is drawn and what is
 * clicked agree.
 */
#include "popup_menu.h"

#include "key_codes.h"
#include "control_look.h"
#include "elide_text.h"
#include "extra_keys.h"
#include "font.h"
#include "panel_paint.h"
#include "panel_record.h"
#include "rich_text.h"
#include "window_frame.h"

namespace tallytoolkit {

namespace {

constexpr int menuFrame = 2;
constexpr int itemInset = 18;   // room for the mark of the chosen item
constexpr int itemRoom = 12;    // room at the right, where the scroll arrows go

int itemCount(const PanelRecord &panel) {
  return panel.menu.owner ? panel.menu.owner->itemCount() : 0;
}

// The popup's number may be absent or out of range. Both give -1, so with three items a value of 5
// marks nothing.
int chosenItem(const Control &popup) {
  const std::optional<double> chosen = popup.number();
  const int item = chosen ? static_cast<int>(*chosen) : -1;
  return item >= 0 && item < popup.itemCount() ? item : -1;
}

int widestItem(const Control &popup) {
  int widest = 0;
  for (int item = 0; item < popup.itemCount(); ++item) {
    widest = std::max(widest, measureRichText(popup.itemText(item)));
  }
  return widest;
}

// The screen position of the panel's top-left pixel, as its window shows it.
Rect panelOnScreen(const PanelRecord &panel) {
  // Only the position matters to callers; width and height stay 0.
  const Rect window = windowArea(panel);
  return {window.x + windowBorder, window.y + windowBorder + titleBarHeight, 0, 0};
}

// Lays the menu out in screen coordinates beside the popup's body.
void placeMenu(PanelRecord &panel, const Control &popup) {
  OpenMenu &menu = panel.menu;
  const int count = popup.itemCount();
  const int screenWidth = panel.core.metrics.screenWidth;
  const int screenHeight = panel.core.metrics.screenHeight;
  const Rect origin = panelOnScreen(panel);
  Rect anchor = popup.body();
  anchor.x += origin.x;
  anchor.y += origin.y;
  // The limits apply from the inside out: the items' width is capped at widestMenu, the popup's
  // own body may exceed that cap, and the screen has the last word. An item 300 wide needs 334 and
  // is cut to 280, but under a body 320 wide the menu is 320.
  const int width = std::min(
      std::max(anchor.width,
               std::min(widestItem(popup) + itemInset + itemRoom + 2 * menuFrame, widestMenu)),
      std::max(1, screenWidth));
  const int fullHeight = count * lineHeight + 2 * menuFrame;
  menu.rows = count;
  int top = anchor.bottom();
  // Below the popup is tried first, then above it; only when neither has room does the menu get
  // fewer rows and scroll.
  if (anchor.bottom() + fullHeight > screenHeight) {
    if (anchor.y - fullHeight >= 0) {
      top = anchor.y - fullHeight;
    } else {
      // The inner max keeps the upper bound from falling below 1 for a popup without items, as
      // std::clamp needs ordered bounds.
      menu.rows = std::clamp((screenHeight - 2 * menuFrame) / lineHeight, 1, std::max(1, count));
      const int height = menu.rows * lineHeight + 2 * menuFrame;
      top = std::clamp(anchor.bottom(), 0, std::max(0, screenHeight - height));
    }
  }
  const int left = std::clamp(anchor.x, 0, std::max(0, screenWidth - width));
  // Back to panel coordinates, so x and y turn negative where the menu reaches past the panel's
  // left or top edge.
  menu.area = {left - origin.x, top - origin.y, width, menu.rows * lineHeight + 2 * menuFrame};
}

// Scrolls so that the item is in sight.
void reveal(OpenMenu &menu, int item) {
  if (item < 0) return;
  if (item < menu.firstItem) menu.firstItem = item;
  // With 5 rows from item 0, item 7 moves the first to 3, which puts 7 on the last row.
  if (item >= menu.firstItem + menu.rows) menu.firstItem = item - menu.rows + 1;
}

}  // namespace

void openMenu(PanelRecord &panel, Control &popup) {
  panel.menu = {};
  panel.menu.owner = &popup;
  // Must come before firstItem is worked out, since it sets the number of rows.
  placeMenu(panel, popup);
  const int chosen = chosenItem(popup);
  panel.menu.highlighted = chosen;
  // The chosen item opens in the middle of a menu that scrolls.
  panel.menu.firstItem =
      std::clamp(chosen - panel.menu.rows / 2, 0, std::max(0, popup.itemCount() - panel.menu.rows));
  markDirty(panel);
}

void closeMenu(PanelRecord &panel) {
  panel.menu = {};
  markDirty(panel);
}

Rect menuArea(const PanelRecord &panel) {
  return panel.menu.owner ? panel.menu.area : Rect{};
}

Rect menuItemLine(const PanelRecord &panel, int item) {
  const OpenMenu &menu = panel.menu;
  if (!menu.owner || item < menu.firstItem || item >= menu.firstItem + menu.rows ||
      item >= itemCount(panel)) {
    return {};
  }
  return {menu.area.x + menuFrame, menu.area.y + menuFrame + (item - menu.firstItem) * lineHeight,
          menu.area.width - 2 * menuFrame, lineHeight};
}

int menuItemAt(const PanelRecord &panel, int x, int y) {
  const Rect area = menuArea(panel);
  // The frame is excluded before dividing: a point just above the first row would otherwise round
  // towards zero and count as that row.
  if (!area.inset(menuFrame).contains(x, y)) return -1;
  const int item = panel.menu.firstItem + (y - area.y - menuFrame) / lineHeight;
  return menuItemLine(panel, item).empty() ? -1 : item;
}

void scrollMenu(PanelRecord &panel, int steps) {
  OpenMenu &menu = panel.menu;
  // With 20 items in 8 rows the first item stops at 12; when all items fit, the upper bound is 0
  // and nothing moves.
  menu.firstItem = std::clamp(menu.firstItem + steps, 0, std::max(0, itemCount(panel) - menu.rows));
  markDirty(panel);
}

void chooseFromMenu(PanelRecord &panel, int item) {
  // Taken before closeMenu clears it. The menu is already closed when the event callback runs, and
  // a refused item fires no event.
  Control *owner = panel.menu.owner;
  closeMenu(panel);
  if (owner && owner->chooseItem(item)) owner->fireEvent();
}

void menuKey(PanelRecord &panel, int key) {
  OpenMenu &menu = panel.menu;
  const int last = itemCount(panel) - 1;
  switch (key) {
    case KEY_UP:
      // With nothing highlighted (-1), Up and Down both go to item 0.
      menu.highlighted = std::max(0, menu.highlighted - 1);
      break;
    case KEY_DOWN:
      menu.highlighted = std::min(last, menu.highlighted + 1);
      break;
    case keyHome:
      // Gives -1 rather than 0 when there are no items.
      menu.highlighted = std::min(0, last);
      break;
    case keyEnd:
      menu.highlighted = last;
      break;
    case KEY_RETURN:
      chooseFromMenu(panel, menu.highlighted);
      // The menu is closed by now, so there is nothing left to reveal.
      return;
    case KEY_ESCAPE:
      closeMenu(panel);
      return;
    default:
      return;
  }
  reveal(menu, menu.highlighted);
  markDirty(panel);
}

void paintMenu(Painter &painter, const PanelRecord &panel, int left, int top) {
  const OpenMenu &menu = panel.menu;
  if (!menu.owner) return;
  Rect area = menuArea(panel);
  area.x += left;
  area.y += top;
  raisedFrame(painter, area, look::menu);
  // The mark follows the popup's value, while the highlight moves with the keys; the two may be on
  // different items.
  const int chosen = chosenItem(*menu.owner);
  const int count = itemCount(panel);
  for (int item = menu.firstItem; item < std::min(count, menu.firstItem + menu.rows); ++item) {
    Rect line = menuItemLine(panel, item);
    line.x += left;
    line.y += top;
    const bool highlighted = item == menu.highlighted;
    if (highlighted) painter.fill(line, look::selection);
    const Colour colour = highlighted ? look::selectionText : look::text;
    if (item == chosen) painter.fill({line.x + 6, line.y + 6, 4, 4}, colour);
    // Lasts for one pass of the loop, so each text is confined to its own line.
    ClipScope clip(painter, line);
    const std::string text =
        elideToWidth(menu.owner->itemText(item), line.width - itemInset - itemRoom);
    drawRichText(painter, text, line.x + itemInset, line.y, colour);
  }
  // Arrows at the right show that more items lie above or below.
  const int arrowX = area.right() - menuFrame - itemRoom / 2;
  if (menu.firstItem > 0) arrow(painter, arrowX, area.y + menuFrame + 7, false, look::text);
  if (menu.firstItem + menu.rows < count) {
    arrow(painter, arrowX, area.bottom() - menuFrame - 8, true, look::text);
  }
}

}  // namespace tallytoolkit
