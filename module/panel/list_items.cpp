/*
 * Answers the marker list's questions about its row count, cell texts and column widths, straight
 * from the current group in the store. Nothing is cached between calls except the formatted
 * numbers, which share one buffer.
 */
#include <cstdio>

#include "markers/marker_store.h"
#include "panel/panel_state.h"

namespace tallymarker {

namespace {

struct ListColumn {
  const char *title;
  int32_t width;
};

// The order must match the cases in listCellText. The width of "On" is also repeated in
// toggleColumnEnd, where clicks are sorted by column.
constexpr ListColumn listColumns[] = {{"On", 20}, {"When", 50}, {"Name", 80}, {"Key", 20}};
constexpr int32_t listColumnCount = 4;

// Numbers shown in the list; valid until the next call.
char cellText[100];

const char *whenText(const PanelState &state, const Marker &marker) {
  double time = marker.time;
  // Choice 1 shows frames: 2.5 s at 24 frames per second reads "60".
  if (getControlInt(state.timeAsControl) == 1) time *= framesPerSecond(state);
  std::snprintf(cellText, sizeof cellText, "%g", time);
  return cellText;
}

const char *keyText(const Marker &marker) {
  // Key 0 means that the marker has no key, so the cell stays blank.
  if (marker.key == 0) return "";
  std::snprintf(cellText, sizeof cellText, "%d", marker.key);
  return cellText;
}

}  // namespace

int32_t listRowCount(void *) {
  if (!activePanelState || !activePanelState->listReady) return 0;
  return static_cast<int32_t>(current(markerStore).markers.count);
}

const char *listCellText(void *, int32_t row, int32_t column) {
  if (column < 0 || column >= listColumnCount) return "";
  // Row -1 asks for the column title; it is answered before the state is checked, so titles need
  // no open panel.
  if (row == -1) return listColumns[column].title;
  const PanelState *state = activePanelState;
  const MarkerGroup &group = current(markerStore);
  if (!state || row < 0 || static_cast<uint32_t>(row) >= group.markers.count) return "";
  const Marker &marker = *markerAt(group, static_cast<uint32_t>(row));
  switch (column) {
    case 0:
      return marker.enabled ? state->enabledMarkText : "";
    case 1:
      return whenText(*state, marker);
    case 2:
      return marker.name ? marker.name : "";
    default:
      return keyText(marker);
  }
}

int32_t listColumnWidth(void *, int32_t column) {
  if (column < 0 || column >= listColumnCount) return 0;
  return listColumns[column].width;
}

}  // namespace tallymarker
