// Where controls and panels go when the module does not say: a new control
// goes below the one added before it, in the left column; a panel fits its
// controls unless its width or height was set, up to maximumPanelSide; an
// unplaced panel is centred on the screen when it opens.
#pragma once

struct PanelRecord;

namespace tallytoolkit {

class Control;

constexpr int panelMargin = 4;  // left column and first row
constexpr int rowGap = 2;       // between a control's box and the next one's
// No panel is wider or higher, whatever it is given, so that its canvas can
// always be made.
constexpr int maximumPanelSide = 4096;

void placeNewControl(PanelRecord &panel, Control &control);
int panelWidth(const PanelRecord &panel);
int panelHeight(const PanelRecord &panel);
struct Point {
  int x = 0;
  int y = 0;
};

// Centred on the toolkit's screen.
Point defaultPosition(const PanelRecord &panel);
// Gives an unplaced panel its default position.
void placeOnScreen(PanelRecord &panel);

}  // namespace tallytoolkit
