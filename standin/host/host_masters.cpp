/*
 * Creates, calls and removes the scene's master instances through the function tables their
 * modules fill in. applyMaster activates a server and creates its instance, and the master joins
 * the list only when both succeed; events, saves and descriptions then work from that list.
 * Modules may change the list while they are called, so walks use a copy or a list swapped out
 * beforehand. Two numberings exist: serverName counts the slots of masterSlots from 1, kept file
 * entries included, while the functions taking an index count running masters from 0.
 */
#include <algorithm>
#include <new>

#include "echo_text.h"
#include "host_state.h"

namespace tallyhost {

MasterPtr Host::State::applyMaster(const std::string &serverName, std::string &reason) {
  const ServerEntry *server = findServer("MasterHandler", serverName);
  if (server == nullptr) {
    reason = "no MasterHandler server named " + echoed(serverName);
    return nullptr;
  }
  auto master = std::make_shared<MasterInstance>();
  master->serverName = serverName;
  // The module receives raw pointers into this MasterInstance: its function table, its items and
  // the instance itself as hostData. The object must therefore stay at one address, which shared
  // ownership on the heap gives even when the list grows.
  master->funcs.hostData = master.get();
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
    master->instance = master->funcs.createInstance(master->funcs.hostData, &owner, &error);
  }
  if (master->instance == nullptr) {
    // The module may leave the error null, in which case the reason ends without a detail.
    reason = serverName + " created no instance" + (error ? std::string(": ") + error : "");
    return nullptr;
  }
  // Until this point requestInstanceUpdate cannot find the master, so an update asked for inside
  // createInstance is turned down.
  masters.push_back(master);
  return master;
}

void Host::State::removeMaster(std::size_t position) {
  // This copy keeps the master in existence after it leaves the list, until destroyInstance has
  // returned. Clearing alive first makes sendEvent skip it in any walk that still holds it in a
  // snapshot. The position must lie within the list.
  const MasterPtr master = masters[position];
  masters.erase(masters.begin() + static_cast<std::ptrdiff_t>(position));
  master->alive = false;
  ModuleCall call(*this);
  if (master->funcs.destroyInstance) master->funcs.destroyInstance(master->instance);
}

void Host::State::destroyAllMasters() {
  // The list is emptied and every master marked as gone before the first destroyInstance, so a
  // module that causes events while being taken down reaches none of the masters still waiting
  // their turn.
  std::vector<MasterPtr> leaving;
  leaving.swap(masters);
  for (const MasterPtr &master : leaving) master->alive = false;
  ModuleCall call(*this);
  for (const MasterPtr &master : leaving)
    if (master->funcs.destroyInstance) master->funcs.destroyInstance(master->instance);
}

void Host::State::sendEvent(const MasterPtr &master, int32_t eventCode, void *eventData) {
  if (!master->alive || master->local.masterEvent == nullptr) return;
  const MasterAccess access{eventCode, eventData, &owner, moduleEvaluate};
  ModuleCall call(*this);
  master->local.masterEvent(master->instance, &access);
}

void Host::State::eventToAll(int32_t eventCode, void *eventData) {
  // The list may change while its masters are called: walk a copy.
  const std::vector<MasterPtr> snapshot = masters;
  ModuleCall call(*this);
  for (const MasterPtr &master : snapshot) sendEvent(master, eventCode, eventData);
}

// File entries come first, in file order, then masters that belong to no entry. An entry not
// applied gets a slot without a master; an applied entry whose master is gone gets none. With
// entry 0 kept, entry 1 running, entry 2 removed and one master added later, there are three
// slots.
std::vector<Host::State::MasterSlot> Host::State::masterSlots() const {
  std::vector<MasterSlot> slots;
  for (std::size_t entry = 0; entry < appliedEntries.size(); ++entry) {
    if (!appliedEntries[entry]) {
      slots.push_back({nullptr, entry});
      continue;
    }
    const auto running = std::find_if(masters.begin(), masters.end(), [&](const MasterPtr &m) {
      return m->entry == static_cast<int>(entry);
    });
    if (running != masters.end()) slots.push_back({*running, entry});
  }
  // The 0 is only a filler: a slot's entry counts only when its master is null.
  for (const MasterPtr &master : masters)
    if (master->entry < 0) slots.push_back({master, 0});
  return slots;
}

