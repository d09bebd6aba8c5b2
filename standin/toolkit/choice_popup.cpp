/*
 * A popup over a list of items it owns: the inherited value indexes the list, and painting shows
 * that item's text.
 */
#include "control_kinds.h"
#include "control_look.h"
#include "rich_text.h"

namespace tallytoolkit {

namespace {

int widestItem(const std::vector<std::string> &items) {
  int widest = 0;
  for (const std::string &item : items) widest = std::max(widest, measureRichText(item));
  return widest;
}

}  // namespace

ChoicePopup::ChoicePopup(PanelRecord &panel, std::string label, std::vector<std::string> items,
                         int bodyWidth)
    : Control(panel, std::move(label)), items_(std::move(items)) {
  // Measures items_, since the parameter has been moved from. A widest item of 60 pixels gives a
  // body of 88.
  setBodySize(bodyWidth > 0 ? bodyWidth : widestItem(items_) + 28, bodyHeight);
}

std::string ChoicePopup::itemText(int item) const {
  return item >= 0 && item < itemCount() ? items_[static_cast<size_t>(item)] : std::string();
}

void ChoicePopup::paint(Painter &painter) {
  paintLabel(painter);
  popupFace(painter, body(), itemText(value_), ghosted());
}

}  // namespace tallytoolkit
