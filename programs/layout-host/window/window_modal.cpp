// What runs modally inside the window: the question before closing, the
// host's dialogs and the panels the toolkit handles modally.
#include "window/window_front_end.h"

#include <utility>

namespace layouthost {

void WindowFrontEnd::askToClose() {
  closeAsked_ = false;
  if (unsavedChangesSettled("closing the window", [this] { closeAsked_ = true; }))
    closing_ = true;
}

bool WindowFrontEnd::unsavedChangesSettled(const std::string &step,
                                           std::function<void()> resume) {
  if (SceneSnapshot::of(host_) == saved_) return true;
  const std::string title = "Unsaved changes";
  const std::string text =
      "The scene has changes that are not saved. Save them before " + step + "?";
  enum Answer { save, dontSave, cancel };
  const int answer = ask({title, text, {"Save", "Don't Save", "Cancel"}, cancel, cancel});
  const char *const names[] = {"Save", "Don't Save", "Cancel"};
  host_.logLine("Question \"" + title + "\": " + text + " -> " + names[answer]);
  if (answer == dontSave) return true;
  return answer == save && saveForUser(std::move(resume));
}

// Saves through the command the user would type, so that the log shows it.
bool WindowFrontEnd::saveForUser(std::function<void()> resume) {
  if (host_.scenePath().empty()) {
    askForSavePath();
    resumeAfterSave_ = std::move(resume);
    return false;
  }
  if (!host_.runCommand("SaveScene")) return false;
  sceneSaved();
  return true;
}

void WindowFrontEnd::askForSavePath() {
  prompt_.setText("SaveSceneAs ");
  prompt_.setHint("the scene has no file yet: type its path, then Return");
  focus_ = Focus::prompt;
}

int WindowFrontEnd::ask(DialogBox box) {
  DialogBox *outer = dialog_;
  const int outerAnswer = dialogAnswer_;
  dialog_ = &box;
  dialogAnswer_ = -1;
  drag_ = Drag::none;
  runUntil([this] { return dialogAnswer_ >= 0 || closing_; });
  const int answer = dialogAnswer_ < 0 ? static_cast<int>(box.cancelButton) : dialogAnswer_;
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
  runUntil([this, panel] { return !toolkit_.isOpen(panel) || closeAsked_ || closing_; });
  modalPanel_ = outer;
  focus_ = outerFocus;
  focused_ = outerFocused;
}

}  // namespace layouthost
