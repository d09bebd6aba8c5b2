// Reading, setting and placing the controls of a panel through their own
// get, set and draw functions: what the marker panel and the About panel
// share.  A missing (null) control reads as 0 or "" and ignores sets.
#pragma once

#include <cstdint>

#include "panel_controls.h"

namespace tallymarker {

// The value attribute (4) as an integer.
void setControlInt(PanelControl *control, int32_t value);
int32_t getControlInt(PanelControl *control);

int32_t getControlAttrInt(PanelControl *control, int32_t attribute);
void setControlAttrInt(PanelControl *control, int32_t attribute, int32_t value);
void setControlText(PanelControl *control, const char *text);
void getControlText(PanelControl *control, char *buffer, int32_t bufferSize);
void setControlNumber(PanelControl *control, double value);
double getControlNumber(PanelControl *control);
void drawIfPresent(PanelControl *control, int32_t mode);

// Placement of one control against another; false when either is missing.
bool placeBelow(PanelControl *reference, PanelControl *control, int32_t gap);
bool placeRightOf(PanelControl *reference, PanelControl *control, int32_t gap);

}  // namespace tallymarker
