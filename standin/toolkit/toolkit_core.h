// The toolkit's own state behind a Toolkit: the services tables it hands to
// modules, its panels, and the panels destroyed while callbacks still run.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "panel_services.h"

struct PanelRecord;

namespace tallytoolkit {

class Toolkit;

struct ToolkitCore {
  ToolkitCore(Toolkit &owner, int screenWidth, int screenHeight);
  ~ToolkitCore();
  ToolkitCore(const ToolkitCore &) = delete;
  ToolkitCore &operator=(const ToolkitCore &) = delete;

  Toolkit &owner;
  PanelServices services{};
  DrawFuncs drawFuncs{};
  ScreenMetrics metrics{};
  std::vector<std::unique_ptr<PanelRecord>> panels;     // in creation order
  std::vector<std::unique_ptr<PanelRecord>> graveyard;  // destroyed during a callback
  int busy = 0;                                         // toolkit calls under way
  long openSequence = 0;                                // stacking order of open panels
  PanelRecord *activePanel = nullptr;                   // the one that had input last
};

// The core whose services table this is; null if none.
ToolkitCore *coreOf(const PanelServices *services);
// The most recently made core; null if none.
ToolkitCore *latestCore();
// The panel behind a handle if it exists and is not destroyed; else null.
PanelRecord *livePanel(PanelId panel);
void registerPanel(PanelRecord &panel);
void unregisterPanel(PanelRecord &panel);

// Marks a toolkit call under way; when the outermost one ends, the panels
// destroyed meanwhile are freed.
class BusyScope {
 public:
  explicit BusyScope(ToolkitCore &core);
  ~BusyScope();
  BusyScope(const BusyScope &) = delete;
  BusyScope &operator=(const BusyScope &) = delete;

 private:
  ToolkitCore &core_;
};

}  // namespace tallytoolkit
