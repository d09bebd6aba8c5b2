// The program's jobs; each returns the exit status: 0 passed, 1 a line or
// the set-up failed, 2 the script or command line could not be read.
#pragma once

#include "command_line.h"

namespace layouthost {

int runDemo(const CommandLine &line);
int runScriptFile(const CommandLine &line);
int checkScriptFile(const CommandLine &line);
int listServers(const CommandLine &line);

}  // namespace layouthost
