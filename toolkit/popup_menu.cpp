/*
 * Runs a popup's item menu from the state in panel.menu: the owning popup and the highlighted
 * item. The menu is open while the owner is set. Its rectangle is worked out afresh from the
 * owner's items on each use, so painting and hit testing share one layout.
 */
#include "toolkit/popup_menu.h"

#include "panel/key_codes.h"
#include "toolkit/control_look.h"
#include "toolkit/font.h"
#include "toolkit/panel_paint.h"
#include "toolkit/panel_record.h"
#include "toolkit/rich_text.h"

namespace tallytoolkit {

namespace {

constexpr int menuFrame = 2;
constexpr int itemInset = 18;  // room for the mark of the chosen item

}  // namespace

void openMenu(PanelRecord &panel, Control &popup) {
  panel.menu.owner = &popup;
  const int count = popup.itemCount();
  const std::optional<double> chosen = popup.number();
  // The popup's number serves as a zero-based item index. With 3 items, 2.0 highlights the last
  // one, while 3.0 or no number gives -1, no highlight.
  const int item = chosen ? static_cast<int>(*chosen) : -1;
  panel.menu.highlighted = item >= 0 && item < count ? item : -1;
  markDirty(panel);
}

void closeMenu(PanelRecord &panel) {
  panel.menu = {};
  markDirty(panel);
}

Rect menuArea(const PanelRecord &panel) {
  const Control *owner = panel.menu.owner;
  if (!owner) return {};
  const Rect anchor = owner->body();
  const int count = owner->itemCount();
  int widest = 0;
  for (int item = 0; item < count; ++item) {
    widest = std::max(widest, measureRichText(owner->itemText(item)));
  }
  // At least as wide as the popup itself: a body of 100 and a widest text of 120 give 120 + 18 +
  // 10 = 148.
  const int width = std::max(anchor.width, widest + itemInset + 10);
  return {anchor.x, anchor.bottom(), width, count * lineHeight + 2 * menuFrame};
}

int menuItemAt(const PanelRecord &panel, int x, int y) {
  const Rect area = menuArea(panel);
  if (!area.inset(menuFrame).contains(x, y)) return -1;
  const int item = (y - area.y - menuFrame) / lineHeight;
  return item < panel.menu.owner->itemCount() ? item : -1;
}

void chooseFromMenu(PanelRecord &panel, int item) {
  Control *owner = panel.menu.owner;
  // Closing resets the owner, hence the copy above. It also comes before the event, so the
  // callback finds the menu already closed.
  closeMenu(panel);
  if (owner && owner->chooseItem(item)) owner->fireEvent();
}

void menuKey(PanelRecord &panel, int key) {
  const int count = panel.menu.owner ? panel.menu.owner->itemCount() : 0;
  switch (key) {
    case KEY_UP:
      // Up and Down stop at the ends instead of wrapping; from -1, either key moves to item 0 of a
      // filled menu.
      panel.menu.highlighted = std::max(0, panel.menu.highlighted - 1);
      break;
    case KEY_DOWN:
      panel.menu.highlighted = std::min(count - 1, panel.menu.highlighted + 1);
      break;
    case KEY_RETURN:
      chooseFromMenu(panel, panel.menu.highlighted);
      return;
    case KEY_ESCAPE:
      closeMenu(panel);
      return;
    default:
      return;
  }
  markDirty(panel);
}

void paintMenu(Painter &painter, const PanelRecord &panel, int left, int top) {
  const Control *owner = panel.menu.owner;
  if (!owner) return;
  Rect area = menuArea(panel);
  area.x += left;
  area.y += top;
  raisedFrame(painter, area, look::menu);
  const std::optional<double> chosen = owner->number();
  for (int item = 0; item < owner->itemCount(); ++item) {
    const Rect line{area.x + menuFrame, area.y + menuFrame + item * lineHeight,
                    area.width - 2 * menuFrame, lineHeight};
    const bool highlighted = item == panel.menu.highlighted;
    if (highlighted) painter.fill(line, look::selection);
    const Colour colour = highlighted ? look::selectionText : look::text;
    // The mark follows the popup's current number, not the highlight, which the keys can move away
    // from it.
    if (chosen && static_cast<int>(*chosen) == item) {
      painter.fill({line.x + 6, line.y + 6, 4, 4}, colour);
    }
    ClipScope clip(painter, line);
    drawRichText(painter, owner->itemText(item), line.x + itemInset, line.y, colour);
  }
}

}  // namespace tallytoolkit
