/*
 * A two-state control with its square to the right of its label; each click flips the stored
 * value, and painting shows the mark for any nonzero value.
 */
#include "control_kinds.h"
#include "control_look.h"
#include "rich_text.h"

namespace tallytoolkit {

namespace {

constexpr int boxSize = 15;

}  // namespace

CheckBox::CheckBox(PanelRecord &panel, std::string label) : Control(panel, std::move(label)) {
  setBodySize(boxSize, bodyHeight);
}

// Stretches the body left to the box's edge, so the label takes clicks too.
Rect CheckBox::hitArea() const {
  const Rect area = body();
  return {x, area.y, area.right() - x, area.height};
}

void CheckBox::paint(Painter &painter) {
  paintLabel(painter);
  const Rect area = body();
  const Rect square{area.x, area.y + (area.height - boxSize) / 2, boxSize, boxSize};
  sunkenFrame(painter, square, ghosted() ? look::ghostField : look::activeField);
  if (value_ != 0) {
    drawCheckMark(painter, square.x + 2, square.y - 1, ghosted() ? look::ghostText : look::text);
  }
}

bool CheckBox::click(int, int) {
  value_ = value_ ? 0 : 1;
  return true;
}

}  // namespace tallytoolkit
