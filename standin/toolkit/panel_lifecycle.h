// Opening, closing and destroying panels, and the modal loop.
#pragma once

#include <cstdint>

struct PanelRecord;

namespace tallytoolkit {

// Opens the panel (placing it if it has no position), runs its open
// callback, makes it the active panel and paints it.  An open panel only
// takes the new flags.
void openPanelRecord(PanelRecord &panel, int32_t flags);
// Makes an open panel the active one: the one whose input comes next.  A
// panel that was not active already is told by its activate callback, then
// gets the release of a drag of its own that was cut short; the panel that
// was active loses the mouse, so its drag is cut.
void activatePanel(PanelRecord &panel);
// Leaves its edit field and menu, cuts its drag, closes it and runs its
// close callback.
void closePanelRecord(PanelRecord &panel);
// Closes without callbacks and frees the panel, or, while a toolkit call
// is under way, sets it aside until that call ends.
void destroyPanelRecord(PanelRecord &panel);
// Runs the toolkit's modal loop for the open panel, then closes it if it is
// still open.
void runModal(PanelRecord &panel);

}  // namespace tallytoolkit
