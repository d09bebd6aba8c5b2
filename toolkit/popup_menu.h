// The item menu that a click on a popup opens below it: it lists the popup's
// items with the chosen one marked, and a click on an item chooses it.  Like
// a desktop menu it may reach beyond the panel's edges: the panel's picture
// shows the part within the panel, the screen picture all of it.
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
// Paints the open menu with the panel's top-left corner at (left, top).
void paintMenu(Painter &painter, const PanelRecord &panel, int left, int top);

}  // namespace tallytoolkit
