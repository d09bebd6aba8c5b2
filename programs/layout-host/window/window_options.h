// The options of `layout-host window`.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace layouthost {

struct WindowOptions {
  std::string scenePath;
  std::string keysPath;    // empty: the bundled keymap
  std::string modulePath;  // empty: the module built beside the program
  std::string dumpPath;    // where SIGUSR1 writes the window's frame (for tests)
  bool help = false;
};

// The options after "window", or none with the reason.
std::optional<WindowOptions> readWindowOptions(const std::vector<std::string> &arguments,
                                               std::string &error);

extern const char *const windowUsage;

}  // namespace layouthost
