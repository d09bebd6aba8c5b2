/*
 * Sets up and tears down the panel state and gives guarded access to host data. createPanelState
 * acquires the host's globals through panelLookup, builds the panel and publishes the state.
 * destroyPanelState discards the panel while its services are still held, then releases the
 * globals and withdraws the state. The small readers return zero when the panel or global behind
 * them is absent.
 */
#include "panel/panel_state.h"

#include "product_info.h"

namespace tallymarker {

PanelState *activePanelState = nullptr;
GlobalLookup panelLookup = nullptr;

namespace {

constexpr const char checkMarkText[] = "\x03(i:MIMG_CHECKMARK)";

void *lookUp(const char *name, int32_t useMode) {
  return panelLookup ? panelLookup(name, useMode) : nullptr;
}

void acquireInfo(PanelState &state) {
  state.interfaceInfo =
      static_cast<InterfaceInfo *>(lookUp(INTERFACE_INFO_GLOBAL, GLOBAL_USE_ACQUIRE));
  state.sceneInfo = static_cast<SceneInfo *>(lookUp(SCENE_INFO_GLOBAL, GLOBAL_USE_ACQUIRE));
}

void releaseInfo(PanelState &state) {
  lookUp(INTERFACE_INFO_GLOBAL, GLOBAL_USE_RELEASE);
  lookUp(SCENE_INFO_GLOBAL, GLOBAL_USE_RELEASE);
  // Cleared so that framesPerSecond and layoutTime fall back to 0 instead of reading a released
  // global.
  state.interfaceInfo = nullptr;
  state.sceneInfo = nullptr;
}

// Hosts 6.1 up to 6.x draw the check-mark image text; others show a word.
const char *chooseEnabledMarkText() {
  const auto word = reinterpret_cast<uintptr_t>(lookUp(PRODUCT_INFO_GLOBAL, GLOBAL_USE_TRANSIENT));
  if (PRODUCT_MAJOR(word) == 6 && PRODUCT_MINOR(word) >= 1) return checkMarkText;
  return "Yes";
}

}  // namespace

bool createPanelState(PanelState &state, GlobalLookup lookup) {
  state = PanelState{};
  state.visibleRows = 11;
  // A savedX of -1 tells panelOpened that there is no position to restore.
  state.savedX = -1;
  state.savedY = -1;
  state.savedModify = 0;
  state.savedTimeAs = 1;
  // A null lookup leaves the one kept earlier in use.
  if (lookup) panelLookup = lookup;
  state.panelServices =
      static_cast<PanelServices *>(lookUp(PANEL_SERVICES_GLOBAL, GLOBAL_USE_ACQUIRE));
  state.messages = static_cast<InfoMessages *>(lookUp(INFO_MESSAGES_GLOBAL, GLOBAL_USE_ACQUIRE));
  state.instanceUpdate =
      reinterpret_cast<InstanceUpdate>(lookUp(INSTANCE_UPDATE_GLOBAL, GLOBAL_USE_ACQUIRE));
  acquireInfo(state);
  state.enabledMarkText = chooseEnabledMarkText();
  bool built = buildPanel(state);
  // Published even when the build failed, so a non-null activePanelState does not prove that a
  // panel exists.
  activePanelState = &state;
  return built;
}

void destroyPanelState(PanelState &state) {
  discardPanel(state);
  lookUp(PANEL_SERVICES_GLOBAL, GLOBAL_USE_RELEASE);
  lookUp(INFO_MESSAGES_GLOBAL, GLOBAL_USE_RELEASE);
  lookUp(INSTANCE_UPDATE_GLOBAL, GLOBAL_USE_RELEASE);
  releaseInfo(state);
  activePanelState = nullptr;
}

void refreshInfo(PanelState &state) {
  // Releasing before acquiring keeps each acquire paired with one release.
  releaseInfo(state);
  acquireInfo(state);
}

double framesPerSecond(const PanelState &state) {
  return state.sceneInfo ? state.sceneInfo->framesPerSecond : 0.0;
}

double layoutTime(const PanelState &state) {
  return state.interfaceInfo ? state.interfaceInfo->currentTime : 0.0;
}

// The panel's own attributes; nothing while no panel exists.
int32_t getPanelInt(const PanelState &state, int32_t attribute) {
  int32_t value = 0;
  if (state.panel) state.panelServices->getPanelAttr(state.panel, attribute, &value);
  return value;
}

void setPanelInt(const PanelState &state, int32_t attribute, int32_t value) {
  if (state.panel) state.panelServices->setPanelAttr(state.panel, attribute, &value);
}

}  // namespace tallymarker
