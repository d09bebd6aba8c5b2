/*
 * Rebuilds a panel's canvas from nothing on each paint. The painting flag keeps paints from
 * nesting: a request that arrives during one only raises dirty, and repaintIfDirty acts on that
 * later.
 */
#include "panel_paint.h"

#include "edit_field.h"
#include "panel_layout.h"
#include "panel_record.h"
#include "popup_menu.h"
#include "services_tables.h"

namespace tallytoolkit {

void markDirty(PanelRecord &panel) {
  panel.dirty = true;
}

void redraw(PanelRecord &panel, int32_t mode) {
  if (!panel.alive) return;
  if (!panel.isOpen || panel.painting) {
    panel.dirty = true;
    return;
  }
  paintPanel(panel, mode);
}

void repaintIfDirty(PanelRecord &panel) {
  if (panel.alive && panel.dirty) paintPanel(panel, DRAW_RENDER);
}

void paintPanel(PanelRecord &panel, int32_t mode) {
  if (panel.painting) {
    panel.dirty = true;
    return;
  }
  BusyScope busy(panel.core);
  panel.painting = true;
  // Cleared before the module's code runs, so a change made during this paint raises it again and
  // is not lost.
  panel.dirty = false;
  resetCanvas(panel.canvas, panelWidth(panel), panelHeight(panel), look::face);
  if (mode != DRAW_ERASE) {
    if (panel.drawCallback) {
      DrawScope drawing(&panel);
      panel.drawCallback(&panel, panel.userData, mode);
    }
    Painter painter(panel.canvas);
    // By index: an item function may add controls while the list paints.
    for (size_t i = 0; panel.alive && i < panel.controls.size(); ++i) {
      // The list holds pointers, so this reference stays good even if painting the control makes
      // the list grow.
      Control &control = *panel.controls[i];
      if (control.drawState != DrawState::hidden) control.paint(painter);
    }
    if (panel.alive) paintMenu(painter, panel, 0, 0);
  }
  panel.painting = false;
}

}  // namespace tallytoolkit
