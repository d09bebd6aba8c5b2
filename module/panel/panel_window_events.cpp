/*
 * Keeps the panel state in step with the window. Closing saves the position, the Modify setting
 * and the time unit; opening restores the position, while buildPanel restores the other two.
 * Activation acquires the scene and interface information anew.
 */
#include "panel/panel_state.h"

namespace tallymarker {

void panelOpened(PanelId, void *) {
  PanelState *state = activePanelState;
  if (!state) return;
  state->isOpen = 1;
  if (state->savedX != -1) {
    setPanelInt(*state, PANEL_ATTR_X, state->savedX);
    setPanelInt(*state, PANEL_ATTR_Y, state->savedY);
  }
  state->listReady = 1;
}

void panelClosed(PanelId, void *) {
  PanelState *state = activePanelState;
  if (!state) return;
  state->isOpen = 0;
  state->savedX = getPanelInt(*state, PANEL_ATTR_X);
  state->savedY = getPanelInt(*state, PANEL_ATTR_Y);
  state->savedModify = getControlInt(state->modifyControl);
  state->savedTimeAs = getControlInt(state->timeAsControl);
}

void panelActivated(PanelId, void *) {
  if (activePanelState) refreshInfo(*activePanelState);
}

}  // namespace tallymarker
