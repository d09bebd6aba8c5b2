#include "markers/marker_store.h"
#include "panel/panel_state.h"

namespace tallymarker {

namespace {

constexpr const char separatorText[] = " -- -- -- -- -- -- -- -- -- -- ";

int32_t groupCount() {
  return static_cast<int32_t>(markerStore.groups.count);
}

const char *groupName(int32_t index) {
  if (index < 0 || index >= groupCount()) return "";
  const char *name = groupAt(markerStore, static_cast<uint32_t>(index))->name;
  return name ? name : "(unnamed)";
}

// The group popup, the Group field and the list show the current group.
void showCurrentGroupInPanel(const PanelState &state) {
  setControlInt(state.groupControl, static_cast<int32_t>(markerStore.currentGroup));
  const MarkerGroup &group = current(markerStore);
  setControlText(state.groupNameControl, group.name ? group.name : "");
  setControlInt(state.markerListControl, group.selectedIndex);
  refreshMarkerList();
}

}  // namespace

int32_t groupPopupCount(void *) {
  return groupCount() + 3;
}

const char *groupPopupName(void *, int32_t index) {
  const int32_t groups = groupCount();
  if (index == groups) return separatorText;
  if (index == groups + 1) return "Create Group";
  if (index == groups + 2) return "Delete Group";
  return groupName(index);
}

int32_t inGroupCount(void *) {
  return groupCount();
}

const char *inGroupName(void *, int32_t index) {
  return groupName(index);
}

void groupPopupEvent(PanelControl *control, void *) {
  const PanelState *state = activePanelState;
  // Without the popup (no panel) there is no choice to read: the current group stays.
  if (!state || !control) return;
  const int32_t choice = getControlInt(control);
  const int32_t groups = groupCount();
  if (choice == groups + 2) {
    deleteCurrentGroup(markerStore);
  } else if (choice == groups + 1) {
    addGroup(markerStore);
  } else if (choice >= 0 && choice < groups) {
    markerStore.currentGroup = static_cast<uint32_t>(choice);
  } else {
    // The separator, or a value that names no item: only show the current group again.
    setControlInt(control, static_cast<int32_t>(markerStore.currentGroup));
    return;
  }
  showCurrentGroupInPanel(*state);
}

void groupNameEvent(PanelControl *control, void *) {
  if (!control) return;
  char text[512];
  getControlText(control, text, sizeof text);
  replaceText(current(markerStore).name, text);
}

}  // namespace tallymarker
