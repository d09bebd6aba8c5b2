#include "window/window_command.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "stand_in_layout.h"
#include "window/default_keymap.h"
#include "window/keymap.h"
#include "window/window_front_end.h"
#include "window/window_options.h"
#include "host.h"
#include "module_path.h"
#include "whole_file.h"
#include "panel_services.h"
#include "toolkit.h"

namespace layouthost {

namespace {

constexpr int windowWidth = 1280;
constexpr int windowHeight = 800;

bool isSet(const char *variable) {
  const char *value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

bool hasDisplay() {
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

// Only the displays the environment names: when none of them answers, SDL
// would otherwise fall back to drawing off screen, a window nobody sees.
// SDL_VIDEODRIVER, when set, still decides.
void chooseVideoDrivers() {
  std::string drivers = isSet("DISPLAY") ? "x11" : "";
  if (isSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// A keymap file that is not there, not a regular file or cannot be read is
// refused in one line.
std::optional<Keymap> loadKeymap(const std::string &path) {
  if (path.empty()) return readKeymap(defaultKeymapText());
  std::string text;
  std::string error;
  if (!tallyhost::readWholeFile(path, "keymap", text, error)) {
    std::cerr << "layout-host window: " << error << '\n';
    return std::nullopt;
  }
  Keymap keymap = readKeymap(text);
  for (const auto &problem : keymap.problems)
    std::cerr << "layout-host window: " << path << " " << problem << '\n';
  return keymap;
}

// The toolkit, the host with the toolkit's services and the module, the
// scene, and the window on them.
int openWindow(const WindowOptions &options, Keymap keymap) {
  const ScreenLayout layout = screenLayout(windowWidth, windowHeight);
  StandInLayout standIn(layout.desktop.width, layout.desktop.height);
  tallyhost::Host &host = standIn.host;
  host.onLog = [](const std::string &line) { std::cout << "    | " << line << std::endl; };
  for (const auto &problem : keymap.problems)
    host.logLine("Error: the keymap " + options.keysPath + " " + problem);
  std::string error;
  if (!host.loadModule(options.modulePath, error)) {
    std::cerr << "layout-host window: the module was not loaded: "
              << tallyhost::moduleLoadError(options.modulePath, error) << '\n';
    return 1;
  }
  if (!options.scenePath.empty() && !host.loadScene(options.scenePath, error)) {
    std::cerr << "layout-host window: the scene was not loaded: " << error << '\n';
    return 1;
  }
  WindowFrontEnd window(host, standIn.toolkit, std::move(keymap), layout, options.dumpPath);
  if (!window.open(error)) {
    std::cerr << "layout-host window: cannot open the window: " << error << '\n';
    return 1;
  }
  window.sceneSaved();
  window.run();
  return 0;
}

}  // namespace

int runWindow(const std::vector<std::string> &arguments, const std::string &defaultModulePath) {
  std::string error;
  auto options = readWindowOptions(arguments, error);
  if (!options) {
    std::cerr << "layout-host window: " << error << "\n\n" << windowUsage;
    return 2;
  }
  if (options->help) {
    std::cout << windowUsage;
    return 0;
  }
  if (options->modulePath.empty()) options->modulePath = defaultModulePath;
  auto keymap = loadKeymap(options->keysPath);
  if (!keymap) return 2;
  if (!hasDisplay()) {
    std::cerr << "layout-host window: no display to open the window on (DISPLAY is not set)\n";
    return 1;
  }
  chooseVideoDrivers();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "layout-host window: cannot open the display: " << SDL_GetError() << '\n';
    return 1;
  }
  const int status = openWindow(*options, std::move(*keymap));
  SDL_Quit();
  return status;
}

}  // namespace layouthost
