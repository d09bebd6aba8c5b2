// The @expect lines: each kind checks one thing of the scene, the host's
// log, the first master or a panel, and on a mismatch tells what it
// expected and what it found.
#pragma once

#include <string_view>
#include <vector>

#include "driver_verbs.h"

namespace layouthost {

struct ExpectKind {
  std::string_view name;
  std::string_view form;  // of the arguments after the kind, see argument_forms.h
  std::string_view usage;
  std::string_view summary;
  Outcome (*check)(ScriptRunner &runner, const Arguments &arguments);
};

const std::vector<ExpectKind> &expectKinds();

// The driver verb's two halves: checking the arguments, and running the check.
bool checkExpect(const Arguments &arguments, int &form, std::string &reason);
Outcome runExpect(ScriptRunner &runner, const ScriptLine &line);

}  // namespace layouthost
