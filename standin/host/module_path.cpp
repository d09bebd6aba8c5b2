#include "module_path.h"

#include <filesystem>

namespace tallyhost {

std::string defaultModulePath() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "module/TallyMarker.p";
  return (program.parent_path().parent_path() / "module" / "TallyMarker.p").string();
}

std::string moduleLoadError(const std::string &path, const std::string &error) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) return error;
  return error + "; no module file is there: name the module with --module PATH";
}

}  // namespace tallyhost
