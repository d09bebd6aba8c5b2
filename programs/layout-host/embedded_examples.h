// The demo's script and scene, built into the program so the demo runs
// from any folder.
#pragma once

#include <string_view>

namespace layouthost {

std::string_view embeddedDemoScript();
std::string_view embeddedDefaultScene();

}  // namespace layouthost
