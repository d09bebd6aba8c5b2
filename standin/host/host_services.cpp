/*
 * Gives modules their way back into the host through plain C functions. fillServiceTables puts
 * these functions into the service tables and registers the tables by name, and lookupGlobal later
 * finds them for a module. The callbacks carry no host argument, so they work on Host::active()
 * and answer null, 0 or nothing when there is none.
 */
#include <string>

#include "host_state.h"
#include "instance_update.h"
#include "interface_info.h"
#include "scene_info.h"

namespace tallyhost {

namespace {

// A std::string must not be built from a null pointer, so null becomes empty text.
std::string text(const char *value) {
  return value ? value : "";
}

// The separator appears when there is a second line to show: "Disk full" and "Try again" give
// "Disk full / Try again", while a null or empty second leaves "Disk full".
std::string withSecondLine(const char *first, const char *second) {
  return second && second[0] ? text(first) + " / " + second : text(first);
}

void showErrorForModule(const char *first, const char *second) {
  if (Host *host = Host::active()) host->showError(withSecondLine(first, second));
}

// Without an active host the answer is 0, the same as a no.
int32_t confirmForModule(const char *title, const char *first, const char *second) {
  Host *host = Host::active();
  return host && host->confirmYesNo(text(title), withSecondLine(first, second)) ? 1 : 0;
}

int32_t updateForModule(const char *className, void *instance) {
  Host *host = Host::active();
  return host && host->requestInstanceUpdate(text(className), instance) ? 1 : 0;
}

const char *serverNameForModule(void *item, const char *className, int32_t index) {
  Host *host = Host::active();
  if (host == nullptr || item != nullptr) return nullptr;  // only the scene has servers here
  return host->serverName(text(className), index);
}

}  // namespace

void *lookupGlobal(const char *name, int32_t useMode) {
  Host *host = Host::active();
  if (host == nullptr || name == nullptr) return nullptr;
  return host->state_->globals.lookup(name, useMode);
}

// Unlike the callbacks above, this one takes its host from the context pointer, which must
// therefore be a Host or null. A null command is logged and counts as failed.
int32_t evaluateForModule(void *context, const char *commandText) {
  auto *host = static_cast<Host *>(context);
  if (host == nullptr) return 0;
  if (commandText == nullptr) {
    host->logLine("Refused a command without text");
    return 0;
  }
  return host->evaluate(commandText) ? 1 : 0;
}

// The registry is given the addresses of members of state, so state must stay where it is for as
// long as modules use them.
void fillServiceTables(Host::State &state) {
  state.infoMessages.showError = guarded<&showErrorForModule>;
  state.infoMessages.confirmYesNo = guarded<&confirmForModule>;
  state.itemInfo.serverName = guarded<&serverNameForModule>;
  state.globals.add(SCENE_INFO_GLOBAL, &state.scene);
  state.globals.add(INTERFACE_INFO_GLOBAL, &state.interface);
  state.globals.add(INFO_MESSAGES_GLOBAL, &state.infoMessages);
  state.globals.add(ITEM_INFO_GLOBAL, &state.itemInfo);
  // This global is the function itself, not a table holding it, hence the cast to a data pointer.
  state.globals.add(INSTANCE_UPDATE_GLOBAL, reinterpret_cast<void *>(guarded<&updateForModule>));
}

}  // namespace tallyhost
