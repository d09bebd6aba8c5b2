/*
 * Turns key presses into the actions that the panel's controls trigger. panelKeyDown handles its
 * own keys first and passes the rest to otherKey, which takes function, arrow and modifier keys
 * and leaves what remains to letterKey. A shortcut that changes a control's value calls the
 * matching event handler itself afterwards. Shift and Ctrl are recorded in the panel state until
 * their key-up, and the other shortcuts read them there.
 */
#include "markers/marker_store.h"
#include "key_codes.h"
#include "panel/details_panel.h"
#include "panel/panel_state.h"

namespace tallymarker {

namespace {

void activate(PanelControl *control) {
  setControlAttrInt(control, CONTROL_ATTR_ACTIVATE, 0);
}

void toggle(PanelControl *control) {
  setControlInt(control, getControlInt(control) == 0 ? 1 : 0);
}

void showTimeAs(const PanelState &state, int32_t unit) {
  setControlInt(state.timeAsControl, unit);
  timeAsEvent(state.timeAsControl, nullptr);
}

// Keys that name a letter act the same in either case.
int32_t upperCase(int32_t key) {
  return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

void letterKey(PanelState &state, int32_t letter) {
  switch (letter) {
    case 'F':
      showTimeAs(state, 1);
      break;
    case 'S':
      showTimeAs(state, 0);
      break;
    case 'L':
      moveSelectedMarkerToNow(state);
      break;
    case 'M':
      toggle(state.modifyControl);
      modifyEvent(state.modifyControl, nullptr);
      break;
    case 'N':
      activate(state.nameControl);
      break;
    case 'D':
      openDetailsPanel();
      break;
    case 'T':
    case 'W':
      if (!state.ctrlDown) activate(state.whenControl);
      break;
    default:
      break;
  }
}

void otherKey(PanelState &state, int32_t key) {
  if (key >= KEY_F1 && key <= KEY_F12) {
    // Slots count from 1, so F1 becomes slot 1.
    functionKey(state, key - KEY_F1 + 1);
    return;
  }
  switch (key) {
    case KEY_UP:
    case KEY_DOWN:
      arrowKey(state, key == KEY_UP);
      break;
    case KEY_SHIFT:
      state.shiftDown = 1;
      break;
    case KEY_CTRL:
      state.ctrlDown = 1;
      break;
    default:
      letterKey(state, upperCase(key));
      break;
  }
}

}  // namespace

void panelKeyDown(PanelId, void *, int32_t keyCode) {
  PanelState *state = activePanelState;
  if (!state) return;
  // Only the low 16 bits are compared, so higher bits cannot prevent a match. panelKeyUp masks the
  // same way, so that the press and release of a modifier agree.
  const int32_t key = keyCode & 0xFFFF;
  switch (key) {
    case KEY_TAB:
      activate(state->groupNameControl);
      break;
    case KEY_RETURN:
      goToSelectedMarker(*state);
      break;
    case KEY_ESCAPE:
      // Closes the window but keeps the panel and its controls, so openMarkerPanel can show it
      // again without a rebuild.
      if (state->panel) state->panelServices->closePanel(state->panel);
      break;
    case KEY_SPACE:
      toggle(state->enableControl);
      markerEnableEvent(state->enableControl, nullptr);
      break;
    case '*':
      // With 3 groups, indexes 0 to 2 are groups and this sets 4, an entry beyond them that is
      // left to groupPopupEvent.
      setControlInt(state->groupControl, static_cast<int32_t>(markerStore.groups.count) + 1);
      groupPopupEvent(state->groupControl, nullptr);
      break;
    case '+':
    case '=':
      addMarkerEvent(state->addMarkerControl, nullptr);
      break;
    case '-':
    case KEY_DELETE:
      removeMarkerEvent(state->removeControl, nullptr);
      break;
    default:
      otherKey(*state, key);
      break;
  }
}

void panelKeyUp(PanelId, void *, int32_t keyCode) {
  PanelState *state = activePanelState;
  if (!state) return;
  const int32_t key = keyCode & 0xFFFF;
  if (key == KEY_SHIFT) state->shiftDown = 0;
  if (key == KEY_CTRL) state->ctrlDown = 0;
}

}  // namespace tallymarker
