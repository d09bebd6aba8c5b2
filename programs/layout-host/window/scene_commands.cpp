/*
 * Sorts command texts by their first word and finds the file a save under a new name would
 * overwrite. The word test comes first, so only a SaveSceneAs text reaches the full parser.
 */
#include "window/scene_commands.h"

#include <strings.h>

#include <array>
#include <filesystem>
#include <utility>

#include "command_parser.h"

namespace layouthost {

CommandWord commandWord(const std::string &text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return CommandWord::other;
  const size_t end = text.find_first_of(" \t", start);
  const std::string word = text.substr(start, end == std::string::npos ? end : end - start);
  constexpr std::array<std::pair<const char *, CommandWord>, 4> words{{
      {"LoadScene", CommandWord::loadScene},
      {"SaveScene", CommandWord::saveScene},
      {"SaveSceneAs", CommandWord::saveSceneAs},
      {"ClearScene", CommandWord::clearScene},
  }};
  // Whole words are compared, so SaveSceneAs is not taken for SaveScene.
  for (const auto &[name, kind] : words)
    if (strcasecmp(word.c_str(), name) == 0) return kind;
  return CommandWord::other;
}

std::string fileReplacedBy(const std::string &text, const std::string &scenePath) {
  if (commandWord(text) != CommandWord::saveSceneAs) return {};
  std::string reason;
  const auto command = tallyhost::parseCommand(text, reason);
  if (!command) return {};
  const std::filesystem::path path = command->argument;
  std::error_code failure;
  // With an error code nothing is thrown; a path that can't be examined counts as no file.
  if (!std::filesystem::exists(path, failure)) return {};
  // Compares the files themselves, so another spelling of the scene's own path still matches; if
  // the comparison fails, the path is reported as replaced.
  if (!scenePath.empty() && std::filesystem::equivalent(path, scenePath, failure)) return {};
  return command->argument;
}

}  // namespace layouthost
