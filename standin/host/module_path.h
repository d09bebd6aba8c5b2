// Where a program of the build finds the module when no --module is given.
#pragma once

#include <string>

namespace tallyhost {

// module/TallyMarker.p of the build the running program belongs to: beside
// its own folder (the program is bin/layout-host or bin/tallymarker
// of that build).
std::string defaultModulePath();

// The error of loading the module at path, as a program reports it: when no
// module file is there, with how to name one (--module PATH).
std::string moduleLoadError(const std::string &path, const std::string &error);

}  // namespace tallyhost
