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
  enum Answer { save, dontSave, cancel };
  const int answer = askAndLog(
      "Unsaved changes", "The scene has changes that are not saved. Save them before " + step + "?",
      {"Save", "Don't Save", "Cancel"});
  if (answer == dontSave) return true;
  return answer == save && saveForUser(std::move(resume));
}

bool WindowFrontEnd::overwriteChangedFile(const std::string &path) {
  enum Answer { overwrite, saveElsewhere, cancel };
  const int answer = askAndLog("Scene changed on disk",
                               path +
                                   " was changed by another program since this scene was loaded "
                                   "or saved. Overwrite it with this scene?",
                               {"Overwrite", "Save Elsewhere", "Cancel"});
  saveElsewhereChosen_ = answer == saveElsewhere;
  return answer == overwrite;
}

// The last button cancels, and is the default too: nothing is lost by Return.
int WindowFrontEnd::askAndLog(const std::string &title, const std::string &text,
                              std::vector<std::string> buttons) {
  const size_t cancel = buttons.size() - 1;
  const int answer = ask({title, text, buttons, cancel, cancel});
  host_.logLine("Question \"" + title + "\": " + text + " -> " +
                buttons[static_cast<size_t>(answer)]);
  return answer;
}

// Saves through the command the user would type, so that the log shows it.
bool WindowFrontEnd::saveForUser(std::function<void()> resume) {
  if (host_.scenePath().empty()) {
    askForSavePath();
    resumeAfterSave_ = std::move(resume);
    return false;
  }
  if (!host_.runCommand("SaveScene")) {
    if (std::exchange(saveElsewhereChosen_, false)) {
      askForSavePath(elsewhereHint);
      resumeAfterSave_ = std::move(resume);
    }
    return false;
  }
  sceneSaved();
  return true;
}

void WindowFrontEnd::askForSavePath(const char *hint) {
  prompt_.setText("SaveSceneAs ");
  prompt_.setHint(hint);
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
