// The command texts that load, save or clear the whole scene, which the
// window watches: they replace the scene or make it the saved one.
#pragma once

#include <string>

namespace layouthost {

enum class CommandWord { other, loadScene, saveScene, saveSceneAs, clearScene };

// The first word of a command text, as the host reads it (in any case).
CommandWord commandWord(const std::string &text);

// The file a SaveSceneAs text would replace: its path when such a file
// exists and is not the scene's own file, which a save writes anyway;
// empty otherwise.
std::string fileReplacedBy(const std::string &text, const std::string &scenePath);

}  // namespace layouthost
