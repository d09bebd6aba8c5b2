// Layout as this repository stands in for it: the panel toolkit, and the host
// that serves the toolkit's panel services to every module it loads.
#pragma once

#include "host.h"
#include "panel_services.h"
#include "toolkit.h"

namespace layouthost {

struct StandInLayout {
  StandInLayout();
  StandInLayout(int screenWidth, int screenHeight);

  // Serves `services` to modules in place of the toolkit's own.
  void servePanels(PanelServices *services);

  // Declared first so that it outlives the host and the module's panels.
  tallytoolkit::Toolkit toolkit;
  tallyhost::Host host;
};

}  // namespace layouthost
