// Panels as windows on a screen picture: a bevelled frame and a title bar
// with the panel's title and a close box around the panel's canvas.  A
// panel's x and y are the top-left corner of its window.
#pragma once

#include "geometry.h"
#include "painter.h"

struct PanelRecord;

namespace tallytoolkit {

constexpr int windowBorder = 2;
constexpr int titleBarHeight = 20;

Rect windowArea(const PanelRecord &panel);
// The close box, in screen coordinates.
Rect closeBoxArea(const PanelRecord &panel);
// Paints the window with the panel's current canvas into the screen.
void paintWindow(Painter &screen, const PanelRecord &panel);

}  // namespace tallytoolkit
