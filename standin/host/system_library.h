// A dynamic library opened through the system's own loader: dlopen on Linux
// and macOS, LoadLibrary on Windows.  Each system's implementation is a file
// of its own (system_library_posix.cpp, system_library_windows.cpp).
#pragma once

#include <memory>
#include <string>

namespace tallyhost {

class SystemLibrary {
 public:
  // Opens the library file at path; on failure returns null and the
  // system's reason.
  static std::unique_ptr<SystemLibrary> open(const std::string &path, std::string &reason);
  ~SystemLibrary();  // closes the library
  SystemLibrary(const SystemLibrary &) = delete;
  SystemLibrary &operator=(const SystemLibrary &) = delete;

  // The address of an exported symbol, or null.
  const void *find(const char *symbol) const;

 private:
  explicit SystemLibrary(void *handle) : handle_(handle) {}
  void *handle_;
};

}  // namespace tallyhost
