// What a save of the scene would write: the scene-wide values a scene file
// holds (ranges, steps, frames per second, current frame) and every
// master's block.  The window keeps the one of the last load or save, to
// tell whether anything a save would write has changed.
#pragma once

#include <string>
#include <vector>

#include "host.h"

namespace layouthost {

struct SceneSnapshot {
  std::vector<std::string> settings;
  std::vector<std::string> masterNames;
  std::vector<std::string> blocks;  // one text per master, as it saves now

  static SceneSnapshot of(tallyhost::Host &host);
  bool operator==(const SceneSnapshot &) const = default;
};

}  // namespace layouthost
