/*
 * Turns list events into changes of the store and brings the panel's fields into line with the
 * selected row. User clicks and programmed refreshes both go through markerListEvent, told apart
 * by the user data. selectListRow sets a row and then refreshes through the same path, so the
 * fields and the details panel follow the selection whichever way it changed.
 */
#include <cstdint>
#include <initializer_list>

#include "markers/marker_store.h"
#include "panel/details_panel.h"
#include "panel/panel_state.h"
#include "panel/utc_clock.h"

namespace tallymarker {

namespace {

// Two clicks on one row closer than this (100 ns units) are a double-click.
constexpr int64_t doubleClickInterval = 5'000'000;
// Clicks left of this x in the list toggle the marker's enabled flag.
constexpr int32_t toggleColumnEnd = 20 + 8;

// Row and time of the previous click, kept between events for the double-click test.
int32_t lastClickedRow = -1;
int64_t lastClickTime = 0;

void handleClick(const PanelState &state, PanelControl *control, Marker &marker, int32_t row,
                 int64_t now) {
  const int32_t mouseX = getControlAttrInt(control, CONTROL_ATTR_MOUSE_X);
  const int32_t mouseY = getControlAttrInt(control, CONTROL_ATTR_MOUSE_Y);
  if (mouseY >= getControlAttrInt(control, CONTROL_ATTR_HEIGHT) ||
      mouseX >= getControlAttrInt(control, CONTROL_ATTR_WIDTH)) {
    return;
  }
  if (mouseX < toggleColumnEnd) {
    // A click in the "On" column just toggles the flag; two quick ones toggle twice and never jump
    // to the marker.
    setEnabled(current(markerStore), marker, marker.enabled ? 0 : 1);
  } else if (lastClickedRow == row && now - lastClickTime < doubleClickInterval) {
    requestGoToMarker(state, marker.time);
  }
}

void showMarkerFields(const PanelState &state, const Marker &marker) {
  setControlText(state.nameControl, marker.name ? marker.name : "");
  setControlInt(state.keyControl, marker.key);
  setControlInt(state.enableControl, marker.enabled ? 1 : 0);
  setControlInt(state.inGroupControl, static_cast<int32_t>(markerStore.currentGroup));
  double when = marker.time;
  if (getControlInt(state.timeAsControl) == 1) when *= framesPerSecond(state);
  setControlNumber(state.whenControl, when);
}

// The group popup keeps its value here, though drawMarkerFields ghosts it with the rest.
void clearMarkerFields(const PanelState &state) {
  setControlText(state.nameControl, "");
  setControlInt(state.keyControl, 0);
  setControlNumber(state.whenControl, 0.0);
  setControlInt(state.enableControl, 0);
}

void drawMarkerFields(const PanelState &state, int32_t mode) {
  for (PanelControl *field : {state.nameControl, state.keyControl, state.whenControl,
                              state.enableControl, state.inGroupControl}) {
    drawIfPresent(field, mode);
  }
}

}  // namespace

void markerListEvent(PanelControl *control, void *userData) {
  const PanelState *state = activePanelState;
  // Without the control (no panel) there is no row to read: the store stays as it is.
  if (!state || !control) return;
  const bool isClick = userData == nullptr;
  const int32_t row = getControlInt(control);
  const int32_t modify = getControlInt(state->modifyControl);
  const int64_t now = utcClock();
  MarkerGroup &group = current(markerStore);
  const bool isMarkerRow = row >= 0 && static_cast<uint32_t>(row) < group.markers.count;
  // With no row selected, the group's index and the last clicked row are left alone.
  if (row != -1) {
    group.selectedIndex = row;
    if (isClick) {
      if (isMarkerRow) {
        // Has to run before the click time and row are updated below; otherwise each click would
        // be compared with itself and count as a double-click.
        handleClick(*state, control, *markerAt(group, static_cast<uint32_t>(row)), row, now);
      }
      lastClickTime = now;
    }
    lastClickedRow = row;
  }
  // Comes before the modify test, so the details panel follows the selection even when the fields
  // are not being edited.
  refreshDetailsPanel();
  if (modify == 1) {
    if (isMarkerRow) {
      showMarkerFields(*state, *markerAt(group, static_cast<uint32_t>(row)));
      drawMarkerFields(*state, DRAW_RENDER);
      drawIfPresent(control, DRAW_REFRESH);
      return;
    }
    // Reached when modify is on but the row holds no marker; with modify off the fields are left
    // untouched.
    clearMarkerFields(*state);
    drawMarkerFields(*state, DRAW_GHOST);
  }
  drawIfPresent(control, DRAW_REFRESH);
}

void timeAsEvent(PanelControl *, void *) {
  refreshMarkerList();
}

void refreshMarkerList() {
  if (activePanelState) markerListEvent(activePanelState->markerListControl, refreshOnly);
}

void selectListRow(int32_t row) {
  if (!activePanelState) return;
  // Stored here as well because markerListEvent does not record row -1. The control is set next,
  // since the refresh reads the row back from it.
  current(markerStore).selectedIndex = row;
  setControlInt(activePanelState->markerListControl, row);
  refreshMarkerList();
}

}  // namespace tallymarker
