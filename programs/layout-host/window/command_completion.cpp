/*
 * Completes the first word of a command line and words the hint for what is still open.
 * commandNames gathers the names, completeCommand narrows them to those that begin with the line
 * and extends it as far as they agree, and candidatesHint fits the remaining ones into a pixel
 * width.
 */
#include "window/command_completion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "font.h"
#include "loaded_module.h"

namespace layouthost {

namespace {

constexpr std::array hostCommands{
    "GoToFrame",        "FirstFrame",       "LastFrame",   "FrameStep",    "PreviewFirstFrame",
    "PreviewLastFrame", "PreviewFrameStep", "ApplyServer", "RemoveServer", "LoadScene",
    "SaveScene",        "SaveSceneAs",      "ClearScene"};

bool sameLetter(char a, char b) {
  // The casts matter because tolower is undefined for negative char values.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

size_t commonLength(const std::string &a, const std::string &b) {
  size_t length = 0;
  while (length < a.size() && length < b.size() && sameLetter(a[length], b[length])) ++length;
  return length;
}

}  // namespace

Completion completeCommand(const std::string &line, const std::vector<std::string> &names) {
  Completion completion{line, {}};
  // An empty line would match every name, so it is left alone too.
  if (line.empty() || line.find_first_of(" \t") != std::string::npos) return completion;
  for (const auto &name : names)
    if (name.size() >= line.size() && commonLength(name, line) == line.size())
      completion.candidates.push_back(name);
  if (completion.candidates.empty()) return completion;
  // Shrinks to the prefix all candidates share. Among the host's commands, "prev" matches three
  // names that agree on 7 letters, giving "Preview"; the text takes the first candidate's
  // capitals.
  size_t agreed = completion.candidates.front().size();
  for (const auto &candidate : completion.candidates)
    agreed = std::min(agreed, commonLength(candidate, completion.candidates.front()));
  completion.text = completion.candidates.front().substr(0, agreed);
  // A single match is already written out in full in the text, so there is nothing left to choose.
  if (completion.candidates.size() == 1) completion.candidates.clear();
  return completion;
}

std::vector<std::string> commandNames(const tallyhost::Host &host) {
  std::vector<std::string> names(hostCommands.begin(), hostCommands.end());
  if (const tallyhost::LoadedModule *module = host.module()) {
    // Both pointers are tested before a string is built from them.
    for (const ServerEntry &server : module->servers())
      if (server.entryClass != nullptr && server.entryName != nullptr &&
          std::string_view(server.entryClass) == "LayoutGeneric")
        names.emplace_back(server.entryName);
  }
  return names;
}

std::string candidatesHint(const std::vector<std::string> &candidates, int width) {
  auto &font = tallytoolkit::Font::shared();
  std::string hint;
  for (size_t shown = 0; shown < candidates.size(); ++shown) {
    const std::string longer = hint + (hint.empty() ? "" : "  ") + candidates[shown];
    const size_t rest = candidates.size() - shown - 1;
    const std::string more = rest == 0 ? "" : "  (+" + std::to_string(rest) + " more)";
    // Each name is measured together with the count that would follow it, so the count still fits
    // if the next name does not. With 5 candidates and no room for the third, the hint shows two
    // names and "(+3 more)". When not even the first fits, the count stands alone, whatever its
    // width.
    if (font.measure(longer + more) > width) {
      const std::string counted = "(+" + std::to_string(candidates.size() - shown) + " more)";
      return hint.empty() ? counted : hint + "  " + counted;
    }
    hint = longer;
  }
  return hint;
}

}  // namespace layouthost
