// The "Marker Details" panel: the colour, length and note of the marker
// selected in the marker panel, edited through the store.  It is non-modal,
// follows the selection, and goes when the marker panel goes.
#pragma once

namespace tallymarker {

// Creates the panel when there is none and opens it when it is closed;
// nothing when the panel services or the memory cannot be had.
void openDetailsPanel();
// Shows the selected marker's details, or empty ghosted fields when none is
// selected; nothing while the panel does not exist.
void refreshDetailsPanel();
// Closes and destroys the panel, if any.
void destroyDetailsPanel();

}  // namespace tallymarker
