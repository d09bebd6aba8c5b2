/*
 * Passes one panel's mouse, wheel and key input to its open menu, a control, the active edit field
 * or the panel's callbacks. pointerPress decides who owns the press and records it in pressTarget;
 * pointerMove and pointerRelease follow that record, whatever lies under the pointer by then. A
 * control's click comes at the release, unless its press was taken as a drag. Leaving a field or
 * giving an owed release can run callbacks that close the panel, so the panel is checked again
 * after them.
 */
#include "input_routing.h"

#include "key_codes.h"
#include "edit_field.h"
#include "panel_paint.h"
#include "panel_record.h"
#include "popup_menu.h"

namespace tallytoolkit {

namespace {

bool isModifier(int key) {
  return key == KEY_SHIFT || key == KEY_CTRL;
}

void tellPanelMouse(PanelRecord &panel, PanelMouseCallback callback, int qualifiers, int x, int y) {
  if ((panel.openFlags & PANEL_FLAG_MOUSE) && callback) {
    callback(&panel, panel.userData, qualifiers, x, y);
  }
}

// Commits the active field when the pointer goes to something else; false
// when that closed or destroyed the panel.
bool leaveFieldFor(PanelRecord &panel, const Control *target) {
  // A null target, a press on the bare panel, also differs from the active field and so commits
  // it.
  if (panel.activeEdit && panel.activeEdit != target) leaveActiveField(panel, true);
  return panel.alive && panel.isOpen;
}

void pressControl(PanelRecord &panel, Control &control, int localX, int localY) {
  panel.pressTarget = PressTarget::control;
  panel.pressedControl = &control;
  control.mouseX = localX;
  control.mouseY = localY;
  // The control's answer decides the rest of the press: true sends it the moves and suppresses the
  // click at the release.
  panel.controlTakesDrag = control.press(localX, localY);
  markDirty(panel);
}

void releaseControl(PanelRecord &panel, Control &control, bool inside) {
  // The press is ended before the click, because the event callback may close the panel or cause
  // new input. For the same reason nothing is touched after fireEvent.
  panel.pressTarget = PressTarget::none;
  panel.pressedControl = nullptr;
  markDirty(panel);
  if (panel.controlTakesDrag || !inside || control.drawState != DrawState::shown) return;
  if (control.opensMenu()) {
    openMenu(panel, control);
  } else if (control.click(control.mouseX, control.mouseY)) {
    control.fireEvent();
  }
}

}  // namespace

Control *controlAt(PanelRecord &panel, int x, int y) {
  // Goes from the last control to the first, as later ones lie on top. A ghosted control is still
  // found, so it shields what lies beneath it.
  for (auto control = panel.controls.rbegin(); control != panel.controls.rend(); ++control) {
    if ((*control)->drawState != DrawState::hidden && (*control)->hitArea().contains(x, y)) {
      return control->get();
    }
  }
  return nullptr;
}

void cutDrag(PanelRecord &panel) {
  // Only the panel's own drag was reported to the module, so only that one needs a release later;
  // a control's press is simply dropped without a click.
  if (panel.pressTarget == PressTarget::panel) panel.releaseOwed = true;
  panel.pressTarget = PressTarget::none;
  panel.pressedControl = nullptr;
}

void giveOwedRelease(PanelRecord &panel) {
  if (!panel.releaseOwed || !panel.isOpen) return;
  // Cleared before the callback runs, so that a nested call cannot report the same release twice.
  panel.releaseOwed = false;
  tellPanelMouse(panel, panel.mouseButtonCallback, 0, panel.dragX, panel.dragY);
}

void pointerPress(PanelRecord &panel, int x, int y) {
  if (!panel.isOpen) return;
  // A press while the panel's drag is held: the release was lost on the way.
  cutDrag(panel);
  // The old drag's release goes out before the new press, so the module sees the two drags one
  // after the other.
  giveOwedRelease(panel);
  if (!panel.alive || !panel.isOpen) return;
  if (panel.menu.owner) {
    const int item = menuItemAt(panel, x, y);
    // The press that closes a menu is used up by that and does not reach the control below it.
    if (item < 0) return closeMenu(panel);
    panel.menu.highlighted = item;
    panel.pressTarget = PressTarget::menu;
    return markDirty(panel);
  }
  Control *control = controlAt(panel, x, y);
  if (!leaveFieldFor(panel, control)) return;
  // The field's callback may have hidden, moved or removed controls, so the earlier pointer must
  // not be used any more.
  control = controlAt(panel, x, y);
  if (!control) {
    panel.pressTarget = PressTarget::panel;
    panel.dragX = x;
    panel.dragY = y;
    return tellPanelMouse(panel, panel.mouseButtonCallback, PANEL_QUALIFIER_DRAG, x, y);
  }
  // A ghosted control takes the press, but pressTarget stays none, so the moves and the release
  // that follow do nothing.
  if (control->drawState != DrawState::shown) return;
  const Rect body = control->body();
  pressControl(panel, *control, x - body.x, y - body.y);
}

void pointerMove(PanelRecord &panel, int x, int y) {
  if (!panel.isOpen) return;
  switch (panel.pressTarget) {
    case PressTarget::panel:
      panel.dragX = x;
      panel.dragY = y;
      return tellPanelMouse(panel, panel.mouseMoveCallback, PANEL_QUALIFIER_DRAG, x, y);
    case PressTarget::control:
      if (panel.controlTakesDrag) {
        const Rect body = panel.pressedControl->body();
        panel.pressedControl->dragTo(x - body.x, y - body.y);
        markDirty(panel);
      }
      return;
    case PressTarget::menu: {
      const int item = menuItemAt(panel, x, y);
      // Off the items the last highlight stays, yet a release there chooses nothing, since
      // pointerRelease looks up the item again.
      if (item >= 0) panel.menu.highlighted = item;
      return markDirty(panel);
    }
    default:
      return;
  }
}

void pointerRelease(PanelRecord &panel, int x, int y) {
  if (!panel.isOpen) return;
  const PressTarget target = panel.pressTarget;
  // Cleared before anything is called: if the callback closes the panel, cutDrag finds no drag in
  // progress and owes no second release.
  panel.pressTarget = PressTarget::none;
  switch (target) {
    case PressTarget::panel:
      return tellPanelMouse(panel, panel.mouseButtonCallback, 0, x, y);
    case PressTarget::control: {
      Control &control = *panel.pressedControl;
      return releaseControl(panel, control, control.hitArea().contains(x, y));
    }
    case PressTarget::menu: {
      const int item = menuItemAt(panel, x, y);
      if (item >= 0) chooseFromMenu(panel, item);
      return;
    }
    default:
      return;
  }
}

void pointerWheel(PanelRecord &panel, int x, int y, int steps) {
  if (!panel.isOpen) return;
  if (panel.menu.owner) return scrollMenu(panel, steps);
  Control *control = controlAt(panel, x, y);
  if (control && control->drawState == DrawState::shown && control->scroll(steps)) {
    markDirty(panel);
  }
}

void keyPress(PanelRecord &panel, int key) {
  if (!panel.isOpen) return;
  if (panel.menu.owner) return menuKey(panel, key);
  if (panel.activeEdit && !isModifier(key)) {
    // The result is ignored: a key that the field does not take is dropped and does not go on to
    // the panel's key callback.
    panel.activeEdit->key(key);
    return;
  }
  if ((panel.openFlags & PANEL_FLAG_KEYS) && panel.keyDownCallback) {
    panel.keyDownCallback(&panel, panel.userData, key);
  }
}

void keyRelease(PanelRecord &panel, int key) {
  if (!panel.isOpen || panel.menu.owner) return;
  if (panel.activeEdit && !isModifier(key)) return;
  if ((panel.openFlags & PANEL_FLAG_KEYS) && panel.keyUpCallback) {
    panel.keyUpCallback(&panel, panel.userData, key);
  }
}

void clickControl(PanelRecord &panel, Control &control, int localX, int localY) {
  if (!panel.isOpen || control.drawState != DrawState::shown) return;
  if (panel.menu.owner) closeMenu(panel);
  if (!leaveFieldFor(panel, &control)) return;
  pressControl(panel, control, localX, localY);
  // Counts as inside without a hit test, which is why controls lying over this one do not matter.
  releaseControl(panel, control, true);
}

}  // namespace tallytoolkit
