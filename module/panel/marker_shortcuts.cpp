/*
 * Carries out the keyboard actions that act on the current group's selected marker or step through
 * markers and groups. Actions that change something either write the store and then select a row,
 * or set a control's value and then call that control's handler or a refresh themselves. The Shift
 * and Ctrl flags in the panel state choose between the meanings of one key.
 */
#include "markers/marker_store.h"
#include "panel/panel_state.h"

namespace tallymarker {

namespace {

// Returns null when the selected index is negative or not below the marker count, so an empty
// group gives null whatever its index is.
Marker *selectedMarkerOfGroup(MarkerGroup &group) {
  const int32_t row = group.selectedIndex;
  if (row < 0 || static_cast<uint32_t>(row) >= group.markers.count) return nullptr;
  return markerAt(group, static_cast<uint32_t>(row));
}

// Steps a control's value by one towards `last` or 0, stopping at the ends.
bool stepValue(PanelControl *control, bool up, int32_t last) {
  const int32_t value = getControlInt(control);
  // With `last` at 4, a value of 4 cannot go down further; with `last` at -1, as for an empty
  // list, 0 moves neither way.
  if (up ? value <= 0 : value >= last) return false;
  setControlInt(control, up ? value - 1 : value + 1);
  return true;
}

}  // namespace

void goToSelectedMarker(const PanelState &state) {
  if (const Marker *marker = selectedMarkerOfGroup(current(markerStore))) {
    requestGoToMarker(state, marker->time);
  }
}

void moveSelectedMarkerToNow(const PanelState &state) {
  MarkerGroup &group = current(markerStore);
  Marker *marker = selectedMarkerOfGroup(group);
  if (!marker) return;
  marker->time = layoutTime(state);
  sortMarkers(group);
  // The row is looked up only after the sort, since the new time can change the order.
  selectListRow(indexOf(group.markers, marker));
}

void functionKey(const PanelState &state, int32_t slot) {
  if (state.shiftDown) {
    const MarkerGroup &group = current(markerStore);
    if (group.markers.count == 0) return;
    if (const Marker *marker = findMarkerWithKey(group, slot)) {
      selectListRow(indexOf(group.markers, marker));
    }
  } else if (state.ctrlDown) {
    // The slot is also the popup's index, because item 0 is "Off": slot 3 picks "3".
    setControlInt(state.keyControl, slot);
    markerKeyEvent(state.keyControl, nullptr);
  } else if (slot == 1) {
    aboutEvent(state.aboutControl, nullptr);
  }
}

void arrowKey(const PanelState &state, bool up) {
  const auto markers = static_cast<int32_t>(current(markerStore).markers.count);
  if (state.ctrlDown) {
    const auto groups = static_cast<int32_t>(markerStore.groups.count);
    if (stepValue(state.groupControl, up, groups - 1)) {
      groupPopupEvent(state.groupControl, nullptr);
    }
  } else if (state.shiftDown) {
    // Shift jumps to the first or last row; in an empty group the downward jump sets -1.
    setControlInt(state.markerListControl, up ? 0 : markers - 1);
    refreshMarkerList();
  } else if (stepValue(state.markerListControl, up, markers - 1)) {
    refreshMarkerList();
  }
}

}  // namespace tallymarker
