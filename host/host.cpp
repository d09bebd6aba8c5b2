/*
 * Keeps a host's scene values, interface values and log in memory, and tracks which host is
 * active. Calls on modules, masters and scene files change nothing here and answer with a refusal
 * or an empty result. A command passes from runCommand through evaluate to logLine, which stores
 * its text and hands it to the onLog listener; evaluate then returns false.
 */
#include "host/host.h"

namespace tallyhost {

namespace {
// The host constructed last, or null; the pointer doesn't own it.
Host *activeHost = nullptr;
}

// sceneInfo, interfaceInfo, scenePath and log return references into this object, so they must not
// outlive the Host.
struct Host::State {
  SceneInfo scene{1, 60, 1, 30.0};
  InterfaceInfo interface{0.0, 1, 60, 1};
  std::vector<std::string> log;
  std::string scenePath;
};

Host::Host() : state_(std::make_unique<State>()) { activeHost = this; }
// Clears the pointer only if it is still this host's: with A built before B, destroying A leaves B
// active, while destroying B leaves null, not A.
Host::~Host() {
  if (activeHost == this) activeHost = nullptr;
}
Host *Host::active() { return activeHost; }
bool Host::loadModule(const std::string &path, std::string &error) {
  error = path + ": loading is not ready yet";
  return false;
}
void Host::unloadModules() {}
const LoadedModule *Host::module() const { return nullptr; }
void Host::registerGlobal(const std::string &, void *) {}
GlobalLookup Host::globalLookup() const { return nullptr; }
std::vector<std::string> Host::unreleasedGlobals() const { return {}; }
void Host::setProductVersion(int, int) {}
bool Host::runCommand(const std::string &text) { return evaluate(text); }
bool Host::evaluate(const std::string &text) {
  logLine(text);
  return false;
}
SceneInfo &Host::sceneInfo() { return state_->scene; }
InterfaceInfo &Host::interfaceInfo() { return state_->interface; }
void Host::setCurrentTime(double seconds) { state_->interface.currentTime = seconds; }
int Host::currentFrame() const { return 0; }
void Host::queueAnswer(bool) {}
int Host::masterCount() const { return 0; }
std::string Host::masterServerName(int) const { return {}; }
std::string Host::describeMaster(int) const { return {}; }
std::vector<std::string> Host::masterBlock(int) { return {}; }
bool Host::openMasterOptions(int) { return false; }
bool Host::loadScene(const std::string &, std::string &error) {
  error = "not ready";
  return false;
}
bool Host::saveScene(std::string &error) {
  error = "not ready";
  return false;
}
bool Host::saveSceneAs(const std::string &, std::string &error) {
  error = "not ready";
  return false;
}
void Host::clearScene() {}
void Host::deliverUpdates() {}
void Host::showError(const std::string &text) { logLine("Error: " + text); }
bool Host::confirmYesNo(const std::string &, const std::string &) { return false; }
bool Host::requestInstanceUpdate(const std::string &, void *) { return false; }
const char *Host::serverName(const std::string &, int) const { return nullptr; }
const std::string &Host::scenePath() const { return state_->scenePath; }
const std::vector<std::string> &Host::log() const { return state_->log; }
// The line is stored before onLog runs, so a listener that reads log() already finds it last.
void Host::logLine(const std::string &line) {
  state_->log.push_back(line);
  if (onLog) onLog(line);
}

}  // namespace tallyhost
