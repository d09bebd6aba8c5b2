// Reading a panel's and a control's number attributes through the toolkit's
// C records, as the module reads them.
#pragma once

#include <cstdint>

#include "panel_services.h"

inline int32_t readPanelAttr(PanelServices *services, PanelId panel, int32_t attribute) {
  int32_t value = 0;
  services->getPanelAttr(panel, attribute, &value);
  return value;
}

inline int32_t readControlAttr(PanelControl *control, int32_t attribute) {
  ControlValue value{};
  value.kind = VALUE_INTEGER;
  control->get(control, attribute, &value);
  return value.value.integer;
}
