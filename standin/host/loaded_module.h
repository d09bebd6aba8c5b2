// One module library opened by the host: its header, checked, and its
// server table, walked and validated once at load.  The library itself is
// opened through the system's loader (system_library.h), the same on every
// system the host runs on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "system_library.h"
#include "module_header.h"

namespace tallyhost {

class LoadedModule {
 public:
  // Opens the library at path (made absolute), checks its header, calls
  // onStartup and checks its table.  On failure (also a start-up that
  // returned null) returns null and an error that names the file and the
  // reason.
  static std::unique_ptr<LoadedModule> open(const std::string &path, std::string &error);
  ~LoadedModule();  // onShutdown, then the library is closed
  LoadedModule(const LoadedModule &) = delete;
  LoadedModule &operator=(const LoadedModule &) = delete;

  const std::string &path() const { return path_; }
  const ModuleHeader &header() const { return *header_; }
  // The table's entries up to (not including) its empty end entry.
  const std::vector<ServerEntry> &servers() const { return servers_; }
  // The server of exactly this class and name, or null.
  const ServerEntry *findServer(const std::string &entryClass, const std::string &name) const;

 private:
  LoadedModule(std::string path, std::unique_ptr<SystemLibrary> library,
               const ModuleHeader *header);
  bool readTable(std::string &reason);

  std::string path_;
  std::unique_ptr<SystemLibrary> library_;  // closed after onShutdown
  const ModuleHeader *header_;
  void *startupValue_ = nullptr;
  bool started_ = false;
  std::vector<ServerEntry> servers_;
};

// The text of a tag of the given code in an entry's tag list, or "".
std::string serverTag(const ServerEntry &entry, uint32_t tagCode);

}  // namespace tallyhost
