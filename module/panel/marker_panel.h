// The marker panel as the master handler and the commands see it: all they
// may do to it.  The panel folder implements these; each does nothing while
// no panel state exists, unless it says otherwise.
#pragma once

#include <cstdint>

#include "module_header.h"

namespace tallymarker {

// Keeps the first lookup given, through which the panel acquires its globals.
void keepPanelLookup(GlobalLookup lookup);
// Creates the panel state when there is none and opens the panel when it is
// closed.  When the state cannot be allocated nothing happens, and the next
// call tries again.
void ensureMarkerPanelOpen();
// Closes the panel if it is open and destroys the panel state, and the
// Marker Details panel with it.
void closeMarkerPanel();
// Opens the marker panel as ensureMarkerPanelOpen does, then the Marker
// Details panel for its selected marker.
void ensureDetailsPanelOpen();

// Makes `index` the Markers list's selection and lets the list take it as
// the current group's selection, refreshing the list and marker fields.
void showSelection(int32_t index);
// Shows the store's current group in the group popup, the list and fields.
void showCurrentGroup();
// Redraws the Markers list and the marker fields from the store.
void refreshMarkerList();

}  // namespace tallymarker
