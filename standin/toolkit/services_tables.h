// The C tables a module calls: "LWPanelServices" and its drawing table.
#pragma once

#include "panel_services.h"

namespace tallytoolkit {

PanelServices makePanelServices(DrawFuncs *drawFuncs);
DrawFuncs makeDrawFuncs();

// While a panel's draw callback runs, the drawing table's calls for that
// panel find it without a lookup: a logo drawn a pixel at a time makes
// thousands of calls per redraw.  Nested scopes restore the outer panel.
class DrawScope {
 public:
  explicit DrawScope(PanelId panel);
  ~DrawScope();
  DrawScope(const DrawScope &) = delete;
  DrawScope &operator=(const DrawScope &) = delete;

 private:
  PanelId outer_;
};

}  // namespace tallytoolkit
