/*
 * Turns the text of one command into a Command, or into a reason why it is none. parseCommand cuts
 * off the first word, picks a helper by it without regard to case and hands over the trimmed rest;
 * the helper fills the Command and returns true, or returns false with the reason left for the
 * caller. A word that no test knows is not refused but becomes a Server command.
 */
#include "command_parser.h"

#include <strings.h>

#include "echo_text.h"
#include "number_text.h"
#include "trimmed.h"

namespace tallyhost {

namespace {

constexpr std::string_view blanks = " \t\r\n";

// The first word and the trimmed rest.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
  // Both parts are views into the caller's text and must not outlive it. "RemoveServer Foo 2"
  // gives "RemoveServer" and "Foo 2"; a single word gives an empty rest.
  text = trimmed(text);
  const auto end = text.find_first_of(blanks);
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), trimmed(text.substr(end))};
}

bool sameWord(std::string_view word, std::string_view keyword) {
  // The sizes must agree first: strncasecmp compares only word.size() characters, so SaveScene
  // would otherwise match SaveSceneAs.
  return word.size() == keyword.size() &&
         strncasecmp(word.data(), keyword.data(), word.size()) == 0;
}

// A path may be quoted to keep blanks at its ends.
std::string_view unquoted(std::string_view text) {
  // At least two characters, so that a lone quote is not taken for both ends.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return text.substr(1, text.size() - 2);
  return text;
}

bool parseFrame(std::string_view keyword, std::string_view rest, Command &command,
                std::string &reason) {
  const auto frame = parseNumber(rest);
  if (!frame) {
    reason = rest.empty() ? std::string(keyword) + " needs a frame"
                          : "frame \"" + echoed(rest) + "\" is not a number";
    return false;
  }
  command.kind = Command::Kind::GoToFrame;
  command.number = *frame;
  return true;
}

bool parseRemoveServer(std::string_view rest, Command &command, std::string &reason) {
  const auto [className, indexText] = splitWord(rest);
  const auto index = parseWholeNumber(indexText);
  // Tested before the index's value, so a missing index gets the message that names both
  // arguments.
  if (className.empty() || indexText.empty()) {
    reason = "RemoveServer needs a class and an index";
    return false;
  }
  if (!index || *index < 1) {
    reason = "server index \"" + echoed(indexText) + "\" is not a whole number from 1";
    return false;
  }
  command.kind = Command::Kind::RemoveServer;
  command.className = className;
  command.index = *index;
  return true;
}

bool parseApplyServer(std::string_view rest, Command &command, std::string &reason) {
  // Only the first blank splits, so a server's name may hold blanks: "Foo Bar Baz" is class Foo
  // and name "Bar Baz".
  const auto [className, name] = splitWord(rest);
  if (className.empty() || name.empty()) {
    reason = "ApplyServer needs a class and a server name";
    return false;
  }
  command.kind = Command::Kind::ApplyServer;
  command.className = className;
  command.argument = name;
  return true;
}

bool parsePathCommand(std::string_view keyword, std::string_view rest, Command::Kind kind,
                      Command &command, std::string &reason) {
  // Tested with the quotes taken off, so a pair of quotes with nothing between them counts as no
  // path.
  if (unquoted(rest).empty()) {
    reason = std::string(keyword) + " needs a file path";
    return false;
  }
  command.kind = kind;
  command.argument = unquoted(rest);
  return true;
}

bool parseBare(std::string_view keyword, std::string_view rest, Command::Kind kind,
               Command &command, std::string &reason) {
  // The rest is already trimmed, so blanks after the keyword are no argument.
  if (!rest.empty()) {
    reason = std::string(keyword) + " takes no arguments";
    return false;
  }
  command.kind = kind;
  return true;
}

bool parseSetting(SceneSetting setting, std::string_view rest, Command &command,
                  std::string &reason) {
  // command is left alone until the value has been read.
  const auto value = readSettingValue(setting, rest, reason);
  if (!value) return false;
  command.kind = Command::Kind::SetValue;
  command.setting = setting;
  command.number = *value;
  return true;
}

}  // namespace

std::optional<Command> parseCommand(std::string_view text, std::string &reason) {
  const auto [keyword, rest] = splitWord(text);
  Command command;
  bool parsed = false;
  // A keyword found as CurrentFrame is not set like the other settings below: GoToFrame has its
  // own branch ahead of them, and a word that no later test matches goes on as a Server command.
  const auto setting = findSetting(keyword, true);
  if (keyword.empty())
    reason = "empty command";
  else if (sameWord(keyword, "GoToFrame"))
    parsed = parseFrame(keyword, rest, command, reason);
  else if (setting && *setting != SceneSetting::CurrentFrame)
    parsed = parseSetting(*setting, rest, command, reason);
  else if (sameWord(keyword, "ApplyServer"))
    parsed = parseApplyServer(rest, command, reason);
  else if (sameWord(keyword, "RemoveServer"))
    parsed = parseRemoveServer(rest, command, reason);
  else if (sameWord(keyword, "LoadScene"))
    parsed = parsePathCommand(keyword, rest, Command::Kind::LoadScene, command, reason);
  else if (sameWord(keyword, "SaveSceneAs"))
    parsed = parsePathCommand(keyword, rest, Command::Kind::SaveSceneAs, command, reason);
  else if (sameWord(keyword, "SaveScene"))
    parsed = parseBare(keyword, rest, Command::Kind::SaveScene, command, reason);
  else if (sameWord(keyword, "ClearScene"))
    parsed = parseBare(keyword, rest, Command::Kind::ClearScene, command, reason);
  else {
    // The word and its arguments are kept as written, for whoever carries out the command to
    // judge; a misspelt keyword arrives here as well.
    command.kind = Command::Kind::Server;
    command.argument = keyword;
    command.extra = rest;
    parsed = true;
  }
  if (!parsed) return {};
  return command;
}

}  // namespace tallyhost
