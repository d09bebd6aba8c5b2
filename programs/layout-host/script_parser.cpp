/*
 * Cuts a script into lines and sorts each by its first character into comment, driver line or
 * command. Driver lines are split into words and matched to a verb and one of its forms here, so
 * the runner can call the verb directly; command text is kept unchecked for the host.
 */
#include "script_parser.h"

#include "driver_verbs.h"
#include "script_tokens.h"
#include "echo_text.h"
#include "trimmed.h"

namespace layouthost {

using tallyhost::trimmed;

namespace {

bool parseDriver(ScriptLine &line, std::string &reason) {
  // splitWords skips leading blanks, so without this test "@ name" would pass as "@name".
  bool named = line.text.size() > 1 && line.text[1] != ' ' && line.text[1] != '\t';
  auto words = splitWords(std::string_view(line.text).substr(1), reason);
  if (!words) return false;
  // The last test catches a quoted empty name, @"".
  if (!named || words->empty() || words->front().empty()) {
    reason = "a driver line needs a name after '@'";
    return false;
  }
  line.verb = findDriverVerb(words->front());
  if (!line.verb) {
    reason = "unknown driver line @" + tallyhost::echoed(words->front());
    return false;
  }
  line.arguments.assign(words->begin() + 1, words->end());
  return checkArguments(*line.verb, line.arguments, line.form, reason);
}

}  // namespace

std::optional<ScriptLine> parseLine(int number, std::string_view text, std::string &reason) {
  ScriptLine line;
  line.number = number;
  line.text = std::string(trimmed(text));
  // Blank lines count as comments and stay in the script. Anything not matched here keeps the
  // default kind, Command.
  if (line.text.empty() || line.text.front() == '#') {
    line.kind = ScriptLine::Kind::Comment;
  } else if (line.text.front() == '@') {
    line.kind = ScriptLine::Kind::Driver;
    if (!parseDriver(line, reason)) return std::nullopt;
  }
  return line;
}

std::optional<Script> parseScript(std::string name, std::string_view text,
                                  std::vector<ParseError> &errors) {
  Script script{std::move(name), {}};
  int number = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view lineText = text.substr(at, end - at);
    // Steps over the newline. For a last line without one this goes past the end of the text and
    // ends the loop; a closing newline adds no extra line.
    at = end + 1;
    std::string reason;
    auto line = parseLine(++number, lineText, reason);
    if (line)
      script.lines.push_back(std::move(*line));
    else
      errors.push_back({number, std::string(trimmed(lineText)), reason});
  }
  // Parsing goes on past a bad line to collect them all. The caller must pass errors empty, as
  // older entries would also discard the script.
  if (!errors.empty()) return std::nullopt;
  return script;
}

}  // namespace layouthost
