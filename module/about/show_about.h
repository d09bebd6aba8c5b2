// The one way in to the About panel for the marker panel: runs the module's
// About panel modally over `parent` and returns once the user has closed it.
// A null keyPairs leaves out the Keys tab.
#pragma once

#include "panel_services.h"

namespace tallymarker {

void showAboutPanel(PanelServices *services, PanelId parent, const char *const *keyPairs);

}  // namespace tallymarker
