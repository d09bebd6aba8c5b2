// The bundled keymap (examples/keys.txt), built into the program.
#pragma once

#include <string_view>

namespace layouthost {

std::string_view defaultKeymapText();

}  // namespace layouthost
