#include "host.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "host_state.h"
#include "product_info.h"
#include "whole_file.h"

namespace tallyhost {

namespace {

// Hosts alive, oldest first; the globals serve the latest.
std::vector<Host *> &liveHosts() {
  static std::vector<Host *> hosts;
  return hosts;
}

}  // namespace

Host::State::State(Host &host) : owner(host) {
  applySettings(SceneSettings::newScene());
  fillServiceTables(*this);
}

Host::Host() : state_(std::make_unique<State>(*this)) {
  liveHosts().push_back(this);
  setProductVersion(6, 5);
}

Host::~Host() {
  // Whoever listens may already be gone.
  onLog = nullptr;
  // Taking the masters and modules down logs what they leave; short of
  // memory for that, the rest goes with the process.
  try {
    unloadModules();
  } catch (const std::bad_alloc &) {
  }
  auto &hosts = liveHosts();
  hosts.erase(std::remove(hosts.begin(), hosts.end(), this), hosts.end());
}

Host *Host::active() {
  return liveHosts().empty() ? nullptr : liveHosts().back();
}

bool Host::loadModule(const std::string &path, std::string &error) {
  // The loader would wait on a named pipe.
  error = refuseIfNotRegular(path, "module");
  if (!error.empty()) return false;
  auto module = LoadedModule::open(path, error);
  if (!module) return false;
  for (const auto &loaded : state_->modules) {
    if (loaded->path() == module->path()) {
      error = module->path() + ": already loaded";
      return false;
    }
  }
  state_->modules.push_back(std::move(module));
  return true;
}

void Host::unloadModules() {
  // Instances belong to their module: they go before it does.
  state_->destroyAllMasters();
  state_->pendingUpdates.clear();
  if (state_->modules.empty()) return;
  while (!state_->modules.empty()) state_->modules.pop_back();
  // What the modules acquired and never released is a leak: say so.
  for (const std::string &line : unreleasedGlobals()) logLine("Unreleased at unload: " + line);
}

const LoadedModule *Host::module() const {
  return state_->modules.empty() ? nullptr : state_->modules.front().get();
}

void Host::registerGlobal(const std::string &name, void *record) {
  state_->globals.add(name, record);
}

GlobalLookup Host::globalLookup() const {
  return moduleLookup;
}

std::vector<std::string> Host::unreleasedGlobals() const {
  return state_->globals.unreleased();
}

void Host::setProductVersion(int major, int minor) {
  const auto word = static_cast<uintptr_t>(PRODUCT_VERSION_WORD(major, minor));
  state_->globals.add(PRODUCT_INFO_GLOBAL, reinterpret_cast<void *>(word));
}

SceneInfo &Host::sceneInfo() {
  return state_->scene;
}

InterfaceInfo &Host::interfaceInfo() {
  return state_->interface;
}

bool Host::setCurrentTime(double seconds) {
  if (!std::isfinite(seconds)) return false;
  state_->deliverUpdates();
  state_->interface.currentTime = seconds;
  state_->eventToAll(MASTER_EVENT_TIME, nullptr);
  return true;
}

int Host::currentFrame() const {
  const double frame = state_->interface.currentTime * state_->scene.framesPerSecond;
  // A time set from a whole frame may come back a hair below it.
  const double nearest = std::round(frame);
  const double whole = std::abs(frame - nearest) < 1e-6 ? nearest : std::floor(frame);
  constexpr double low = std::numeric_limits<int>::min();
  constexpr double high = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::isfinite(whole) ? whole : 0.0, low, high));
}

void Host::queueAnswer(bool yes) {
  state_->answers.push_back(yes);
}

void Host::deliverUpdates() {
  state_->deliverUpdates();
}

const std::vector<std::string> &Host::log() const {
  return state_->log;
}

void Host::logLine(const std::string &line) {
  state_->log.push_back(line);
  if (onLog) onLog(line);
}

const ServerEntry *Host::State::findServer(const std::string &entryClass,
                                           const std::string &name) const {
  for (const auto &module : modules)
    if (const ServerEntry *server = module->findServer(entryClass, name)) return server;
  return nullptr;
}

int32_t Host::State::activate(const ServerEntry &server, int32_t version, void *localRecord) {
  ModuleCall call(*this);
  return server.activation(version, moduleLookup, localRecord, nullptr);
}

}  // namespace tallyhost