const char *Host::serverName(const std::string &className, int index) const {
  const auto slots = state_->masterSlots();
  if (className != "MasterHandler" || index < 1 || static_cast<std::size_t>(index) > slots.size())
    return nullptr;
  const State::MasterSlot &slot = slots[static_cast<std::size_t>(index - 1)];
  // The text belongs to the master or to the document, not to the local slots, so it lasts only as
  // long as that owner keeps the name unchanged.
  if (slot.master) return slot.master->serverName.c_str();
  return state_->document.masters()[slot.entry].serverName.c_str();
}

int Host::masterCount() const {
  return static_cast<int>(state_->masters.size());
}

std::string Host::masterServerName(int index) const {
  if (index < 0 || index >= masterCount()) return "";
  return state_->masters[static_cast<std::size_t>(index)]->serverName;
}

std::string Host::describeMaster(int index) const {
  if (index < 0 || index >= masterCount()) return {};
  const MasterPtr master = state_->masters[static_cast<std::size_t>(index)];
  if (master->funcs.describeInstance == nullptr) return {};
  ModuleCall call(*state_);
  const char *text = master->funcs.describeInstance(master->instance);
  return text ? text : "";
}

// Taken from a whole pass: a module may share one save among all its
// instances, so saving one alone would leave that pass half done.
std::vector<std::string> Host::masterBlock(int index) {
  return SavedBlock{masterBlockText(index)}.lines();
}

// The whole pass runs before the index is looked at, so an index out of range still makes every
// master save and then gives an empty text.
std::string Host::masterBlockText(int index) {
  auto texts = masterBlockTexts();
  if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) return {};
  return std::move(texts[static_cast<std::size_t>(index)]);
}

std::vector<std::vector<std::string>> Host::masterBlocks() {
  std::vector<std::vector<std::string>> blocks;
  for (auto &[master, block] : state_->saveAllBlocks()) blocks.push_back(block.lines());
  return blocks;
}

std::vector<std::string> Host::masterBlockTexts() {
  std::vector<std::string> texts;
  for (auto &[master, block] : state_->saveAllBlocks()) texts.push_back(std::move(block.text));
  return texts;
}

void Host::masterBlockLines(int index, const std::function<void(std::string_view)> &line) {
  // The list may change while the masters save: walk a copy.
  const std::vector<MasterPtr> snapshot = state_->masters;
  for (std::size_t position = 0; position < snapshot.size(); ++position) {
    // The other masters save as well, in order, with their text dropped, so that the pass is
    // complete. An index that matches no position, such as -1, hands out nothing.
    if (position != static_cast<std::size_t>(index)) {
      if (state_->saveBlock(snapshot[position]).failed) throw std::bad_alloc();
      continue;
    }
    std::string refusal;
    const bool whole = state_->savePass(snapshot[position], line, refusal);
    if (!refusal.empty()) showError(refusal);
    // Lines already handed out are not taken back, so on this exception the receiver holds an
    // incomplete block.
    if (!whole) throw std::bad_alloc();
  }
}

bool Host::openMasterOptions(int index) {
  if (index < 0 || index >= masterCount()) return false;
  const MasterPtr master = state_->masters[static_cast<std::size_t>(index)];
  // The interface is found by name: it has the same server name as the handler, under another
  // class.
  const ServerEntry *server = state_->findServer("MasterInterface", master->serverName);
  if (server == nullptr) {
    logLine("No MasterInterface server named " + master->serverName);
    return false;
  }
  // Cleared so that an options entry left by an earlier opening is not mistaken for one set by
  // this activation.
  master->interfaceLocal = {};
  const int32_t result = state_->activate(*server, MASTER_HANDLER_VERSION, &master->interfaceLocal);
  if (result != ACTIVATION_OK || master->interfaceLocal.options == nullptr) {
    logLine("The MasterInterface of " + master->serverName + " offers no options");
    return false;
  }
  ModuleCall call(*state_);
  // An error text from the options is shown, yet the result stays true: false means that no
  // options could be opened.
  if (const char *error = master->interfaceLocal.options(master->instance)) showError(error);
  return true;
}

}  // namespace tallyhost
