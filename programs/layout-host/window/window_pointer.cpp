// The window's mouse: panels' title bars, close boxes and contents, the
// frame slider, the command prompt and the dialogs' buttons.
#include <algorithm>

#include "window/marker_lane.h"
#include "window/window_front_end.h"

namespace layouthost {

// Tries the targets from the top down: dialog, open menu, panels, then the screen's own areas. The
// first that takes the press ends it.
void WindowFrontEnd::mousePress(int x, int y) {
  // Kept because wheel events come to mouseWheel without a position.
  pointerX_ = x;
  pointerY_ = y;
  if (dialog_ != nullptr) {
    const int button = dialog_->buttonAt(layout_.desktop, x, y);
    if (button >= 0) dialogAnswer_ = button;
    return;
  }
  // An open popup menu takes every press: on an item it chooses, elsewhere
  // it closes, also where the menu reaches beyond its panel's frame.
  if (PanelId menuPanel = toolkit_.panelWithMenu()) {
    const PanelFrame frame = panelFrame(toolkit_, menuPanel, layout_.desktop);
    // Set before the press is passed on, so that the moves and the release that follow go to the
    // same panel.
    drag_ = Drag::panelContent;
    dragged_ = menuPanel;
    sceneMayHaveChanged();
    toolkit_.mousePress(menuPanel, x - frame.content.x, y - frame.content.y);
    return;
  }
  const auto frames = openPanelFrames(toolkit_, layout_.desktop);
  if (const PanelFrame *frame = panelFrameAt(frames, x, y)) {
    // A press on a panel shut out by a modal one is swallowed and does not reach what lies
    // beneath.
    if (!eligible(frame->panel)) return;
    focusPanel(frame->panel);
    sceneMayHaveChanged();
    if (frame->closeBox.contains(x, y)) {
      toolkit_.closeByUser(frame->panel);
    } else if (frame->titleBar.contains(x, y)) {
      drag_ = Drag::panelTitle;
      dragged_ = frame->panel;
      // Where in the frame it was grabbed. With the frame's left edge at 100 and a press at 130
      // the offset is 30, so moving to 150 puts the edge at 120.
      dragOffsetX_ = x - frame->outer.x;
      dragOffsetY_ = y - frame->outer.y;
    } else if (frame->content.contains(x, y)) {
      drag_ = Drag::panelContent;
      dragged_ = frame->panel;
      toolkit_.mousePress(frame->panel, x - frame->content.x, y - frame->content.y);
    }
    return;
  }
  if (modalPanel_ != nullptr) return;
  if (layout_.commandLine.contains(x, y)) {
    focus_ = Focus::prompt;
    return;
  }
  if (frameBox(layout_.timeline).contains(x, y)) {
    focus_ = Focus::frameField;
    // Each click on the frame box starts a new number.
    typedFrame_.clear();
    return;
  }
  focus_ = Focus::screen;
  // Other groups' markers are tested before those of the current group, so they win where the two
  // overlap.
  const int other = otherMarkerAt(layout_.timeline, timeline(), x, y);
  if (other >= 0)
    return goToOtherGroupsMarker(scene_.markers().others[static_cast<size_t>(other)]);
  const int marker = markerAt(layout_.timeline, timeline(), x, y);
  if (marker >= 0) {
    runCommandText(goToFrameText(scene_.markers().markers[static_cast<size_t>(marker)].frame));
    return;
  }
  // The negative inset widens the track by 24, so a press just beside it still takes the slider,
  // as long as it lies within the timeline.
  if (layout_.timeline.contains(x, y) && sliderTrack(layout_.timeline).inset(-24).contains(x, y)) {
    drag_ = Drag::slider;
    // Goes to the frame under the pointer at once, without waiting for the mouse to move.
    mouseMove(x, y);
  }
}

// False only when nothing is dragged and the hovered marker is the same as before.
bool WindowFrontEnd::mouseMove(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  const int hovered = hoveredMarker_;
  // No marker counts as hovered during a drag; -1 stands for none.
  hoveredMarker_ = drag_ == Drag::none ? markerAt(layout_.timeline, timeline(), x, y) : -1;
  switch (drag_) {
    case Drag::none:
      return hoveredMarker_ != hovered;
    case Drag::panelContent: {
      const PanelFrame frame = panelFrame(toolkit_, dragged_, layout_.desktop);
      toolkit_.mouseMove(dragged_, x - frame.content.x, y - frame.content.y);
      break;
    }
    case Drag::panelTitle:
      movePanel(toolkit_, dragged_, x - dragOffsetX_ - layout_.desktop.x,
                y - dragOffsetY_ - layout_.desktop.y, layout_.desktop);
      break;
    case Drag::slider: {
      const Timeline shown = timeline();
      const int frame = frameAtX(layout_.timeline, shown, x);
      // Moves within one frame set nothing again. Both the host's frame and the one shown are
      // compared, so a difference in either is put right.
      if (frame != host_.currentFrame() || shown.currentFrame != frame) setFrame(frame);
      break;
    }
  }
  return true;
}

// Switches group by group to the marker's, then goes to its frame.
void WindowFrontEnd::goToOtherGroupsMarker(OtherMarker marker) {
  // Read once, because the commands below change the current group while the loop runs.
  const size_t current = scene_.markers().currentGroup;
  const bool later = marker.group > current;
  // The sizes are unsigned, so the smaller is taken from the larger: from group 4 to group 1 makes
  // three steps back.
  for (size_t steps = later ? marker.group - current : current - marker.group; steps > 0; --steps)
    runCommandText(later ? "RX-D_JumpToNextMarkerGroup" : "RX-D_JumpToPreviousMarkerGroup");
  runCommandText(goToFrameText(marker.frame));
}

void WindowFrontEnd::mouseRelease(int x, int y) {
  // The panel may have closed during the drag; then it gets no release, but the drag still ends
  // below.
  if (drag_ == Drag::panelContent && toolkit_.isOpen(dragged_)) {
    const PanelFrame frame = panelFrame(toolkit_, dragged_, layout_.desktop);
    sceneMayHaveChanged();
    toolkit_.mouseRelease(dragged_, x - frame.content.x, y - frame.content.y);
  }
  drag_ = Drag::none;
  dragged_ = nullptr;
}

void WindowFrontEnd::mouseWheel(int steps, bool ctrl) {
  if (dialog_ != nullptr || steps == 0) return;
  if (PanelId menuPanel = toolkit_.panelWithMenu()) {
    const PanelFrame frame = panelFrame(toolkit_, menuPanel, layout_.desktop);
    sceneMayHaveChanged();
    // Panels get the steps with the opposite sign, for a menu as for a panel's content.
    toolkit_.mouseWheel(menuPanel, pointerX_ - frame.content.x, pointerY_ - frame.content.y,
                        -steps);
    return;
  }
  const auto frames = openPanelFrames(toolkit_, layout_.desktop);
  // A panel under the pointer takes the wheel even if it does not use it, so nothing behind it
  // scrolls.
  if (const PanelFrame *frame = panelFrameAt(frames, pointerX_, pointerY_)) {
    sceneMayHaveChanged();
    if (eligible(frame->panel) && frame->content.contains(pointerX_, pointerY_))
      toolkit_.mouseWheel(frame->panel, pointerX_ - frame->content.x, pointerY_ - frame->content.y,
                          -steps);
    return;
  }
  if (modalPanel_ == nullptr && layout_.timeline.contains(pointerX_, pointerY_)) {
    // With ctrl the wheel zooms the slider: away from the user zooms in.
    const Timeline whole = Timeline::of(host_.sceneInfo(), host_.interfaceInfo());
    // Without Ctrl, each step moves one frame.
    if (!ctrl) return setFrame(host_.currentFrame() + steps);
    if (steps > 0) zoom_.zoomIn(whole);
    if (steps < 0) zoom_.zoomOut(whole);
  }
  // Three lines a step; a positive count scrolls the same way as Page Up in the prompt.
  if (layout_.log.contains(pointerX_, pointerY_)) scrollLog(-3 * steps);
}

void WindowFrontEnd::scrollLog(int lines) {
  logView_.scroll(lines, host_.log().size(), LogView::rows(layout_.log));
}

}  // namespace layouthost
