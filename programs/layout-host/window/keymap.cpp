/*
 * Turns keymap text into bindings and looks them up. readKeymap() splits the text into lines, has
 * readKeyName() strip the modifiers and resolve the key, and collects a message for each line it
 * cannot use. Bindings are kept in file order, repeats included; find() searches from the back,
 * and that is what makes the later line win.
 */
#include "window/keymap.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "trimmed.h"

namespace layouthost {

using tallyhost::trimmed;

namespace {

struct KeyAlias {
  // Compared with the lowered name, so it must be written in lower case here.
  std::string_view name;
  std::string_view sdlName;
};

// Names for keys whose SDL names are punctuation or differ from common use.
constexpr std::array keyAliases{
    KeyAlias{"period", "."},       KeyAlias{"comma", ","},        KeyAlias{"minus", "-"},
    KeyAlias{"equals", "="},       KeyAlias{"slash", "/"},        KeyAlias{"semicolon", ";"},
    KeyAlias{"bracketleft", "["},  KeyAlias{"bracketright", "]"}, KeyAlias{"apostrophe", "'"},
    KeyAlias{"backslash", "\\"},   KeyAlias{"grave", "`"},        KeyAlias{"esc", "Escape"},
    KeyAlias{"del", "Delete"},     KeyAlias{"enter", "Return"},   KeyAlias{"pgup", "PageUp"},
    KeyAlias{"pgdown", "PageDown"}};

std::string lowered(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold in
  // non-ASCII text.
  for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Takes one "shift+", "ctrl+" or "alt+" off the front of the name.
bool takeModifier(std::string_view &name, KeyBinding &binding) {
  const std::string lower = lowered(name);
  const auto take = [&](std::string_view prefix, bool &flag) {
    // Something must remain after the prefix, so a bare "shift+" is left whole and goes on to be
    // looked up as a key name.
    if (name.size() <= prefix.size() || !lower.starts_with(prefix)) return false;
    flag = true;
    name.remove_prefix(prefix.size());
    return true;
  };
  // At most one prefix goes per call, since `lower` no longer lines up with the name once it has
  // been shortened.
  return take("shift+", binding.shift) || take("ctrl+", binding.ctrl) ||
         take("control+", binding.ctrl) || take("alt+", binding.alt);
}

SDL_Keycode keyFromName(std::string_view name) {
  const std::string lower = lowered(name);
  for (const auto &alias : keyAliases)
    if (alias.name == lower) return SDL_GetKeyFromName(std::string(alias.sdlName).c_str());
  return SDL_GetKeyFromName(std::string(name).c_str());
}

}  // namespace

// Modifiers are set but not cleared, so the binding should come in fresh; after a failure it may
// already carry some. "Ctrl+Shift+period" sets both flags, in whichever order they are written,
// and then finds "." through the alias.
bool readKeyName(std::string_view name, KeyBinding &binding) {
  name = trimmed(name);
  while (takeModifier(name, binding)) {
  }
  if (name.empty()) return false;
  binding.key = keyFromName(name);
  return binding.key != SDLK_UNKNOWN;
}

const KeyBinding *Keymap::find(SDL_Keycode key, bool shift, bool ctrl, bool alt) const {
  const auto match = [&](const KeyBinding &binding) {
    return binding.key == key && binding.shift == shift && binding.ctrl == ctrl &&
           binding.alt == alt;
  };
  // The pointer returned is into `bindings` and holds until that vector changes.
  auto found = std::find_if(bindings.rbegin(), bindings.rend(), match);
  return found == bindings.rend() ? nullptr : &*found;
}

Keymap readKeymap(std::string_view text) {
  Keymap keymap;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    // A last line without a newline leaves an empty view, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and comment lines are passed over, so the numbers match the file's.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const auto problem = [&](const std::string &what) {
      keymap.problems.push_back("line " + std::to_string(number) + ": " + what + ": " +
                                std::string(line) + " (skipped)");
    };
    // The key's own name may be "=", so the separator is the first '=' after it.
    const size_t equals = line.find('=', 1);
    if (equals == std::string_view::npos) {
      problem("expected KEY = COMMAND");
      continue;
    }
    KeyBinding binding;
    // Later equals signs stay in the command: "m = a=b" binds "a=b".
    binding.command = std::string(trimmed(line.substr(equals + 1)));
    if (!readKeyName(line.substr(0, equals), binding)) {
      problem("unknown key \"" + std::string(trimmed(line.substr(0, equals))) + "\"");
      continue;
    }
    if (binding.command.empty()) {
      problem("no command for the key");
      continue;
    }
    binding.line = number;
    if (const KeyBinding *earlier =
            keymap.find(binding.key, binding.shift, binding.ctrl, binding.alt))
      keymap.problems.push_back("line " + std::to_string(number) + ": the key \"" +
                                std::string(trimmed(line.substr(0, equals))) +
                                "\" is bound twice, on line " + std::to_string(earlier->line) +
                                " and on line " + std::to_string(number) + "; line " +
                                std::to_string(number) + " is used");
    keymap.bindings.push_back(std::move(binding));
  }
  return keymap;
}

}  // namespace layouthost
