/*
 * Switches the panel between a short layout, with the marker fields hidden, and a taller one with
 * them below the button row. The Modify button's value picks the branch, and the branch returns
 * the bottom edge from which the panel height is set. An open panel is then redrawn before its
 * list is refreshed, while a closed one only has its controls and height prepared.
 */
#include <initializer_list>

#include "panel/panel_state.h"

namespace tallymarker {

namespace {

int32_t bottomOf(PanelControl *control) {
  return getControlAttrInt(control, CONTROL_ATTR_Y) +
         getControlAttrInt(control, CONTROL_ATTR_HEIGHT);
}

// Moves the marker fields out of sight; returns the bottom of the layout.
int32_t hideMarkerFields(const PanelState &state) {
  const std::initializer_list<PanelControl *> fields = {state.nameControl, state.keyControl,
                                                        state.whenControl, state.enableControl,
                                                        state.inGroupControl};
  for (PanelControl *field : fields) {
    // A y of -100 puts the field above the panel's top edge.
    setControlAttrInt(field, CONTROL_ATTR_X, 4);
    setControlAttrInt(field, CONTROL_ATTR_Y, -100);
  }
  const std::initializer_list<PanelControl *> shown = {
      state.nameControl,    state.keyControl,       state.whenControl,  state.enableControl,
      state.inGroupControl, state.addMarkerControl, state.removeControl};
  // Add and Remove are ghosted and erased with the fields but keep their place, so
  // showMarkerFields only has to render them again.
  for (PanelControl *control : shown) drawIfPresent(control, DRAW_GHOST);
  for (PanelControl *control : shown) drawIfPresent(control, DRAW_ERASE);
  return bottomOf(state.modifyControl);
}

// Lays the marker fields out below the button row; returns the bottom of the layout.
int32_t showMarkerFields(const PanelState &state) {
  // The order matters, since each field is placed against one that already has its position: Name
  // against Modify, Key and When against Name, Enable and In Group against When.
  placeBelow(state.modifyControl, state.nameControl, 18);
  placeRightOf(state.nameControl, state.keyControl, 3);
  placeBelow(state.nameControl, state.whenControl, 7);
  placeRightOf(state.whenControl, state.enableControl, 0);
  placeBelow(state.whenControl, state.inGroupControl, 7);
  for (PanelControl *control :
       {state.nameControl, state.keyControl, state.whenControl, state.enableControl,
        state.inGroupControl, state.addMarkerControl, state.removeControl}) {
    drawIfPresent(control, DRAW_RENDER);
  }
  return bottomOf(state.inGroupControl);
}

}  // namespace

// The Modify button is the only control that calls it.
void modifyEvent(PanelControl *, void *) {
  if (activePanelState) layOutModify(*activePanelState);
}

void layOutModify(PanelState &state) {
  if (!state.panel) return;
  const int32_t bottom =
      getControlInt(state.modifyControl) == 0 ? hideMarkerFields(state) : showMarkerFields(state);
  // Leaves a margin of 34 below the layout: a bottom of 200 makes the panel 234 high.
  setPanelInt(state, PANEL_ATTR_HEIGHT, bottom + 34);
  if (state.isOpen) {
    state.panelServices->drawPanel(state.panel, DRAW_REFRESH);
    markerListEvent(state.markerListControl, refreshOnly);
  }
}

}  // namespace tallymarker
