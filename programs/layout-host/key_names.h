// Key chords as scripts name them: "m", "*", "Return", "shift+F3",
// "ctrl+Up".  Names are matched ignoring case; a single character is that
// character's code as written.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace layouthost {

struct KeyChord {
  std::vector<int> modifiers;  // pressed in this order before the key
  int key = 0;
};

std::optional<KeyChord> readKeyChord(std::string_view text);

}  // namespace layouthost
