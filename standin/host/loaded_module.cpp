/*
 * Opens a module library and lets the host use it once its header, start-up and server table have
 * been checked, in that order. After start-up succeeds, the destructor owes the module its
 * onShutdown, also when the table then proves bad. The server entries are copied, but their
 * strings and tags still belong to the library, so they are valid no longer than the LoadedModule.
 */
#include "loaded_module.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>

#include "utf8_path.h"

namespace tallyhost {

namespace {

// Bounds for walking module data that should end but might not.
constexpr int maxServers = 4096;
constexpr int maxTags = 64;

// All four fields must be empty. An entry with just some of them missing is not an end, and
// readTable reports it as an error.
bool isEndEntry(const ServerEntry &entry) {
  return entry.entryClass == nullptr && entry.entryName == nullptr && entry.activation == nullptr &&
         entry.entryTags == nullptr;
}

// No list at all is fine. Otherwise the empty tag must stand at one of the indexes 0 to 63;
// serverTag walks the list without a bound and depends on this check.
bool tagListEnds(const ServerTag *tags) {
  if (tags == nullptr) return true;
  for (int i = 0; i < maxTags; ++i)
    if (tags[i].tagText == nullptr && tags[i].tagCode == 0) return true;
  return false;
}

// Pads to eight digits, so 0x1A2B shows as 0x00001A2B; with its prefix and closing null the text
// takes 11 of the 16 characters.
std::string hexWord(uint32_t word) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", word);
  return text;
}

// Returns the first fault found, or empty text for a good header. The sync word comes first, since
// without it the other fields may not be what they seem.
std::string checkHeader(const ModuleHeader &header) {
  if (header.syncWord != MODULE_SYNC_WORD)
    return "wrong sync word " + hexWord(header.syncWord) + " (expected " +
           hexWord(MODULE_SYNC_WORD) + ")";
  if (header.moduleVersion != MODULE_VERSION)
    return "unsupported module version " + std::to_string(header.moduleVersion) + " (expected " +
           std::to_string(MODULE_VERSION) + ")";
  if (header.serverTable == nullptr) return "no server table";
  return {};
}

}  // namespace

std::unique_ptr<LoadedModule> LoadedModule::open(const std::string &path, std::string &error) {
  std::error_code ignored;
  const std::string absolute = utf8FromPath(std::filesystem::absolute(pathFromUtf8(path), ignored));
  std::string reason;
  auto library = SystemLibrary::open(absolute, reason);
  if (library == nullptr) {
    error = absolute + ": not a loadable library (" + reason + ")";
    return nullptr;
  }
  const auto *header = static_cast<const ModuleHeader *>(library->find("_mod_descrip"));
  reason = header ? checkHeader(*header) : "no _mod_descrip header";
  if (!reason.empty()) {
    error = absolute + ": " + reason;
    return nullptr;
  }
  // The constructor is private, which rules out make_unique. From here on, an early return closes
  // the library through the destructor.
  std::unique_ptr<LoadedModule> module(new LoadedModule(absolute, std::move(library), header));
  if (header->onStartup) {
    module->startupValue_ = header->onStartup();
    // A null value means that the module did not start; started_ is still false, so onShutdown is
    // not called.
    if (module->startupValue_ == nullptr) {
      error = absolute + ": onStartup returned null: the module did not start";
      return nullptr;
    }
  }
  // Set before the table is read, so that a module with a bad table is still shut down. A module
  // without onStartup counts as started too, and its onShutdown gets null.
  module->started_ = true;
  if (!module->readTable(reason)) {
    error = absolute + ": " + reason;
    return nullptr;
  }
  return module;
}

LoadedModule::LoadedModule(std::string path, std::unique_ptr<SystemLibrary> library,
                           const ModuleHeader *header)
    : path_(std::move(path)), library_(std::move(library)), header_(header) {}

// The body runs before the members are destroyed, so the library is still open while header_ and
// onShutdown are used.
LoadedModule::~LoadedModule() {
  if (started_ && header_->onShutdown) header_->onShutdown(startupValue_);
}

bool LoadedModule::readTable(std::string &reason) {
  std::set<std::pair<std::string, std::string>> seen;
  for (int slot = 0; slot < maxServers; ++slot) {
    const ServerEntry &entry = header_->serverTable[slot];
    if (isEndEntry(entry)) return true;
    const std::string where = "server table slot " + std::to_string(slot);
    // Class and name are tested before the label is built from them, as neither may be null there.
    if (entry.entryClass == nullptr || entry.entryClass[0] == '\0') {
      reason = where + " has no class";
      return false;
    }
    if (entry.entryName == nullptr || entry.entryName[0] == '\0') {
      reason = where + " has no name";
      return false;
    }
    const std::string label = std::string(entry.entryClass) + " " + entry.entryName;
    if (entry.activation == nullptr) {
      reason = where + " (" + label + ") has no activation";
      return false;
    }
    if (!tagListEnds(entry.entryTags)) {
      reason = where + " (" + label + ") has a tag list without an end";
      return false;
    }
    // findServer returns the first match, so a second entry of the same class and name could never
    // be reached.
    if (!seen.emplace(entry.entryClass, entry.entryName).second) {
      reason = where + " repeats " + label;
      return false;
    }
    servers_.push_back(entry);
  }
  // The end entry needs a slot of its own, so a table holds at most 4095 servers.
  reason = "server table has no end entry within " + std::to_string(maxServers) + " slots";
  return false;
}

const ServerEntry *LoadedModule::findServer(const std::string &entryClass,
                                            const std::string &name) const {
  for (const ServerEntry &entry : servers_)
    if (entryClass == entry.entryClass && name == entry.entryName) return &entry;
  return nullptr;
}

// A tag with the right code but no text is passed over, and the search goes on to the next one.
std::string serverTag(const ServerEntry &entry, uint32_t tagCode) {
  if (entry.entryTags == nullptr) return {};
  for (const ServerTag *tag = entry.entryTags; tag->tagText || tag->tagCode; ++tag)
    if (tag->tagCode == tagCode && tag->tagText) return tag->tagText;
  return {};
}

}  // namespace tallyhost
