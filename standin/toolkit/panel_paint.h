// Painting a panel's canvas: the background, then the panel's draw callback
// (so that what the module draws lies over the background), then the
// controls in the order they were added, the active edit field's cursor and
// an open item menu on top.
#pragma once

#include <cstdint>

struct PanelRecord;

namespace tallytoolkit {

// Something changed: paint again at the next opportunity.
void markDirty(PanelRecord &panel);
// Paints now if the panel is open and not already painting; else marks it.
void redraw(PanelRecord &panel, int32_t mode);
void repaintIfDirty(PanelRecord &panel);
// Paints into the canvas whether or not the panel is open.
void paintPanel(PanelRecord &panel, int32_t mode);

}  // namespace tallytoolkit
