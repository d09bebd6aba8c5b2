/*
 * Runs the master handlers of a scene from activation to destruction. applyMaster activates a
 * server, creates its instance and appends it to the shared masters list, whose order gives the
 * masters their positions. From there events go out through sendEvent, while saveBlock and
 * loadBlock exchange text lines with the module through the two callbacks at the top. Update
 * requests are only queued in pendingUpdates, and deliverUpdates sends them later. The Host
 * methods at the end check an index or class name first and then reach into the same state.
 */
#include <algorithm>
#include <cstring>

#include "host/host_state.h"

namespace tallyhost {

namespace {

// Instance updates that keep asking for more are delivered over this many
// rounds at a time; the rest wait for the next host call.
constexpr int maxUpdateRounds = 16;

void writeLineForModule(void *writeData, const char *text, int32_t length) {
  auto *lines = static_cast<std::vector<std::string> *>(writeData);
  if (text == nullptr || length < 0) length = 0;
  // The text ends at its first zero byte or after length characters, whichever comes first:
  // "ab\0cd" with length 5 gives "ab". Null text or a negative length still adds an empty line.
  std::string line(text ? text : "", strnlen(text ? text : "", static_cast<std::size_t>(length)));
  // A line break inside a line would split the block in the file.
  std::replace(line.begin(), line.end(), '\n', ' ');
  // A '\r' left at the end of a line would be read back as part of a "\r\n" ending.
  std::replace(line.begin(), line.end(), '\r', ' ');
  lines->push_back(std::move(line));
}

// Borrows the lines of a block, so they must outlive the load call; next is the index of the first
// unread line.
struct BlockReader {
  const std::vector<SceneLine> *lines;
  std::size_t next = 0;
};

// Returns the copied length, so 0 means an empty line and -1 the end of the block or an unusable
// buffer. A line too long is cut and its rest skipped: "hello" with size 4 gives "hel" and 3.
int32_t readLineForModule(void *readData, char *buffer, int32_t size) {
  auto *reader = static_cast<BlockReader *>(readData);
  if (reader->next >= reader->lines->size() || buffer == nullptr || size < 1) return -1;
  const std::string &line = (*reader->lines)[reader->next++].text;
  const std::size_t length = std::min(line.size(), static_cast<std::size_t>(size - 1));
  line.copy(buffer, length);
  buffer[length] = '\0';
  return static_cast<int32_t>(length);
}

}  // namespace

// Returns null with a reason if any step fails; the list is changed only after the instance
// exists.
MasterPtr Host::State::applyMaster(const std::string &serverName, std::string &reason) {
  const ServerEntry *server = findServer("MasterHandler", serverName);
  if (server == nullptr) {
    reason = "no MasterHandler server named " + serverName;
    return nullptr;
  }
  auto master = std::make_shared<MasterInstance>();
  master->serverName = serverName;
  master->funcs.hostData = master.get();
  // Activation fills in funcs and items through these pointers into the master itself, so the
  // MasterInstance must stay at one address, which the shared pointer ensures.
  master->local.instance = &master->funcs;
  master->local.item = &master->items;
  const int32_t result = activate(*server, MASTER_HANDLER_VERSION, &master->local);
  if (result != ACTIVATION_OK) {
    reason = serverName + " refused activation (" + std::to_string(result) + ")";
    return nullptr;
  }
  if (master->funcs.createInstance == nullptr) {
    reason = serverName + " gave no createInstance";
    return nullptr;
  }
  const char *error = nullptr;
  {
    ModuleCall call(*this);
    // The master is not in the list yet, so requestInstanceUpdate returns false for it while
    // createInstance runs.
    master->instance = master->funcs.createInstance(master->funcs.hostData, &owner, &error);
  }
  if (master->instance == nullptr) {
    reason = serverName + " created no instance" + (error ? std::string(": ") + error : "");
    return nullptr;
  }
  masters.push_back(master);
  return master;
}

// The position must be valid. The local pointer keeps the master alive through destroyInstance,
// while erasing it and clearing alive first stop lookups and events from reaching it during that
// call.
void Host::State::removeMaster(std::size_t position) {
  const MasterPtr master = masters[position];
  masters.erase(masters.begin() + static_cast<std::ptrdiff_t>(position));
  master->alive = false;
  ModuleCall call(*this);
  if (master->funcs.destroyInstance) master->funcs.destroyInstance(master->instance);
}

void Host::State::destroyAllMasters() {
  std::vector<MasterPtr> leaving;
  leaving.swap(masters);
  // All are marked before the first one is destroyed, so an event raised by one destroyInstance
  // reaches none of the others.
  for (const MasterPtr &master : leaving) master->alive = false;
  ModuleCall call(*this);
  for (const MasterPtr &master : leaving)
    if (master->funcs.destroyInstance) master->funcs.destroyInstance(master->instance);
}

// Snapshots and queued updates can still hold a master that has left the list; the alive test
// drops events for it. The access block lives on the stack and is valid only during the call.
void Host::State::sendEvent(const MasterPtr &master, int32_t eventCode, void *eventData) {
  if (!master->alive || master->local.masterEvent == nullptr) return;
  const MasterAccess access{eventCode, eventData, &owner, evaluateForModule};
  ModuleCall call(*this);
  master->local.masterEvent(master->instance, &access);
}

void Host::State::eventToAll(int32_t eventCode, void *eventData) {
  // The list may change while its masters are called: walk a copy.
  const std::vector<MasterPtr> snapshot = masters;
  ModuleCall call(*this);
  // A master removed by an earlier handler is skipped by sendEvent, and one added meanwhile is not
  // in the snapshot.
  for (const MasterPtr &master : snapshot) sendEvent(master, eventCode, eventData);
}

void Host::State::deliverUpdates() {
  // Handlers called below may lead back here; the delivering flag makes such a nested call return
  // at once.
  if (delivering || callDepth > 0) return;
  delivering = true;
  for (int round = 0; round < maxUpdateRounds && !pendingUpdates.empty(); ++round) {
    std::vector<std::weak_ptr<MasterInstance>> batch;
    // Swapping first sends requests made during this round to the next one. A master that asks
    // again at every update gets 16 updates, and its last request stays queued.
    batch.swap(pendingUpdates);
    for (const auto &waiting : batch)
      if (const MasterPtr master = waiting.lock()) sendEvent(master, MASTER_EVENT_UPDATE, nullptr);
  }
  delivering = false;
}

// Without saveInstance the block is empty. After an error the lines written so far are still
// returned.
std::vector<std::string> Host::State::saveBlock(const MasterPtr &master) {
  std::vector<std::string> lines;
  if (master->funcs.saveInstance == nullptr) return lines;
  const SaveState state{SCENE_IO_TEXT, &lines, writeLineForModule};
  const char *error = nullptr;
  {
    ModuleCall call(*this);
    error = master->funcs.saveInstance(master->instance, &state);
  }
  if (error) owner.showError(error);
  return lines;
}

// A module without loadInstance has nothing to read, which counts as success.
bool Host::State::loadBlock(const MasterPtr &master, const std::vector<SceneLine> &body) {
  if (master->funcs.loadInstance == nullptr) return true;
  BlockReader reader{&body};
  const LoadState state{SCENE_IO_TEXT, &reader, readLineForModule};
  const char *error = nullptr;
  {
    ModuleCall call(*this);
    error = master->funcs.loadInstance(master->instance, &state);
  }
  if (error) owner.showError(error);
  return error == nullptr;
}

// Finds the master by its instance pointer and only queues it; false means that no listed master
// has that instance.
bool Host::requestInstanceUpdate(const std::string &className, void *instance) {
  if (className != "MasterHandler") return false;
  auto &masters = state_->masters;
  const auto found = std::find_if(masters.begin(), masters.end(), [&](const MasterPtr &master) {
    return master->instance == instance;
  });
  if (found == masters.end()) return false;
  auto &pending = state_->pendingUpdates;
  // One waiting request is enough for a master. Expired entries lock to null and so never match.
  const bool queued = std::any_of(pending.begin(), pending.end(),
                                  [&](const auto &waiting) { return waiting.lock() == *found; });
  if (!queued) pending.push_back(*found);
  return true;
}

// The index counts from 1 here but from 0 in masterServerName. The pointer refers to the master's
// own string and is valid only as long as that master exists.
const char *Host::serverName(const std::string &className, int index) const {
  if (className != "MasterHandler" || index < 1 || index > masterCount()) return nullptr;
  return state_->masters[static_cast<std::size_t>(index - 1)]->serverName.c_str();
}

int Host::masterCount() const {
  return static_cast<int>(state_->masters.size());
}

std::string Host::masterServerName(int index) const {
  const char *name = serverName("MasterHandler", index + 1);
  return name ? name : "";
}

std::string Host::describeMaster(int index) const {
  if (index < 0 || index >= masterCount()) return {};
  // A copy of the pointer keeps the master alive even if the module's call removes it from the
  // list.
  const MasterPtr master = state_->masters[static_cast<std::size_t>(index)];
  if (master->funcs.describeInstance == nullptr) return {};
  ModuleCall call(*state_);
  const char *text = master->funcs.describeInstance(master->instance);
  return text ? text : "";
}

std::vector<std::string> Host::masterBlock(int index) {
  if (index < 0 || index >= masterCount()) return {};
  return state_->saveBlock(state_->masters[static_cast<std::size_t>(index)]);
}

bool Host::openMasterOptions(int index) {
  if (index < 0 || index >= masterCount()) return false;
  const MasterPtr master = state_->masters[static_cast<std::size_t>(index)];
  const ServerEntry *server = state_->findServer("MasterInterface", master->serverName);
  if (server == nullptr) {
    logLine("No MasterInterface server named " + master->serverName);
    return false;
  }
  // Clears what an earlier opening left, so that an old options pointer cannot pass the check
  // below.
  master->interfaceLocal = {};
  const int32_t result = state_->activate(*server, MASTER_HANDLER_VERSION, &master->interfaceLocal);
  if (result != ACTIVATION_OK || master->interfaceLocal.options == nullptr) {
    logLine("The MasterInterface of " + master->serverName + " offers no options");
    return false;
  }
  ModuleCall call(*state_);
  // An error from the options call is shown, but the result is still true because the options were
  // offered.
  if (const char *error = master->interfaceLocal.options(master->instance)) showError(error);
  return true;
}

}  // namespace tallyhost
