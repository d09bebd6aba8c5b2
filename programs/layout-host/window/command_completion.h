// Tab completion of the command prompt's first word from the names of the
// host's commands and the module's LayoutGeneric servers.
#pragma once

#include <string>
#include <vector>

#include "host.h"

namespace layouthost {

struct Completion {
  std::string text;                     // the line, completed as far as the names agree
  std::vector<std::string> candidates;  // the names that still match, when more than one
};

// Matches ignore case.  A line whose first word is complete (a blank follows
// it) is left as it is.
Completion completeCommand(const std::string &line, const std::vector<std::string> &names);

// As many of the candidates as fit the width, two blanks apart, and when
// not all do, how many more there are: "RX-D_Jump…  RX-D_Mark…  (+13 more)".
std::string candidatesHint(const std::vector<std::string> &candidates, int width);

// The host's own command words and the LayoutGeneric servers of its module.
std::vector<std::string> commandNames(const tallyhost::Host &host);

}  // namespace layouthost
