// The C tables a module calls: "LWPanelServices" and its drawing table.
#pragma once

#include "panel/interface/panel_services.h"

namespace tallytoolkit {

PanelServices makePanelServices(DrawFuncs *drawFuncs);
DrawFuncs makeDrawFuncs();

}  // namespace tallytoolkit
