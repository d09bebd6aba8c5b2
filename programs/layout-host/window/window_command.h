// `layout-host window [--scene FILE] [--keys FILE] [--module PATH]`: the
// module in a desktop window.
#pragma once

#include <string>
#include <vector>

namespace layouthost {

// The arguments begin with "window".  Returns the program's exit status.
int runWindow(const std::vector<std::string> &arguments, const std::string &defaultModulePath);

}  // namespace layouthost
