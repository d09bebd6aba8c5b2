#include "about/show_about.h"
#include "panel/panel_state.h"

namespace tallymarker {

void aboutEvent(PanelControl *, void *) {
  const PanelState *state = activePanelState;
  if (!state || !state->panel) return;
  // The About panel is modal: this returns once the user has closed it.
  showAboutPanel(state->panelServices, state->panel, keyHelpPairs);
}

}  // namespace tallymarker
