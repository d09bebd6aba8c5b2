/*
 * A button that stays in when clicked: value_ holds its state, and paint shows it sunken with the
 * text shifted by a pixel.
 */
#include "control_kinds.h"
#include "control_look.h"
#include "rich_text.h"

namespace tallytoolkit {

ToggleButton::ToggleButton(PanelRecord &panel, std::string label)
    : Control(panel, std::move(label)) {
  // A label 12 wide would give 32, so the minimum of 40 applies.
  setBodySize(std::max(40, measureRichText(this->label()) + 20), bodyHeight);
}

void ToggleButton::paint(Painter &painter) {
  const Rect area = body();
  const bool on = value_ != 0;
  if (on) {
    sunkenFrame(painter, area, look::buttonOn);
  } else {
    raisedFrame(painter, area, look::buttonFace);
  }
  const int textX = area.x + (area.width - measureRichText(label())) / 2 + (on ? 1 : 0);
  ClipScope clip(painter, area.inset(1));
  drawControlText(painter, label(), textX, textTop(area) + (on ? 1 : 0),
                  on ? look::selectionText : look::text, ghosted());
}

bool ToggleButton::click(int, int) {
  // Whatever the nonzero value was, a click turns it to 0.
  value_ = value_ ? 0 : 1;
  return true;
}

}  // namespace tallytoolkit
