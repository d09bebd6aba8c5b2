#include <cmath>

#include "markers/marker_store.h"
#include "panel/panel_state.h"

namespace tallymarker {

namespace {

// The marker at the list's selected row of the current group, or null.
Marker *selectedMarker(const PanelState &state, int32_t &row) {
  row = getControlInt(state.markerListControl);
  const MarkerGroup &group = current(markerStore);
  if (row < 0 || static_cast<uint32_t>(row) >= group.markers.count) return nullptr;
  return markerAt(group, static_cast<uint32_t>(row));
}

// The selected marker for a handler of `control`; null without either.
Marker *selectedMarker(const PanelState *state, PanelControl *control) {
  int32_t row = -1;
  return state && control ? selectedMarker(*state, row) : nullptr;
}

}  // namespace

void markerNameEvent(PanelControl *control, void *) {
  Marker *marker = selectedMarker(activePanelState, control);
  if (!marker) return;
  char text[512];
  getControlText(control, text, sizeof text);
  renameMarker(*marker, text);
  refreshMarkerList();
}

void markerKeyEvent(PanelControl *control, void *) {
  Marker *marker = selectedMarker(activePanelState, control);
  if (!marker) return;
  const int32_t key = getControlInt(control);
  if (key != 0) clearKey(current(markerStore), key);
  marker->key = key;
  refreshMarkerList();
}

void markerWhenEvent(PanelControl *control, void *) {
  const PanelState *state = activePanelState;
  Marker *marker = selectedMarker(state, control);
  if (!marker) return;
  double when = getControlNumber(control);
  if (getControlInt(state->timeAsControl) == 1) when /= framesPerSecond(*state);
  // A frame past what seconds can hold: a saved block with such a time
  // would be refused when the scene is loaded again.
  if (!std::isfinite(when)) return;
  marker->time = when;
  MarkerGroup &group = current(markerStore);
  sortMarkers(group);
  selectListRow(indexOf(group.markers, marker));
}

void markerEnableEvent(PanelControl *control, void *) {
  Marker *marker = selectedMarker(activePanelState, control);
  if (!marker) return;
  setEnabled(current(markerStore), *marker, getControlInt(control) != 0 ? 1 : 0);
  refreshMarkerList();
}

void markerGroupEvent(PanelControl *control, void *) {
  const PanelState *state = activePanelState;
  int32_t row = -1;
  if (!state || !control || !selectedMarker(*state, row)) return;
  const int32_t target = getControlInt(control);
  if (target < 0 || static_cast<uint32_t>(target) >= markerStore.groups.count) return;
  moveMarker(markerStore, row, *groupAt(markerStore, static_cast<uint32_t>(target)));
  selectListRow(row == 0 ? 0 : row - 1);
}

}  // namespace tallymarker
