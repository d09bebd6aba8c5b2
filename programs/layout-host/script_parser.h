// A script of layout-host: one line per Layout command text or driver line
// (a line that begins with '@'); '#' starts a comment line.  The whole
// script is parsed before any line runs, so a malformed line stops the run
// before it changes anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "argument_forms.h"

namespace layouthost {

struct DriverVerb;

struct ScriptLine {
  enum class Kind { Comment, Command, Driver };
  int number = 0;    // from 1
  std::string text;  // the line without its surrounding blanks
  Kind kind = Kind::Command;
  const DriverVerb *verb = nullptr;  // driver lines
  Arguments arguments;               // driver lines, after the verb
  int form = 0;                      // which of the verb's forms they fit
};

struct Script {
  std::string name;  // for messages: the file name
  std::vector<ScriptLine> lines;
};

struct ParseError {
  int line = 0;
  std::string text;
  std::string reason;
};

// The script of the text, or none with every malformed line in errors.
std::optional<Script> parseScript(std::string name, std::string_view text,
                                  std::vector<ParseError> &errors);

// One line; none with the reason when it is malformed.
std::optional<ScriptLine> parseLine(int number, std::string_view text, std::string &reason);

}  // namespace layouthost
