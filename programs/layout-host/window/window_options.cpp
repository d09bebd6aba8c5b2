/*
 * Turns the window command's arguments into a WindowOptions, or into an error text and no options.
 * A table ties each option that takes a value to the field it fills, so one loop serves them all.
 */
#include "window/window_options.h"

#include <array>
#include <utility>

namespace layouthost {

const char *const windowUsage =
    "usage: layout-host window [--scene FILE] [--keys FILE] [--module PATH]\n"
    "  Opens the module in a window that stands in for Layout's screen.\n"
    "  --scene FILE   open this scene first\n"
    "  --keys FILE    use this keymap (KEY = COMMAND TEXT a line) instead of the bundled one\n"
    "  --module PATH  the module to load (default: the one built beside the program)\n";

std::optional<WindowOptions> readWindowOptions(const std::vector<std::string> &arguments,
                                               std::string &error) {
  WindowOptions options;
  const std::array<std::pair<const char *, std::string *>, 4> valued{{
      {"--scene", &options.scenePath},
      {"--keys", &options.keysPath},
      {"--module", &options.modulePath},
      {"--dump-screen", &options.dumpPath},
  }};
  // Starts at 1, as arguments[0] is not an option.
  for (size_t at = 1; at < arguments.size(); ++at) {
    const std::string &argument = arguments[at];
    if (argument == "--help" || argument == "-h") {
      // Reading goes on after --help, so a bad option behind it still fails.
      options.help = true;
      continue;
    }
    bool known = false;
    for (const auto &[name, value] : valued) {
      if (argument != name) continue;
      // Whatever follows is the value, even if it looks like an option: "--scene --keys" sets the
      // scene path to "--keys". An option given twice keeps its last value.
      if (at + 1 >= arguments.size()) {
        error = argument + " needs a value";
        return std::nullopt;
      }
      *value = arguments[++at];
      known = true;
    }
    if (!known) {
      error = "unknown option for window: " + argument;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace layouthost
