/*
 * Draws a panel as a window, with its rectangles derived from the panel's position and canvas
 * size. paintWindow lays down the frame and the title bar, copies the canvas below the bar, and
 * paints the menu last so that the canvas copy does not cover it.
 */
#include "window_frame.h"

#include "control_look.h"
#include "font.h"
#include "panel_record.h"
#include "popup_menu.h"

namespace tallytoolkit {

namespace {

constexpr int closeBoxSize = 14;

// Blends each channel in integers. From 0 to 200 over 100 steps, step 99 gives 198, so a bar's
// last column stops just short of the end colour.
Colour mixed(Colour from, Colour to, int step, int steps) {
  const auto channel = [&](int shift) {
    const int a = static_cast<int>((from >> shift) & 0xFF);
    const int b = static_cast<int>((to >> shift) & 0xFF);
    return a + (b - a) * step / std::max(1, steps);
  };
  return rgb(channel(16), channel(8), channel(0));
}

void paintTitleBar(Painter &screen, const PanelRecord &panel, const Rect &bar) {
  for (int column = 0; column < bar.width; ++column) {
    screen.fill({bar.x + column, bar.y, 1, bar.height},
                mixed(look::titleBar, look::titleBarEnd, column, bar.width));
  }
  const Rect box = closeBoxArea(panel);
  raisedFrame(screen, box, look::buttonFace);
  // Two passes one pixel apart make each stroke of the cross two pixels wide.
  for (int offset = 0; offset < 2; ++offset) {
    screen.line(box.x + 3 + offset, box.y + 3, box.right() - 5 + offset, box.bottom() - 4,
                look::text);
    screen.line(box.x + 3 + offset, box.bottom() - 4, box.right() - 5 + offset, box.y + 3,
                look::text);
  }
  // The clip ends four pixels left of the close box, so a long title is cut off there and does not
  // run into the box.
  ClipScope clip(screen, {bar.x, bar.y, box.x - bar.x - 4, bar.height});
  Font::shared().draw(screen, panel.title, bar.x + 6, textTop(bar), look::titleText);
}

}  // namespace

// A canvas of 100 by 50 gives a window of 104 by 74: two borders of 2 each way, plus the title
// bar's 20 in height.
Rect windowArea(const PanelRecord &panel) {
  return {panel.x, panel.y, panel.canvas.width + 2 * windowBorder,
          panel.canvas.height + titleBarHeight + 2 * windowBorder};
}

Rect closeBoxArea(const PanelRecord &panel) {
  const Rect window = windowArea(panel);
  // The box is centred in the bar's height: (20 - 14) / 2 leaves 3 pixels above it, the same gap
  // as on its right.
  return {window.right() - windowBorder - closeBoxSize - 3,
          window.y + windowBorder + (titleBarHeight - closeBoxSize) / 2, closeBoxSize,
          closeBoxSize};
}

void paintWindow(Painter &screen, const PanelRecord &panel) {
  const Rect window = windowArea(panel);
  raisedFrame(screen, window, look::face);
  paintTitleBar(screen, panel,
                {window.x + windowBorder, window.y + windowBorder, window.width - 2 * windowBorder,
                 titleBarHeight});
  const int left = window.x + windowBorder;
  const int top = window.y + windowBorder + titleBarHeight;
  for (int row = 0; row < panel.canvas.height; ++row) {
    for (int column = 0; column < panel.canvas.width; ++column) {
      screen.pixel(left + column, top + row,
                   panel.canvas.pixels[static_cast<size_t>(row * panel.canvas.width + column)]);
    }
  }
  paintMenu(screen, panel, left, top);
}

}  // namespace tallytoolkit
