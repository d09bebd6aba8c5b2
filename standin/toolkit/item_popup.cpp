/*
 * Shows the name of one item from a list that callbacks supply, asking for the count and the name
 * at each paint instead of storing them.
 */
#include "control_kinds.h"
#include "control_look.h"

namespace tallytoolkit {

namespace {

constexpr int defaultWidth = 100;

}  // namespace

ItemPopup::ItemPopup(PanelRecord &panel, std::string label, int bodyWidth, ItemCountFunc count,
                     ItemNameFunc name)
    : Control(panel, std::move(label)), count_(count), name_(name) {
  setBodySize(bodyWidth > 0 ? bodyWidth : defaultWidth, bodyHeight);
}

int ItemPopup::itemCount() const {
  return count_ ? std::max(0, count_(userData)) : 0;
}

std::string ItemPopup::itemText(int item) const {
  // The index is checked against the present count, so a value left over from a longer list gives
  // an empty text and the name callback is not called.
  if (!name_ || item < 0 || item >= itemCount()) return {};
  const char *name = name_(userData, item);
  return name ? name : "";
}

void ItemPopup::paint(Painter &painter) {
  paintLabel(painter);
  popupFace(painter, body(), itemText(value_), ghosted());
}

}  // namespace tallytoolkit
