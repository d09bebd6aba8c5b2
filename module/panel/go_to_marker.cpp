#include <cstdio>

#include "markers/marker_store.h"
#include "support/server_names.h"
#include "support/time_text.h"
#include "panel/panel_state.h"

namespace tallymarker {

void requestGoToMarker(const PanelState &state, double seconds) {
  char frame[timeTextSize];
  formatTime(seconds * framesPerSecond(state), frame);
  char command[100];
  std::snprintf(command, sizeof command, "GoToFrame %s", frame);
  replaceText(markerStore.PendingCommand, command);
  // The master handler evaluates the command at the event this asks for.
  if (state.instanceUpdate) state.instanceUpdate(masterHandlerClass, &markerStore);
}

}  // namespace tallymarker
