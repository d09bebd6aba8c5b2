/*
 * Adds a marker at the current layout time or removes the selected one, then moves the list
 * selection to match.
 */
#include "markers/marker_store.h"
#include "panel/panel_state.h"

namespace tallymarker {

void addMarkerEvent(PanelControl *, void *) {
  const PanelState *state = activePanelState;
  if (!state) return;
  // Stays -1 when no marker can be created, which leaves the list with nothing selected.
  int32_t row = -1;
  if (Marker *marker = createMarker()) {
    marker->time = layoutTime(*state);
    row = insertMarker(current(markerStore), marker);
  }
  selectListRow(row);
}

void removeMarkerEvent(PanelControl *, void *) {
  const PanelState *state = activePanelState;
  if (!state || !state->markerListControl) return;
  MarkerGroup &group = current(markerStore);
  const int32_t row = getControlInt(state->markerListControl);
  if (row < 0 || static_cast<uint32_t>(row) >= group.markers.count) return;
  removeMarkerAt(group, row);
  // Removing row 3 selects row 2; removing row 0 keeps 0.
  selectListRow(row == 0 ? 0 : row - 1);
}

}  // namespace tallymarker
