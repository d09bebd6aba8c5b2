// Where the program finds the module when no --module is given.
#pragma once

#include <string>

namespace layouthost {

// module/TallyMarker.p of the build the running program belongs to: beside
// its own folder (the program is app/layout-host of that build).
std::string defaultModulePath();

}  // namespace layouthost
