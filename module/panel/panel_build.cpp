/*
 * Builds the marker panel: it creates the window, adds and lays out the controls, and connects the
 * panel callbacks and control handlers. buildPanel runs these steps and first discards the
 * previous panel, so it serves both the first creation and the rebuild after a resize. The control
 * pointers are kept in the panel state, where the other panel code finds them. Saved choices and
 * the store's current group are written into the new controls, and the panel becomes visible only
 * through openMarkerPanel.
 */
#include <cstring>
#include <initializer_list>
#include <utility>

#include "markers/marker_store.h"
#include "panel/control_setup.h"
#include "panel/panel_state.h"

namespace tallymarker {

namespace {

constexpr const char errorText[] = "Error creating main panel, aborting";
// The item's index is the control's value, so 0 means seconds and 1 means frames; the null ends
// the list.
const char *const timeAsItems[] = {"Seconds", "Frames", nullptr};
// "Off" takes index 0, so the index of each numbered item equals its number. functionKey relies on
// this when it sets the popup to a slot.
const char *const keyItems[] = {"Off", "1", "2", "3",  "4",  "5",  "6",
                                "7",   "8", "9", "10", "11", "12", nullptr};

ControlDescriptor buttonDescriptor(int32_t width) {
  ControlDescriptor descriptor = plainDescriptor(DESCRIPTOR_BUTTON);
  descriptor.words.button = {width, 0};
  return descriptor;
}

// Unlike choiceDescriptor, which is given a fixed array, this popup gets its items from the two
// functions, so they can follow the store.
ControlDescriptor customPopupDescriptor(int32_t width, ItemCountFunc count, ItemNameFunc name) {
  ControlDescriptor descriptor = plainDescriptor(DESCRIPTOR_CUSTOM_POPUP);
  descriptor.words.customPopup = {width, count, name};
  return descriptor;
}

ControlDescriptor listDescriptor(int32_t visibleRows) {
  ControlDescriptor descriptor = plainDescriptor(DESCRIPTOR_MULTI_LIST);
  // The three functions supply the rows, but the number of visible rows is fixed in the
  // descriptor. A new count therefore takes effect through a rebuilt panel, as in finishResize.
  descriptor.words.multiList = {190, visibleRows, 0, listRowCount, listCellText, listColumnWidth};
  return descriptor;
}

PanelControl *add(PanelState &state, const char *kindName, const ControlDescriptor &descriptor,
                  const char *label) {
  return state.panelServices->addControl(state.panel, kindName, &descriptor, label);
}

// A control must be added before placeRightOf can use it as an anchor, so the order of these steps
// matters.
void addControls(PanelState &state) {
  state.hideDisabledControl =
      add(state, "BoolButtonControl", plainDescriptor(DESCRIPTOR_BOOLEAN), "Hide Disabled");
  // The control is ghosted and erased but stays in the state, where it still serves as the anchor
  // for Time As.
  drawIfPresent(state.hideDisabledControl, DRAW_GHOST);
  drawIfPresent(state.hideDisabledControl, DRAW_ERASE);

  state.timeAsControl = add(state, "PopupControl", choiceDescriptor(timeAsItems, 65), "Time As");
  placeRightOf(state.hideDisabledControl, state.timeAsControl, 10);
  setControlInt(state.timeAsControl, state.savedTimeAs);

  state.groupNameControl = add(state, "EditControl", editDescriptor(29), "Group");
  state.groupControl = add(state, "CustomPopupControl",
                           customPopupDescriptor(18, groupPopupCount, groupPopupName), "");
  placeRightOf(state.groupNameControl, state.groupControl, -7);

  state.markerListControl =
      add(state, "MultiListBoxControl", listDescriptor(state.visibleRows), "Markers");
  // The new list starts on the row the store has selected, so a rebuild keeps the selection.
  setControlInt(state.markerListControl, current(markerStore).selectedIndex);

  state.modifyControl =
      add(state, "BoolButtonControl", plainDescriptor(DESCRIPTOR_BOOLEAN), "Modify");
  setControlInt(state.modifyControl, state.savedModify);
  state.addMarkerControl = add(state, "ButtonControl", buttonDescriptor(50), "Add");
  state.removeControl = add(state, "ButtonControl", buttonDescriptor(50), "Remove");
  placeRightOf(state.modifyControl, state.addMarkerControl, 0);
  placeRightOf(state.addMarkerControl, state.removeControl, 0);
  state.aboutControl = add(state, "ButtonControl", buttonDescriptor(50), "About");
  placeRightOf(state.removeControl, state.aboutControl, 0);

  // These five fields get no position here; layOutModify, which buildPanel calls next, places or
  // hides them.
  state.nameControl = add(state, "EditControl", editDescriptor(20), "Name");
  state.keyControl = add(state, "PopupControl", choiceDescriptor(keyItems, 40), "Key");
  state.whenControl = add(state, "FloatControl", plainDescriptor(DESCRIPTOR_NUMBER), "When");
  state.enableControl = add(state, "BoolControl", plainDescriptor(DESCRIPTOR_BOOLEAN), "Enable");
  state.inGroupControl = add(state, "CustomPopupControl",
                             customPopupDescriptor(140, inGroupCount, inGroupName), "In Group");
}

template <typename Callback>
void *asValue(Callback callback) {
  // setPanelAttr takes its value as a void pointer, so callbacks with different signatures are
  // cast to one type to share a table.
  return reinterpret_cast<void *>(callback);
}

// Mouse button and mouse move events share panelMouse, which uses the drag qualifier to tell a
// running drag from its end.
void setPanelCallbacks(const PanelState &state) {
  const std::pair<int32_t, void *> callbacks[] = {
      {PANEL_ATTR_CLOSE, asValue(&panelClosed)},
      {PANEL_ATTR_OPEN, asValue(&panelOpened)},
      {PANEL_ATTR_DRAW, asValue(&panelDraw)},
      {PANEL_ATTR_MOUSE_BUTTON, asValue(&panelMouse)},
      {PANEL_ATTR_MOUSE_MOVE, asValue(&panelMouse)},
      {PANEL_ATTR_KEY_DOWN, asValue(&panelKeyDown)},
      {PANEL_ATTR_KEY_UP, asValue(&panelKeyUp)},
      {PANEL_ATTR_ACTIVATE, asValue(&panelActivated)},
  };
  for (const auto &[attribute, callback] : callbacks) {
    state.panelServices->setPanelAttr(state.panel, attribute, callback);
  }
}

void setHandlers(const PanelState &state) {
  const std::pair<PanelControl *, ControlEventCallback> handlers[] = {
      {state.timeAsControl, timeAsEvent},       {state.groupControl, groupPopupEvent},
      {state.groupNameControl, groupNameEvent}, {state.markerListControl, markerListEvent},
      {state.aboutControl, aboutEvent},         {state.modifyControl, modifyEvent},
      {state.addMarkerControl, addMarkerEvent}, {state.removeControl, removeMarkerEvent},
      {state.nameControl, markerNameEvent},     {state.keyControl, markerKeyEvent},
      {state.whenControl, markerWhenEvent},     {state.enableControl, markerEnableEvent},
      {state.inGroupControl, markerGroupEvent},
  };
  for (const auto &[control, handler] : handlers) setHandler(control, handler);
}

}  // namespace

// Also works on a state without a panel, where it only resets the flags and pointers. listReady
// then stays 0 until panelOpened sets it. The saved position, saved choices and row count are kept
// for the next build.
void discardPanel(PanelState &state) {
  if (state.panel) state.panelServices->destroyPanel(state.panel);
  state.panel = nullptr;
  state.isOpen = 0;
  state.listReady = 0;
  // The controls went with the panel.
  for (PanelControl **control :
       {&state.hideDisabledControl, &state.timeAsControl, &state.groupNameControl,
        &state.groupControl, &state.markerListControl, &state.aboutControl, &state.modifyControl,
        &state.addMarkerControl, &state.removeControl, &state.nameControl, &state.keyControl,
        &state.whenControl, &state.enableControl, &state.inGroupControl}) {
    *control = nullptr;
  }
}

// Returns true without making a panel when the panel services were not acquired. True therefore
// does not promise a panel, and openMarkerPanel tests state.panel for itself.
bool buildPanel(PanelState &state) {
  // The old panel has to go first, because the steps below overwrite the pointers to it and its
  // controls.
  discardPanel(state);
  if (!state.panelServices) return true;
  char title[256];
  std::strcpy(title, "TallyMarker");
  state.panel = state.panelServices->createPanel(title, state.panelServices);
  if (!state.panel) return false;
  addControls(state);
  // Needs the controls just added. isOpen is 0 after discardPanel, so this sets positions and
  // height without redrawing the panel or refreshing the list.
  layOutModify(state);
  setPanelCallbacks(state);
  setHandlers(state);
  setControlInt(state.groupControl, static_cast<int32_t>(markerStore.currentGroup));
  const char *name = current(markerStore).name;
  // A group without a name shows as empty text.
  setControlText(state.groupNameControl, name ? name : "");
  return true;
}

void reportPanelFailure(const PanelState &state) {
  InfoMessages *messages = state.messages;
  // When the message service was not acquired, the failure goes unreported.
  if (messages) messages->showError(errorText, nullptr);
}

void openMarkerPanel(PanelState &state) {
  if (state.isOpen || !state.panel) return;
  state.panelServices->openPanel(state.panel, PANEL_FLAG_MOUSE | PANEL_FLAG_KEYS);
  // Repeated after openPanel because layOutModify redraws the panel and refreshes the list only
  // once panelOpened has set isOpen.
  layOutModify(state);
}

}  // namespace tallymarker
