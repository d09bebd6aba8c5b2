/*
 * Finds the module file to load when none is named, by looking in places relative to the running
 * program, and words the error for a load that failed. A place that holds a file wins in list
 * order.
 */
#include "module_path.h"

#include <filesystem>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "utf8_path.h"

namespace tallyhost {

namespace {

namespace fs = std::filesystem;

// The running program's file; empty when the system does not say.
fs::path programFile() {
#ifdef _WIN32
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    // A path that does not fit fills the buffer and returns its full size, so a smaller length
    // proves the name whole. Otherwise the buffer doubles, from 260 to 520 and so on.
    if (length < name.size()) return fs::path(name.substr(0, length));
    name.resize(name.size() * 2);
  }
#else
  std::error_code error;
  // On failure this gives an empty path, which defaultModulePath tests for.
  return fs::read_symlink("/proc/self/exe", error);
#endif
}

}  // namespace

std::string defaultModulePath() {
  const fs::path program = programFile();
  if (program.empty()) return "module/TallyMarker.p";
  const fs::path folder = program.parent_path();
  // For a program in /work/bin this is /work/module/TallyMarker.p.
  const fs::path ofTheBuild = folder.parent_path() / "module" / "TallyMarker.p";
#ifdef _WIN32
  const std::vector<fs::path> places = {folder / "TallyMarker.p", ofTheBuild};
#else
  const fs::path installed = folder / TALLYHOST_INSTALLED_MODULE_FOLDER / "TallyMarker.p";
  const std::vector<fs::path> places = {ofTheBuild, installed.lexically_normal()};
#endif
  for (const fs::path &place : places) {
    std::error_code error;
    if (fs::is_regular_file(place, error)) return utf8FromPath(place);
  }
  // With no file in any place, the first one is still returned, so that the load error has a path
  // to name.
  return utf8FromPath(places.front());
}

// The hint about --module is added when no regular file is at the path; a file that exists keeps
// its own error unchanged.
std::string moduleLoadError(const std::string &path, const std::string &error) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) return error;
  return error + "; no module file is there: name the module with --module PATH";
}

}  // namespace tallyhost
