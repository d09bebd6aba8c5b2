/*
 * Works out window rectangles from the panel records and writes new positions back through the
 * panel services. Records hold positions relative to the desktop's corner, frames hold window
 * coordinates, so the desktop's origin is added for a frame and taken off again before a position
 * is stored. A frame is a copy of the moment and must be computed again after a move.
 */
#include "window/panel_frames.h"

#include <algorithm>

#include "panel_services.h"
#include "panel_record.h"
#include "window_frame.h"

namespace layouthost {

using tallytoolkit::Rect;

namespace {

Rect shifted(Rect rect, const Rect &desktop) {
  rect.x += desktop.x;
  rect.y += desktop.y;
  return rect;
}

// How much of a moved window stays on the desktop, so it can be taken back.
constexpr int keptOnDesktop = 40;

}  // namespace

PanelFrame panelFrame(tallytoolkit::Toolkit &, PanelId panel, const Rect &desktop) {
  const PanelRecord &record = *panel;
  PanelFrame frame;
  frame.panel = panel;
  frame.outer = shifted(tallytoolkit::windowArea(record), desktop);
  frame.closeBox = shifted(tallytoolkit::closeBoxArea(record), desktop);
  const int inner = frame.outer.x + tallytoolkit::windowBorder;
  const int top = frame.outer.y + tallytoolkit::windowBorder;
  frame.titleBar = {inner, top, frame.outer.width - 2 * tallytoolkit::windowBorder,
                    tallytoolkit::titleBarHeight};
  frame.content = {inner, top + tallytoolkit::titleBarHeight, record.canvas.width,
                   record.canvas.height};
  return frame;
}

std::vector<PanelFrame> openPanelFrames(tallytoolkit::Toolkit &toolkit, const Rect &desktop) {
  std::vector<PanelId> open;
  for (PanelId panel : toolkit.panels())
    if (toolkit.isOpen(panel)) open.push_back(panel);
  // Stable, so panels with equal stacking order keep the toolkit's order.
  std::stable_sort(open.begin(), open.end(),
                   [](PanelId a, PanelId b) { return a->stackingOrder < b->stackingOrder; });
  std::vector<PanelFrame> frames;
  for (PanelId panel : open) frames.push_back(panelFrame(toolkit, panel, desktop));
  return frames;
}

const PanelFrame *panelFrameAt(const std::vector<PanelFrame> &frames, int x, int y) {
  // Searched from the back, since the topmost frame is last; the result points into `frames` and
  // lasts only as long as that vector is unchanged.
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
    if (frame->outer.contains(x, y)) return &*frame;
  return nullptr;
}

namespace {

void placePanel(tallytoolkit::Toolkit &toolkit, PanelId panel, int x, int y) {
  auto left = static_cast<int32_t>(x);
  auto top = static_cast<int32_t>(y);
  toolkit.services()->setPanelAttr(panel, PANEL_ATTR_X, &left);
  toolkit.services()->setPanelAttr(panel, PANEL_ATTR_Y, &top);
}

// Keeps the full height of the title bar in reach; the inner max keeps clamp's upper bound from
// falling below 0 on a very low desktop.
int topOnDesktop(int y, const Rect &desktop) {
  return std::clamp(y, 0, std::max(0, desktop.height - tallytoolkit::titleBarHeight));
}

}  // namespace

void movePanel(tallytoolkit::Toolkit &toolkit, PanelId panel, int x, int y, const Rect &desktop) {
  const PanelFrame frame = panelFrame(toolkit, panel, desktop);
  // With a window 300 wide on a desktop 1000 wide, x may run from -260 to 960.
  placePanel(toolkit, panel,
             std::clamp(x, keptOnDesktop - frame.outer.width, desktop.width - keptOnDesktop),
             topOnDesktop(y, desktop));
}

void keepOnDesktop(tallytoolkit::Toolkit &toolkit, PanelId panel, const Rect &desktop) {
  const PanelFrame frame = panelFrame(toolkit, panel, desktop);
  const int x = frame.outer.x - desktop.x;
  const int y = frame.outer.y - desktop.y;
  // On a desktop 800 wide, a window 300 wide at 700 goes to 500, and one 900 wide goes to 0.
  placePanel(toolkit, panel, std::clamp(x, 0, std::max(0, desktop.width - frame.outer.width)),
             std::clamp(y, 0, std::max(0, desktop.height - frame.outer.height)));
}

}  // namespace layouthost
