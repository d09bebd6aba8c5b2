// The command texts that load, save or clear the whole scene, which the
// window watches: they replace the scene or make it the saved one.
#pragma once

#include <string>

namespace layouthost {

enum class CommandWord { other, loadScene, saveScene, saveSceneAs, clearScene };

// The first word of a command text, as the host reads it (in any case).
CommandWord commandWord(const std::string &text);

}  // namespace layouthost
