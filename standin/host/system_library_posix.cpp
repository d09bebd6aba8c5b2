/*
 * Opens, searches and closes a dynamic library through dlopen and its kin, one handle to an
 * object.
 */
#include <dlfcn.h>

#include "system_library.h"

namespace tallyhost {

std::unique_ptr<SystemLibrary> SystemLibrary::open(const std::string &path, std::string &reason) {
  // RTLD_NOW resolves the library's functions here, so a missing one fails with a reason instead
  // of at its first call.
  void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char *text = dlerror();
    reason = text ? text : "unknown reason";
    return nullptr;
  }
  return std::unique_ptr<SystemLibrary>(new SystemLibrary(handle));
}

SystemLibrary::~SystemLibrary() {
  dlclose(handle_);
}

const void *SystemLibrary::find(const char *symbol) const {
  return dlsym(handle_, symbol);
}

}  // namespace tallyhost
