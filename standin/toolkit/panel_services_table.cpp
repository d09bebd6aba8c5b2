/*
 * Fills the table of functions through which a module creates, opens, draws, queries and closes
 * its panels. Those that take a panel handle first look it up with livePanel, and do nothing, or
 * return 0 or null, when it finds no panel. The real work is then passed to the lifecycle, paint
 * and layout code.
 */
#include <cstring>

#include "c_boundary.h"
#include "control_factory.h"
#include "panel_layout.h"
#include "panel_lifecycle.h"
#include "panel_paint.h"
#include "panel_record.h"
#include "services_tables.h"

namespace tallytoolkit {

namespace {

// A callback arrives as the pointer itself, not as a pointer to one, so the value is cast and not
// read through. Null removes the callback, as callers test for null before calling.
template <typename Callback>
Callback asCallback(void *value) {
  return reinterpret_cast<Callback>(value);
}

PanelId createPanel(const char *title, PanelServices *services) {
  ToolkitCore *core = coreOf(services);
  // Services that lead to no core fall back to the latest one; without that either, no panel is
  // made.
  if (!core) core = latestCore();
  if (!core) return nullptr;
  core->panels.push_back(std::make_unique<PanelRecord>(*core, title ? title : ""));
  // The vector holds pointers, so the record, whose address is the handle, stays where it is when
  // the vector grows.
  PanelRecord &panel = *core->panels.back();
  registerPanel(panel);
  return &panel;
}

void destroyPanel(PanelId handle) {
  if (PanelRecord *panel = livePanel(handle)) destroyPanelRecord(*panel);
}

int32_t openPanel(PanelId handle, int32_t flags) {
  PanelRecord *panel = livePanel(handle);
  if (!panel) return 0;
  openPanelRecord(*panel, flags);
  return 1;
}

int32_t handlePanel(PanelId handle, int32_t mode) {
  PanelRecord *panel = livePanel(handle);
  if (!panel) return 0;
  if (mode == PANEL_HANDLE_MODAL) {
    // The panel may have been destroyed by the time the modal loop ends, so 0 is returned without
    // looking at it again.
    runModal(*panel);
    return 0;
  }
  repaintIfDirty(*panel);
  return panel->isOpen ? 1 : 0;
}

void drawPanel(PanelId handle, int32_t mode) {
  PanelRecord *panel = livePanel(handle);
  if (!panel) return;
  BusyScope busy(panel->core);
  redraw(*panel, mode);
}

void closePanel(PanelId handle) {
  if (PanelRecord *panel = livePanel(handle)) closePanelRecord(*panel);
}

// An unknown attribute leaves `*value` as it was.
void getPanelAttr(PanelId handle, int32_t attribute, int32_t *value) {
  PanelRecord *panel = livePanel(handle);
  if (!panel || !value) return;
  // An unplaced panel reports where it would open.
  const Point where = panel->hasPosition ? Point{panel->x, panel->y} : defaultPosition(*panel);
  switch (attribute) {
    case PANEL_ATTR_X:
      *value = where.x;
      break;
    case PANEL_ATTR_Y:
      *value = where.y;
      break;
    case PANEL_ATTR_WIDTH:
      *value = panelWidth(*panel);
      break;
    case PANEL_ATTR_HEIGHT:
      *value = panelHeight(*panel);
      break;
    default:
      break;
  }
}

// The default case is the height, because setPanelAttr passes only the four geometry attributes.
void setGeometry(PanelRecord &panel, int32_t attribute, int32_t number) {
  switch (attribute) {
    case PANEL_ATTR_X:
      // Placing the panel first gives the other coordinate its centred value and sets hasPosition,
      // without which opening would overwrite the number set here. With a 200 by 100 panel on an
      // 800 by 600 screen, setting only x to 10 leaves the panel at (10, 250).
      placeOnScreen(panel);
      panel.x = number;
      break;
    case PANEL_ATTR_Y:
      placeOnScreen(panel);
      panel.y = number;
      break;
    case PANEL_ATTR_WIDTH:
      // Zero and negative sizes become 1. The upper limit is applied on reading: 5000 is stored as
      // it is, but panelWidth gives 4096.
      panel.width = std::max(1, number);
      panel.hasWidth = true;
      break;
    default:
      panel.height = std::max(1, number);
      panel.hasHeight = true;
      break;
  }
  BusyScope busy(panel.core);
  // An open panel is repainted at once with its new size; a closed one is only marked dirty.
  redraw(panel, DRAW_REFRESH);
}

void setPanelAttr(PanelId handle, int32_t attribute, void *value) {
  PanelRecord *panel = livePanel(handle);
  if (!panel) return;
  switch (attribute) {
    case PANEL_ATTR_X:
    case PANEL_ATTR_Y:
    case PANEL_ATTR_WIDTH:
    case PANEL_ATTR_HEIGHT:
      // Geometry comes as a pointer to an int32_t, and null is ignored. In the cases below `value`
      // is itself what gets stored, so null there clears the setting.
      if (value) setGeometry(*panel, attribute, *static_cast<const int32_t *>(value));
      return;
    case PANEL_ATTR_DRAW:
      panel->drawCallback = asCallback<PanelDrawCallback>(value);
      return;
    case PANEL_ATTR_ACTIVATE:
      panel->activateCallback = asCallback<PanelNotifyCallback>(value);
      return;
    case PANEL_ATTR_OPEN:
      panel->openCallback = asCallback<PanelNotifyCallback>(value);
      return;
    case PANEL_ATTR_CLOSE:
      panel->closeCallback = asCallback<PanelNotifyCallback>(value);
      return;
    case PANEL_ATTR_USER_DATA:
      panel->userData = value;
      return;
    case PANEL_ATTR_KEY_DOWN:
      panel->keyDownCallback = asCallback<PanelKeyCallback>(value);
      return;
    case PANEL_ATTR_KEY_UP:
      panel->keyUpCallback = asCallback<PanelKeyCallback>(value);
      return;
    case PANEL_ATTR_MOUSE_BUTTON:
      panel->mouseButtonCallback = asCallback<PanelMouseCallback>(value);
      return;
    case PANEL_ATTR_MOUSE_MOVE:
      panel->mouseMoveCallback = asCallback<PanelMouseCallback>(value);
      return;
    default:
      return;
  }
}

PanelControl *addControl(PanelId handle, const char *kindName, const ControlDescriptor *descriptor,
                         const char *label) {
  PanelRecord *panel = livePanel(handle);
  if (!panel) return nullptr;
  std::unique_ptr<Control> control = makeControl(*panel, kindName, descriptor, label);
  if (!control) return nullptr;
  panel->controls.push_back(std::move(control));
  Control &added = *panel->controls.back();
  // The control must already be in the list, because placeNewControl takes the last but one as its
  // reference.
  placeNewControl(*panel, added);
  // Only marked, not painted, so adding many controls in a row costs one paint later.
  markDirty(*panel);
  return added.handle();
}

void reservedSlot() {}

}  // namespace

// Each slot behind the wall of c_boundary.h: a failure inside (memory
// running out, say) reaches the module as 0 or none.
PanelServices makePanelServices(DrawFuncs *drawFuncs) {
  using tallyhost::guarded;
  // Value-initialised, so a slot not assigned below is null.
  PanelServices table{};
  table.createPanel = guarded<&createPanel>;
  table.destroyPanel = guarded<&destroyPanel>;
  table.openPanel = guarded<&openPanel>;
  table.handlePanel = guarded<&handlePanel>;
  table.drawPanel = guarded<&drawPanel>;
  table.closePanel = guarded<&closePanel>;
  table.getPanelAttr = guarded<&getPanelAttr>;
  table.setPanelAttr = guarded<&setPanelAttr>;
  table.addControl = guarded<&addControl>;
  // The reserved slot gets a function that does nothing, so a call through it simply returns.
  table.reserved10 = reservedSlot;
  table.drawFuncs = drawFuncs;
  return table;
}

}  // namespace tallytoolkit
