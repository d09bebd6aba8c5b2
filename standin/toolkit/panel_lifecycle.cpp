/*
 * Takes panels through opening, activation, closing and destruction, and calls the module's
 * callbacks on the way. A callback may close or destroy the very panel in hand, so alive and
 * isOpen are tested again before work goes on. Those tests need the record to outlive its
 * destruction, which the graveyard provides while the core is busy.
 */
#include "panel_lifecycle.h"

#include "edit_field.h"
#include "input_routing.h"
#include "panel_layout.h"
#include "panel_paint.h"
#include "panel_record.h"
#include "popup_menu.h"

namespace tallytoolkit {

namespace {

void forgetInput(PanelRecord &panel) {
  if (panel.activeEdit) panel.activeEdit->revert();
  panel.menu = {};
  cutDrag(panel);
  if (panel.core.activePanel == &panel) panel.core.activePanel = nullptr;
}

}  // namespace

void openPanelRecord(PanelRecord &panel, int32_t flags) {
  panel.openFlags = flags;
  if (panel.isOpen) return;
  BusyScope busy(panel.core);
  placeOnScreen(panel);
  // Set before the callback runs, so opening the panel again from inside it only stores the new
  // flags.
  panel.isOpen = true;
  panel.stackingOrder = ++panel.core.openSequence;
  if (panel.openCallback) panel.openCallback(&panel, panel.userData);
  if (panel.alive && panel.isOpen) activatePanel(panel);
  if (panel.alive && panel.isOpen) paintPanel(panel, DRAW_RENDER);
}

void activatePanel(PanelRecord &panel) {
  if (!panel.isOpen || panel.core.activePanel == &panel) return;
  if (PanelRecord *previous = panel.core.activePanel) {
    cutDrag(*previous);
    if (previous->menu.owner) closeMenu(*previous);
  }
  // Set before the callback, so a nested call for this panel returns at once.
  panel.core.activePanel = &panel;
  if (panel.activateCallback) panel.activateCallback(&panel, panel.userData);
  if (panel.alive) giveOwedRelease(panel);
}

void closePanelRecord(PanelRecord &panel) {
  if (!panel.isOpen) return;
  BusyScope busy(panel.core);
  forgetInput(panel);
  // Cleared before the callback, so closing the panel again from inside it does nothing.
  panel.isOpen = false;
  if (panel.closeCallback) panel.closeCallback(&panel, panel.userData);
}

void destroyPanelRecord(PanelRecord &panel) {
  forgetInput(panel);
  panel.isOpen = false;
  panel.alive = false;
  unregisterPanel(panel);
  ToolkitCore &core = panel.core;
  auto found = std::find_if(core.panels.begin(), core.panels.end(),
                            [&panel](const auto &held) { return held.get() == &panel; });
  if (found == core.panels.end()) return;
  // Ownership is taken out before the erase. If no toolkit call is under way, the record is freed
  // when `taken` goes out of scope, and `panel` must not be used after that.
  std::unique_ptr<PanelRecord> taken = std::move(*found);
  core.panels.erase(found);
  if (core.busy > 0) core.graveyard.push_back(std::move(taken));
}

void runModal(PanelRecord &panel) {
  if (!panel.isOpen) return;
  BusyScope busy(panel.core);
  Toolkit &toolkit = panel.core.owner;
  if (toolkit.modalLoop) toolkit.modalLoop(&panel);
  if (panel.alive && panel.isOpen) closePanelRecord(panel);
}

}  // namespace tallytoolkit
