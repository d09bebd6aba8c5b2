// The module's panels as floating windows on the desktop: where each open
// panel's frame, title bar and close box are, as the toolkit's screen
// picture draws them, and in which order they lie.
#pragma once

#include <vector>

#include "geometry.h"
#include "toolkit.h"

namespace layouthost {

struct PanelFrame {
  PanelId panel = nullptr;
  tallytoolkit::Rect content;  // the panel's own pixels: panel coordinates start here
  tallytoolkit::Rect outer;    // the window: the panel's x and y are its corner
  tallytoolkit::Rect titleBar;
  tallytoolkit::Rect closeBox;
};

// Window coordinates of a panel's frame; the desktop starts at `desktop`.
PanelFrame panelFrame(tallytoolkit::Toolkit &toolkit, PanelId panel,
                      const tallytoolkit::Rect &desktop);
// The open panels, the lowest first, as the screen picture stacks them.
std::vector<PanelFrame> openPanelFrames(tallytoolkit::Toolkit &toolkit,
                                        const tallytoolkit::Rect &desktop);
// The topmost open panel whose frame holds the point, or null.
const PanelFrame *panelFrameAt(const std::vector<PanelFrame> &frames, int x, int y);

// Moves the panel's window to (x, y) of the desktop, keeping a part of it
// on the desktop.
void movePanel(tallytoolkit::Toolkit &toolkit, PanelId panel, int x, int y,
               const tallytoolkit::Rect &desktop);
// Moves the panel's window wholly onto the desktop, as far as the desktop
// is large enough; a larger one keeps its title bar's left end in view.
void keepOnDesktop(tallytoolkit::Toolkit &toolkit, PanelId panel,
                   const tallytoolkit::Rect &desktop);

}  // namespace layouthost
