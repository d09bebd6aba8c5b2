// Where a program finds the module when no --module is given.
#pragma once

#include <string>

namespace tallyhost {

// The first of these that exists, else the first: on Windows TallyMarker.p
// beside the program (the install folder), then module/TallyMarker.p of the
// build beside the program's folder bin/; elsewhere that of the build, then
// the installed one (lib/TallyMarker.p beside bin/ of the install prefix).
std::string defaultModulePath();

// The error of loading the module at path, as a program reports it: when no
// module file is there, with how to name one (--module PATH).
std::string moduleLoadError(const std::string &path, const std::string &error);

}  // namespace tallyhost
