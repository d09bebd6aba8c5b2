// The item menu that a click on a popup opens: it lists the popup's items
// with the chosen one marked, and a click on an item chooses it.  Like a
// desktop menu it may reach beyond the panel's edges (the panel's picture
// shows the part within the panel, the screen picture all of it), but never
// beyond the screen's: it opens below the popup where it fits, else above
// it, else as tall as the screen allows, scrolled by the wheel and the keys.
// It opens with the chosen item in sight; item texts too wide for the
// widest menu end with an ellipsis.
#pragma once

#include "geometry.h"
#include "painter.h"

struct PanelRecord;

namespace tallytoolkit {

class Control;

constexpr int widestMenu = 280;

void openMenu(PanelRecord &panel, Control &popup);
void closeMenu(PanelRecord &panel);
Rect menuArea(const PanelRecord &panel);
// The item under a panel point, -1 if none.
int menuItemAt(const PanelRecord &panel, int x, int y);
// The line of an item in panel coordinates; empty when it is out of sight.
Rect menuItemLine(const PanelRecord &panel, int item);
// Scrolls the items in sight by whole items (positive: down).
void scrollMenu(PanelRecord &panel, int steps);
// Chooses the item, closes the menu and calls the popup's event callback.
void chooseFromMenu(PanelRecord &panel, int item);
// Up, Down, Home, End, Return and Esc while the menu is open.
void menuKey(PanelRecord &panel, int key);
// Paints the open menu with the panel's top-left corner at (left, top).
void paintMenu(Painter &painter, const PanelRecord &panel, int left, int top);

}  // namespace tallytoolkit
