// The marker panel's state record and the entry points that the commands,
// the master handler and the scene loader use to bring the panel up to date.
#pragma once

#include <cstdint>

#include "module/info_messages.h"
#include "module/instance_update.h"
#include "module/interface_info.h"
#include "module/module_header.h"
#include "module/scene_info.h"
#include "panel/panel_services.h"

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

void createPanelState(PanelState &state, GlobalLookup lookup);
void destroyPanelState(PanelState &state);
void buildPanel(PanelState &state);
void openMarkerPanel(PanelState &state);
void refreshInfo(PanelState &state);

// Control event handlers; markerListEvent with user data -1 only refreshes.
void markerListEvent(PanelControl *control, void *userData);
void groupPopupEvent(PanelControl *control, void *userData);

// Sets an integer control value (attribute 4).
void setControlInt(PanelControl *control, int32_t value);
int32_t getControlInt(PanelControl *control);

}  // namespace tallymarker
