#include "module_path.h"

#include <filesystem>

namespace tallyhost {

std::string defaultModulePath() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "module/TallyMarker.p";
  return (program.parent_path().parent_path() / "module" / "TallyMarker.p").string();
}

}  // namespace tallyhost
