// The stand-in panel toolkit: real panels and controls drawn in software
// into RGBA canvases, driven by one driver API (tests, scripts and the window
// alike), and written to PNG.  It serves the "LWPanelServices" table.
//
// Layout: a control's box (attributes 0 to 3) holds its label at the left,
// in a gutter as wide as the label's text plus 6, then its body; the body
// starts 2 pixels below the box's top and leaves 7 pixels at the right and
// 3 at the bottom free.  One-line controls are 20 high; a list is 27 + 15
// per visible row.  A new control goes 2 pixels below the previous one's box
// at x 4.  A click's position (attributes 10 and 11) is measured from the
// top-left corner of the control's body (a list's frame).
//
// Painting: the background, then the panel's draw callback, then the
// controls in the order they were added, so the module draws over the
// background and under the controls.  A panel repaints when it opens, at
// drawPanel and a control's draw, and after each driver input that changed it.
//
// Key codes are those of the interface's key_codes.h, printable keys as their
// character; edit fields also take those of extra_keys.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel_services.h"
#include "geometry.h"

namespace tallytoolkit {

class Painter;

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row
};

class Toolkit {
 public:
  explicit Toolkit(int screenWidth = 1280, int screenHeight = 800);
  ~Toolkit();
  Toolkit(const Toolkit &) = delete;
  Toolkit &operator=(const Toolkit &) = delete;

  // The toolkit made last and not yet destroyed; null if none.
  static Toolkit *active();
  PanelServices *services();
  // The screen size that screenMetrics reports and panels centre on.
  void setScreenSize(int width, int height);

  // Panels, in creation order.
  std::vector<PanelId> panels() const;
  PanelId findPanel(const std::string &title) const;  // an open one first; null if none
  bool isOpen(PanelId panel) const;
  std::string title(PanelId panel) const;

  // Raw input at panel coordinates; qualifier 0x80 while the button is held.
  void mousePress(PanelId panel, int x, int y);
  void mouseMove(PanelId panel, int x, int y);
  void mouseRelease(PanelId panel, int x, int y);
  void mouseWheel(PanelId panel, int x, int y, int steps);
  void keyDown(PanelId panel, int key);
  void keyUp(PanelId panel, int key);
  void typeText(PanelId panel, const std::string &text);  // into the active edit field
  void closeByUser(PanelId panel);                        // the close box
  void raise(PanelId panel);                              // bring an open panel to the top

  // Controls by label, or "#N" for the Nth control added (from 1).
  PanelControl *findControl(PanelId panel, const std::string &label) const;
  bool click(PanelId panel, const std::string &label);
  // Clicks a list row, scrolling it into sight first; xInRow is measured
  // from the list's left edge like attribute 10 (-1: the middle).
  bool clickRow(PanelId panel, const std::string &label, int row, int xInRow = -1);
  // Activates an edit or number field, replaces its text and presses Return.
  bool typeInto(PanelId panel, const std::string &label, const std::string &text);
  // Chooses an item of a popup or tab row, as its menu or a tab click does.
  bool choose(PanelId panel, const std::string &label, int item);
  // Scrolls a list by rows (positive: down), as the wheel does.
  bool scroll(PanelId panel, const std::string &label, int rows);
  std::optional<double> numberValue(PanelId panel, const std::string &label) const;
  std::optional<std::string> textValue(PanelId panel, const std::string &label) const;
  // "shown", "ghosted" or "hidden".
  std::optional<std::string> drawState(PanelId panel, const std::string &label) const;
  std::optional<int> firstVisibleRow(PanelId panel, const std::string &label) const;
  // The label of the active edit field, empty when none is active.
  std::string activeField(PanelId panel) const;
  // The open panel whose popup menu is open, null if none: while it is open,
  // every press and the wheel belong to that panel, wherever they are.
  PanelId panelWithMenu() const;
  // Where the panel's open menu lies, and where one of its items lies while
  // it is in sight, in panel coordinates; nothing when there is none.
  std::optional<Rect> menuArea(PanelId panel) const;
  std::optional<Rect> menuItemLine(PanelId panel, int item) const;

  // Pictures.
  Canvas panelPicture(PanelId panel) const;
  Canvas screenPicture() const;  // every open panel at its position, as windows
  // The same painted over the painter's canvas from its top left corner,
  // within its clip: a caller that shows the screen needs no copy of it.
  void paintScreen(Painter &painter) const;
  bool writePng(const Canvas &canvas, const std::string &path, std::string &error) const;

  // handlePanel(panel, 1) calls this and returns when the panel is closed; when
  // it returns with the panel still open (input ended), the panel is closed.
  std::function<void(PanelId panel)> modalLoop;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tallytoolkit
