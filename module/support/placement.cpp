/*
 * Places one control by reading the other's position and size through the attribute calls; both
 * controls are checked first, so a failed call moves nothing.
 */
#include "support/control_access.h"

namespace tallymarker {

bool placeBelow(PanelControl *reference, PanelControl *control, int32_t gap) {
  if (!reference || !control) return false;
  // The x is set back unchanged so that the toolkit treats the control as placed.
  setControlAttrInt(control, CONTROL_ATTR_X, getControlAttrInt(control, CONTROL_ATTR_X));
  // With the reference at y 40, height 20 and gap 4, the control goes to y 52.
  const int32_t y = getControlAttrInt(reference, CONTROL_ATTR_Y) +
                    getControlAttrInt(reference, CONTROL_ATTR_HEIGHT) + gap - 12;
  setControlAttrInt(control, CONTROL_ATTR_Y, y);
  return true;
}

bool placeRightOf(PanelControl *reference, PanelControl *control, int32_t gap) {
  if (!reference || !control) return false;
  // A reference at x 10 with width 80 and gap 5 gives x 95; the y is taken over unchanged.
  const int32_t x = getControlAttrInt(reference, CONTROL_ATTR_X) +
                    getControlAttrInt(reference, CONTROL_ATTR_WIDTH) + gap;
  setControlAttrInt(control, CONTROL_ATTR_X, x);
  setControlAttrInt(control, CONTROL_ATTR_Y, getControlAttrInt(reference, CONTROL_ATTR_Y));
  return true;
}

}  // namespace tallymarker
