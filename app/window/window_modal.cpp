// What runs modally inside the window: the question before closing, the
// host's dialogs and the panels the toolkit handles modally.
#include "app/window/window_front_end.h"

namespace layouthost {

// Clearing the request first keeps a "No" from being followed by the same question on the next
// pass of the loop.
void WindowFrontEnd::askToClose() {
  closeAsked_ = false;
  if (host_.masterCount() > 0 && saved_.changed(host_)) {
    const int answer =
        ask("Unsaved markers",
            "The scene's markers have changed since the scene was last saved or loaded. "
            "Close the window and lose the changes?",
            {"Yes", "No"});
    if (answer != 0) return;
  }
  closing_ = true;
}

// Returns the index of the chosen button and blocks until there is one. If the window is closing
// instead, the last button counts as the answer, which for "Yes" and "No" is 1, "No".
int WindowFrontEnd::ask(const std::string &title, const std::string &text,
                        std::vector<std::string> buttons) {
  DialogBox box{title, text, std::move(buttons)};
  // One dialog may open over another, so the outer one and its answer are put back afterwards.
  // dialog_ points at a local box and must not keep that address after the return.
  DialogBox *outer = dialog_;
  const int outerAnswer = dialogAnswer_;
  dialog_ = &box;
  dialogAnswer_ = -1;
  drag_ = Drag::none;
  runUntil([this] { return dialogAnswer_ >= 0 || closing_; });
  const int answer = dialogAnswer_ < 0 ? static_cast<int>(box.buttons.size()) - 1 : dialogAnswer_;
  dialog_ = outer;
  dialogAnswer_ = outerAnswer;
  return answer;
}

void WindowFrontEnd::runModalPanel(PanelId panel) {
  const PanelId outer = modalPanel_;
  const Focus outerFocus = focus_;
  const PanelId outerFocused = focused_;
  modalPanel_ = panel;
  focusPanel(panel);
  drag_ = Drag::none;
  // A wish to close also ends this loop, because the question is put only when no modal panel is
  // set.
  runUntil([this, panel] { return !toolkit_.isOpen(panel) || closeAsked_ || closing_; });
  modalPanel_ = outer;
  focus_ = outerFocus;
  focused_ = outerFocused;
}

}  // namespace layouthost
