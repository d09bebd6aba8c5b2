/*
 * Keeps two program-wide registries, one of cores and one of live panels, so that a bare services
 * table pointer or panel handle can be traced back to its object. A core joins on construction and
 * leaves on destruction; panels come and go through registerPanel and unregisterPanel.
 */
#include "toolkit_core.h"

#include <algorithm>
#include <unordered_set>

#include "panel_record.h"
#include "services_tables.h"

namespace tallytoolkit {

namespace {

std::vector<ToolkitCore *> &cores() {
  static std::vector<ToolkitCore *> made;
  return made;
}

std::unordered_set<PanelRecord *> &livePanels() {
  static std::unordered_set<PanelRecord *> live;
  return live;
}

}  // namespace

ToolkitCore::ToolkitCore(Toolkit &toolkit, int screenWidth, int screenHeight) : owner(toolkit) {
  drawFuncs = makeDrawFuncs();
  services = makePanelServices(&drawFuncs);
  metrics.screenWidth = screenWidth;
  metrics.screenHeight = screenHeight;
  metrics.lineHeight = 15;
  cores().push_back(this);
}

ToolkitCore::~ToolkitCore() {
  // These panels leave the live set before the vector frees them, so that livePanel answers null
  // for their handles afterwards.
  for (const auto &panel : panels) livePanels().erase(panel.get());
  std::erase(cores(), this);
}

ToolkitCore *coreOf(const PanelServices *services) {
  for (ToolkitCore *core : cores()) {
    if (&core->services == services) return core;
  }
  return nullptr;
}

ToolkitCore *latestCore() {
  return cores().empty() ? nullptr : cores().back();
}

PanelRecord *livePanel(PanelId panel) {
  // The handle is looked up by address and not dereferenced, so asking about a freed panel does
  // not touch its memory.
  return panel && livePanels().count(panel) ? panel : nullptr;
}

void registerPanel(PanelRecord &panel) {
  livePanels().insert(&panel);
}

void unregisterPanel(PanelRecord &panel) {
  livePanels().erase(&panel);
}

BusyScope::BusyScope(ToolkitCore &core) : core_(core) {
  ++core_.busy;
}

BusyScope::~BusyScope() {
  if (--core_.busy == 0) core_.graveyard.clear();
}

}  // namespace tallytoolkit
