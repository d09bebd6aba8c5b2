/*
 * Builds a host whose modules find the toolkit's panel services as a global, registered by either
 * constructor through servePanels.
 */
#include "stand_in_layout.h"

namespace layouthost {

StandInLayout::StandInLayout() {
  servePanels(toolkit.services());
}

StandInLayout::StandInLayout(int screenWidth, int screenHeight)
    : toolkit(screenWidth, screenHeight) {
  servePanels(toolkit.services());
}

void StandInLayout::servePanels(PanelServices *services) {
  host.registerGlobal(PANEL_SERVICES_GLOBAL, services);
}

}  // namespace layouthost
