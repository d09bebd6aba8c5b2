/*
 * Logs errors and yes/no questions, handing them to the matching handler when one is set.
 */
#include "host_state.h"

namespace tallyhost {

void Host::showError(const std::string &text) {
  const std::string shown = state_->loadingEntry + text;
  logLine("Error: " + shown);
  if (errorHandler) errorHandler(shown);
}

bool Host::confirmYesNo(const std::string &title, const std::string &text) {
  bool yes = false;
  std::string how;
  if (confirmHandler) {
    yes = confirmHandler(title, text);
  } else if (!state_->answers.empty()) {
    // Answers are used up oldest first, one per question; a confirmHandler leaves the queue
    // untouched.
    yes = state_->answers.front();
    state_->answers.pop_front();
  } else {
    how = " (no answer queued)";
  }
  logLine("Question \"" + title + "\": " + text + " -> " + (yes ? "Yes" : "No") + how);
  return yes;
}

}  // namespace tallyhost
