// Keys bound to Layout command texts, read from a keymap file: one
// `KEY = COMMAND TEXT` a line, `#` starts a comment line.  KEY is an SDL key
// name ("m", "1", "F3", "Home"), or one of the aliases below ("period",
// "comma", ...), after any of the modifiers "shift+", "ctrl+" and "alt+".
#pragma once

#include <SDL_keycode.h>

#include <string>
#include <string_view>
#include <vector>

namespace layouthost {

struct KeyBinding {
  SDL_Keycode key = SDLK_UNKNOWN;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  std::string command;
  int line = 0;  // of the keymap file, from 1
};

struct Keymap {
  std::vector<KeyBinding> bindings;
  // "line 3: ..." for each line skipped and each key bound again
  std::vector<std::string> problems;

  // The command bound to the key with exactly these modifiers; null if none.
  const KeyBinding *find(SDL_Keycode key, bool shift, bool ctrl, bool alt) const;
};

// Reads a keymap; a bad line is reported with its number and skipped.  A key
// bound twice keeps its last binding, and is reported naming both lines.
Keymap readKeymap(std::string_view text);

// A key name ("shift+period") as the key and modifiers it stands for.
bool readKeyName(std::string_view name, KeyBinding &binding);

}  // namespace layouthost
