/*
 * Looks the message service up anew for each notice and keeps no pointer to it; a null showError
 * counts as no service.
 */
#include "support/host_notice.h"

#include "info_messages.h"

namespace tallymarker {

void showHostNotice(GlobalLookup lookup, const char *text, const char *note) {
  if (lookup == nullptr) return;
  auto *messages = static_cast<InfoMessages *>(lookup(INFO_MESSAGES_GLOBAL, GLOBAL_USE_TRANSIENT));
  if (messages == nullptr || messages->showError == nullptr) return;
  messages->showError(text, note);
}

}  // namespace tallymarker
