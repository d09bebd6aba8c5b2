// The marker panel's state record and the entry points that the commands,
// the master handler and the scene loader use to bring the panel up to date.
#pragma once

#include <cstdint>

#include "info_messages.h"
#include "instance_update.h"
#include "interface_info.h"
#include "module_header.h"
#include "support/control_access.h"
#include "panel/marker_panel.h"
#include "scene_info.h"
#include "panel_services.h"

namespace tallymarker {

struct PanelState {
  InstanceUpdate instanceUpdate;
  SceneInfo *sceneInfo;
  InterfaceInfo *interfaceInfo;
  InfoMessages *messages;
  PanelServices *panelServices;
  PanelId panel;
  PanelControl *hideDisabledControl;
  PanelControl *timeAsControl;
  PanelControl *groupNameControl;
  PanelControl *groupControl;
  PanelControl *markerListControl;
  PanelControl *aboutControl;
  PanelControl *modifyControl;
  PanelControl *addMarkerControl;
  PanelControl *removeControl;
  PanelControl *nameControl;
  PanelControl *keyControl;
  PanelControl *whenControl;
  PanelControl *enableControl;
  PanelControl *inGroupControl;
  const char *enabledMarkText;
  uint8_t isOpen;
  uint8_t ctrlDown;
  uint8_t shiftDown;
  int32_t visibleRows;
  int32_t savedX;
  int32_t savedY;
  int32_t savedModify;
  int32_t savedTimeAs;
  uint8_t listReady;
};

// Null while no panel state exists.
extern PanelState *activePanelState;
// The lookup through which the panel state acquires and releases its globals.
extern GlobalLookup panelLookup;

// Builds the state and its panel, then publishes it as activePanelState;
// false when the panel could not be made, as buildPanel.
bool createPanelState(PanelState &state, GlobalLookup lookup);
void destroyPanelState(PanelState &state);
// False when the toolkit could not create the panel.  The caller then
// reports it with reportPanelFailure, as its last use of the state.
bool buildPanel(PanelState &state);
// Shows the error of a panel that could not be made.  The host's dialog may
// clear the scene, which frees the published state with the last master.
void reportPanelFailure(const PanelState &state);
// Destroys the panel, if any, and forgets its controls.
void discardPanel(PanelState &state);
void openMarkerPanel(PanelState &state);
void refreshInfo(PanelState &state);

// Control event handlers; markerListEvent with user data -1 only refreshes.
void markerListEvent(PanelControl *control, void *userData);
void groupPopupEvent(PanelControl *control, void *userData);

int32_t getPanelInt(const PanelState &state, int32_t attribute);
void setPanelInt(const PanelState &state, int32_t attribute, int32_t value);

// Panel callbacks.
void panelOpened(PanelId panel, void *userData);
void panelClosed(PanelId panel, void *userData);
void panelActivated(PanelId panel, void *userData);
void panelDraw(PanelId panel, void *userData, int32_t mode);
void panelMouse(PanelId panel, void *userData, int32_t qualifiers, int32_t x, int32_t y);
void panelKeyDown(PanelId panel, void *userData, int32_t key);
void panelKeyUp(PanelId panel, void *userData, int32_t key);

// Item functions of the Markers list and the two group popups.
int32_t listRowCount(void *data);
const char *listCellText(void *data, int32_t row, int32_t column);
int32_t listColumnWidth(void *data, int32_t column);
int32_t groupPopupCount(void *data);
const char *groupPopupName(void *data, int32_t index);
int32_t inGroupCount(void *data);
const char *inGroupName(void *data, int32_t index);

// The remaining control event handlers.
void modifyEvent(PanelControl *control, void *userData);
// What modifyEvent does, for a state that may not be published yet.
void layOutModify(PanelState &state);
void timeAsEvent(PanelControl *control, void *userData);
void groupNameEvent(PanelControl *control, void *userData);
void aboutEvent(PanelControl *control, void *userData);
void addMarkerEvent(PanelControl *control, void *userData);
void removeMarkerEvent(PanelControl *control, void *userData);
void markerNameEvent(PanelControl *control, void *userData);
void markerKeyEvent(PanelControl *control, void *userData);
void markerWhenEvent(PanelControl *control, void *userData);
void markerEnableEvent(PanelControl *control, void *userData);
void markerGroupEvent(PanelControl *control, void *userData);

// The user data with which markerListEvent only refreshes the panel.
inline void *const refreshOnly = reinterpret_cast<void *>(static_cast<intptr_t>(-1));
// Selects row `row` of the current group in the store and the list, then refreshes.
void selectListRow(int32_t row);

// The frames per second of the scene, and the current time in seconds.
double framesPerSecond(const PanelState &state);
double layoutTime(const PanelState &state);

// Leaves "GoToFrame" for the marker's time for the master handler to evaluate.
void requestGoToMarker(const PanelState &state, double seconds);

// Keyboard actions that act on the panel directly.
void goToSelectedMarker(const PanelState &state);
void moveSelectedMarkerToNow(const PanelState &state);
void functionKey(const PanelState &state, int32_t slot);
void arrowKey(const PanelState &state, bool up);

// 19 pairs of key text and action text, then a null entry.
extern const char *const keyHelpPairs[39];

}  // namespace tallymarker
