// Mouse, wheel and keys within one panel, at panel coordinates.
//
// A press on a control belongs to it until the release; the release on the
// same control does what the control does (at the press's position, which
// attributes 10 and 11 report relative to the control's body) and calls its
// event callback.  A press that reaches no control, and every move and the
// release of that drag, go to the panel's mouse callbacks when it was opened
// with the mouse flag: qualifier 0x80 while the button is held, 0 on release.
// Moves without the button held are not reported.  A drag that the panel's
// closing or another panel's input cuts short ends with its release when the
// panel is next active (see cutDrag).  A ghosted control takes
// its clicks and does nothing.  While a menu is open, every press and the
// wheel go to it: a press on an item chooses it, one elsewhere closes it.
// Keys go to an open menu, then the active
// edit field (Shift and Ctrl always pass through), then to the panel's key
// callbacks when it was opened with the keys flag.
#pragma once

struct PanelRecord;

namespace tallytoolkit {

class Control;

// The topmost drawn control whose click area holds the point; null if none.
Control *controlAt(PanelRecord &panel, int x, int y);

void pointerPress(PanelRecord &panel, int x, int y);
void pointerMove(PanelRecord &panel, int x, int y);
void pointerRelease(PanelRecord &panel, int x, int y);
void pointerWheel(PanelRecord &panel, int x, int y, int steps);
void keyPress(PanelRecord &panel, int key);
void keyRelease(PanelRecord &panel, int key);

// Ends the held button's drag without its release, as when the panel closes
// or another panel takes the mouse; a drag of the panel's own is then owed
// its release.
void cutDrag(PanelRecord &panel);
// Tells the module the release of a cut drag, at the drag's last point:
// when the panel is next activated, so that the module never goes on with a
// drag whose button is up.
void giveOwedRelease(PanelRecord &panel);

// A whole click on one control at a point of its body, whatever lies over it.
void clickControl(PanelRecord &panel, Control &control, int localX, int localY);

}  // namespace tallytoolkit
