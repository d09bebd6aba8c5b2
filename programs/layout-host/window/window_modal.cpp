// What runs modally inside the window: the questions before closing,
// replacing a file or saving over one another program changed, the host's
// dialogs and the panels the toolkit handles modally.
#include "window/window_front_end.h"

#include <utility>

#include "window/scene_commands.h"

namespace layouthost {

void WindowFrontEnd::askToClose() {
  // Cleared before the question, because the continuation sets it again: once a save under a new
  // path has gone through, the close is asked for afresh and finds its way through here again.
  closeAsked_ = false;
  if (unsavedChangesSettled("closing the window", [this] { closeAsked_ = true; }))
    closing_ = true;
}

// True means the caller may go on now. False means the user cancelled or the save did not go
// through at once; in the second case resume may have been kept, to carry on after a save under
// another path.
bool WindowFrontEnd::unsavedChangesSettled(const std::string &step,
                                           std::function<void()> resume) {
  // The scene is read again first, so that the answer rests on its present state.
  scene_.read(host_);
  if (!scene_.unsaved()) return true;
  const std::string title = "Unsaved changes";
  const std::string text =
      "The scene has changes that are not saved. Save them before " + step + "?";
  // The answer is a button's index, so the enumerators must stay in the order of the button texts.
  // The same holds for the other questions here.
  enum Answer { save, dontSave, cancel };
  const int answer = askAndLog({title, text, {"Save", "Don't Save", "Cancel"}, cancel, cancel});
  if (answer == dontSave) return true;
  return answer == save && saveForUser(std::move(resume));
}

bool WindowFrontEnd::replacingSettled(const std::string &text) {
  const std::string path = fileReplacedBy(text, host_.scenePath());
  if (path.empty()) return true;
  enum Answer { replace, cancel };
  const std::string question = "The file " + path + " already exists. Replace it?";
  if (askAndLog({"Replace file", question, {"Replace", "Cancel"}, cancel, cancel}) == replace)
    return true;
  // On Cancel the typed command returns to the prompt, so that the user can change the path
  // instead of typing it all again.
  prompt_.setText(text);
  focus_ = Focus::prompt;
  return false;
}

bool WindowFrontEnd::overwriteChangedFile(const std::string &path) {
  enum Answer { overwrite, saveElsewhere, cancel };
  const std::string question = path +
                               " was changed by another program since this scene was loaded or "
                               "saved. Overwrite it with this scene?";
  const int answer = askAndLog({"Scene changed on disk", question,
                                {"Overwrite", "Save Elsewhere", "Cancel"}, cancel, cancel});
  // The caller gets only yes or no, so which kind of no it was is kept here for afterRefusedSave
  // to read.
  declined_ = answer == overwrite       ? Declined::no
              : answer == saveElsewhere ? Declined::elsewhere
                                        : Declined::cancelled;
  return answer == overwrite;
}

bool WindowFrontEnd::afterRefusedSave(std::function<void()> &resume) {
  // Read and reset together, so that one refusal cannot be taken for the cause of a later failed
  // save. A value of no means that the user declined nothing, so the failure is reported; a cancel
  // stays silent.
  const Declined declined = std::exchange(declined_, Declined::no);
  if (declined == Declined::no) reportFailedSave();
  if (declined != Declined::elsewhere) return false;
  resumeAfterSave_ = std::move(resume);
  askForSavePath(elsewhereHint);
  return true;
}

int WindowFrontEnd::askAndLog(DialogBox box) {
  const std::string question = "Question \"" + box.title + "\": " + box.text + " -> ";
  // The button texts are copied before the box is moved into ask, since the log line needs them
  // afterwards.
  const std::vector<std::string> buttons = box.buttons;
  const int answer = ask(std::move(box));
  host_.logLine(question + buttons[static_cast<size_t>(answer)]);
  return answer;
}

// Saves through the command the user would type, so that the log shows it.
bool WindowFrontEnd::saveForUser(std::function<void()> resume) {
  if (host_.scenePath().empty()) {
    askForSavePath();
    // With no path yet, the save waits for the user to finish the command in the prompt. The false
    // result stops the caller, and resume is kept for later.
    resumeAfterSave_ = std::move(resume);
    return false;
  }
  if (!host_.runCommand("SaveScene")) {
    afterRefusedSave(resume);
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
  // Dialogs can nest: the outer one and its answer are put aside and restored at the end. The
  // restoring is also needed because dialog_ points at this call's own box, which is gone after
  // the return.
  DialogBox *outer = dialog_;
  const int outerAnswer = dialogAnswer_;
  dialog_ = &box;
  dialogAnswer_ = -1;
  // mouseMove does not look at dialog_, so a drag begun earlier would go on moving things behind
  // the dialog.
  drag_ = Drag::none;
  runUntil([this] { return dialogAnswer_ >= 0 || closing_; });
  // When the window closes before an answer, the cancel button counts as pressed, so the result is
  // a button index and not -1.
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
  // A request to close the window ends the loop too, so the panel may still be open on return.
  runUntil([this, panel] { return !toolkit_.isOpen(panel) || closeAsked_ || closing_; });
  modalPanel_ = outer;
  focus_ = outerFocus;
  // If the panel focused before has closed meanwhile, keyboardPanel corrects this at the next key.
  focused_ = outerFocused;
}

}  // namespace layouthost
