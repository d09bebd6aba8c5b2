// The item menu that a click on a popup opens over the panel: it lists the
// popup's items with the chosen one marked, and a click on an item chooses it.
#pragma once

#include "toolkit/geometry.h"
#include "toolkit/painter.h"

struct PanelRecord;

namespace tallytoolkit {

class Control;

void openMenu(PanelRecord &panel, Control &popup);
void closeMenu(PanelRecord &panel);
Rect menuArea(const PanelRecord &panel);
// The item under a panel point, -1 if none.
int menuItemAt(const PanelRecord &panel, int x, int y);
// Chooses the item, closes the menu and calls the popup's event callback.
void chooseFromMenu(PanelRecord &panel, int item);
// Up, Down, Return and Esc while the menu is open.
void menuKey(PanelRecord &panel, int key);
void paintMenu(Painter &painter, const PanelRecord &panel);

}  // namespace tallytoolkit
