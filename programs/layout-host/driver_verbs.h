// The registry of driver lines: each verb's argument forms, its usage as
// the help and the README show it, and what it does when the script runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "argument_forms.h"

namespace layouthost {

class ScriptRunner;
struct ScriptLine;

// Why a line did not pass: a reason, and for a check what it expected and
// what it found.
struct Failure {
  std::string reason;
  std::string expected;
  std::string found;
};
using Outcome = std::optional<Failure>;

inline Outcome failure(std::string reason) {
  return Failure{std::move(reason), {}, {}};
}
inline Outcome mismatch(std::string expected, std::string found) {
  return Failure{{}, std::move(expected), std::move(found)};
}

struct DriverVerb {
  std::string_view name;
  std::vector<std::string_view> forms;  // see argument_forms.h
  std::string_view usage;
  std::string_view summary;
  Outcome (*run)(ScriptRunner &runner, const ScriptLine &line);
  // Checks the arguments instead of `forms` when set (for verbs with kinds).
  bool (*check)(const Arguments &arguments, int &form, std::string &reason) = nullptr;
};

const std::vector<DriverVerb> &driverVerbs();
const DriverVerb *findDriverVerb(std::string_view name);
// Sets form to the form the arguments fit; false with the reason otherwise.
bool checkArguments(const DriverVerb &verb, const Arguments &arguments, int &form,
                    std::string &reason);

}  // namespace layouthost
