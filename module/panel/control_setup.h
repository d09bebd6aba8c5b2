// Describing the panels' controls and giving them their handlers: what the
// marker panel and the Marker Details panel share.
#pragma once

#include <cstdint>

#include "panel_controls.h"

namespace tallymarker {

// A descriptor of the kind with all its words 0.
ControlDescriptor plainDescriptor(int32_t kind);
ControlDescriptor choiceDescriptor(const char *const *items, int32_t width);
ControlDescriptor editDescriptor(int32_t widthInCharacters);
// The control's event handler, with no user data; nothing for a missing control.
void setHandler(PanelControl *control, ControlEventCallback handler);

}  // namespace tallymarker
