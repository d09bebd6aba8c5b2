// Layout command texts as the host's evaluator understands them: a keyword
// and its arguments, with the numbers read and checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scene_settings.h"

namespace tallyhost {

struct Command {
  enum class Kind {
    GoToFrame,     // number: a whole or fractional frame
    SetValue,      // setting and number
    ApplyServer,   // className and argument (the server name)
    RemoveServer,  // className and index (from 1)
    LoadScene,     // argument: the path
    SaveScene,
    SaveSceneAs,  // argument: the path
    ClearScene,
    Server,  // argument: a server name; extra: any text after it
  };
  Kind kind = Kind::Server;
  SceneSetting setting = SceneSetting::FirstFrame;
  double number = 0;
  int32_t index = 0;
  std::string className;
  std::string argument;
  std::string extra;
};

// The command of the text, or none with the reason it cannot be evaluated.
std::optional<Command> parseCommand(std::string_view text, std::string &reason);

}  // namespace tallyhost
