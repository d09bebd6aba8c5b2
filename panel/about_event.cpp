#include "about/about_panel.h"
#include "panel/panel_state.h"

namespace tallymarker {

void aboutEvent(PanelControl *, void *) {
  const PanelState *state = activePanelState;
  if (!state || !state->panel) return;
  // The About panel is modal: this returns once the user has closed it.
  AboutPanel about{};
  createAboutPanel(about, state->panelServices, "TallyMarker", aboutLines, state->panel, true,
                   keyHelpPairs);
  destroyAboutPanel(about);
}

}  // namespace tallymarker
