/*
 * Draws a button that looks pressed in while the panel's pointer press is on it; it keeps no state
 * of its own and reads the press from the panel record.
 */
#include "control_kinds.h"
#include "control_look.h"
#include "panel_record.h"
#include "rich_text.h"

namespace tallytoolkit {

PushButton::PushButton(PanelRecord &panel, std::string label, int bodyWidth)
    : Control(panel, std::move(label)) {
  // The label parameter has been moved from, so the width is measured on the stored label, with 10
  // pixels on each side.
  setBodySize(bodyWidth > 0 ? bodyWidth : measureRichText(this->label()) + 20, bodyHeight);
}

void PushButton::paint(Painter &painter) {
  const Rect area = body();
  // Held down under the pointer, the button shows pressed in.
  const bool held = panel().pressTarget == PressTarget::control && panel().pressedControl == this;
  if (held) {
    sunkenFrame(painter, area, look::buttonFace);
  } else {
    raisedFrame(painter, area, look::buttonFace);
  }
  // Moves the text one pixel right and down with the sunken face.
  const int offset = held ? 1 : 0;
  const int textX = area.x + (area.width - measureRichText(label())) / 2 + offset;
  ClipScope clip(painter, area.inset(1));
  drawControlText(painter, label(), textX, textTop(area) + offset, look::text, ghosted());
}

}  // namespace tallytoolkit
