/*
 * Turns the bytes of a scene file into a document that can be written back. The bytes are split
 * into lines with their endings, and parseLine sorts them into pieces in file order: plain text, a
 * setting with its value, or a reference into masters_. Lines that fit no known form are kept as
 * text, while a bad setting value or master header stops the parse with an error. The line parsers
 * share one index and leave it on the last line they used.
 */
#include "host/scene_document.h"

#include "host/number_text.h"
#include "host/trimmed.h"

namespace tallyhost {

namespace {

constexpr std::string_view blanks = " \t";

// "a\r\nb" gives "a" with "\r\n" and "b" with an empty ending. A newline at the very end adds no
// extra empty line.
std::vector<SceneLine> splitLines(const std::string &bytes) {
  std::vector<SceneLine> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const auto newline = bytes.find('\n', start);
    if (newline == std::string::npos) {
      lines.push_back({bytes.substr(start), ""});
      break;
    }
    // The first test keeps the look back inside this line; with a newline at position 0 it would
    // read before the string.
    const bool crlf = newline > start && bytes[newline - 1] == '\r';
    const std::size_t end = crlf ? newline - 1 : newline;
    lines.push_back({bytes.substr(start, end - start), crlf ? "\r\n" : "\n"});
    start = newline + 1;
  }
  return lines;
}

// The first word of a line that starts with one, and the trimmed rest.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
  const auto end = text.find_first_of(blanks);
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), trimmed(text.substr(end))};
}

std::string lineError(std::size_t index, const std::string &reason) {
  return "line " + std::to_string(index + 1) + ": " + reason;
}

// Entry lines may stand indented or with blanks after them.
bool isEntryStart(const SceneLine &line) {
  return splitWord(trimmed(line.text)).first == "Plugin";
}

bool isMasterEntryStart(const SceneLine &line) {
  return isEntryStart(line) &&
         splitWord(splitWord(trimmed(line.text)).second).first == "MasterHandler";
}

bool isEntryEnd(const SceneLine &line) {
  return trimmed(line.text) == "EndPlugin";
}

}  // namespace

// Builds the same pieces that parsing such a file would give, so a save needs no special case for
// a new scene.
SceneDocument SceneDocument::newScene() {
  SceneDocument document;
  document.pieces_.push_back({Piece::Kind::Text, {"LWSC", "\n"}});
  document.pieces_.push_back({Piece::Kind::Text, {"3", "\n"}});
  document.pieces_.push_back({Piece::Kind::Text, {"", "\n"}});
  for (int i = 0; i < sceneSettingCount; ++i) {
    const auto setting = static_cast<SceneSetting>(i);
    const double value = document.settings_[setting];
    const std::string text =
        std::string(settingKeyword(setting)) + " " + writeSettingValue(setting, value);
    document.pieces_.push_back({Piece::Kind::Setting, {text, "\n"}, setting, value});
    // Marks the value as having a line, or the writer would add a second one once it changes.
    document.present_[i] = true;
  }
  return document;
}

std::optional<SceneDocument> SceneDocument::parse(const std::string &bytes, std::string &error) {
  const std::vector<SceneLine> lines = splitLines(bytes);
  if (lines.empty() || trimmed(lines[0].text) != "LWSC") {
    error = lineError(0, "not a scene file (the first line is not LWSC)");
    return {};
  }
  const auto version = lines.size() < 2 ? std::nullopt : parseWholeNumber(trimmed(lines[1].text));
  if (!version || *version < 0) {
    error = lineError(1, "the scene format version is missing or not a whole number");
    return {};
  }
  SceneDocument document;
  // Lines that a save adds get the ending of the first line, so a "\r\n" file stays one.
  document.ending_ = lines[0].ending.empty() ? "\n" : lines[0].ending;
  document.pieces_.push_back({Piece::Kind::Text, lines[0]});
  document.pieces_.push_back({Piece::Kind::Text, lines[1]});
  // The loop steps past the last line used, so parseLine must never leave index beyond it.
  for (std::size_t index = 2; index < lines.size(); ++index)
    if (!document.parseLine(lines, index, error)) return {};
  return document;
}

bool SceneDocument::parseLine(const std::vector<SceneLine> &lines, std::size_t &index,
                              std::string &error) {
  const SceneLine &line = lines[index];
  // Master entries are tested first because they also pass isEntryStart.
  if (isMasterEntryStart(line)) return parseMasterEntry(lines, index, error);
  if (isEntryStart(line)) {
    keepOtherEntry(lines, index);
    return true;
  }
  const auto [keyword, rest] = splitWord(line.text);
  const auto setting = findSetting(keyword);
  if (!setting) {
    pieces_.push_back({Piece::Kind::Text, line});
    return true;
  }
  std::string reason;
  const auto value = readSettingValue(*setting, rest, reason);
  if (!value) {
    error = lineError(index, reason);
    return false;
  }
  // A repeated keyword overwrites the earlier value, so the last line decides. Each piece still
  // keeps the value of its own line.
  settings_[*setting] = *value;
  present_[static_cast<int>(*setting)] = true;
  pieces_.push_back({Piece::Kind::Setting, line, *setting, *value});
  return true;
}

void SceneDocument::keepOtherEntry(const std::vector<SceneLine> &lines, std::size_t &index) {
  // Entries do not nest: one that reaches the next entry (or the file's end)
  // before its end line is no entry, and the lines after it are read as usual.
  std::size_t end = index + 1;
  while (end < lines.size() && !isEntryEnd(lines[end]) && !isEntryStart(lines[end])) ++end;
  // Without an end line only the start line is kept here, and the lines after it go through
  // parseLine, where they may be settings.
  if (end == lines.size() || !isEntryEnd(lines[end])) end = index;
  for (std::size_t at = index; at <= end; ++at) pieces_.push_back({Piece::Kind::Text, lines[at]});
  index = end;
}

bool SceneDocument::parseMasterEntry(const std::vector<SceneLine> &lines, std::size_t &index,
                                     std::string &error) {
  MasterEntry entry;
  entry.header = lines[index];
  entry.lineNumber = static_cast<int>(index + 1);
  // Skips the first two words: "Plugin MasterHandler 2 Item Counter" gives "2" and "Item Counter".
  // The name is all the rest, so it may contain blanks.
  const auto [numberText, name] =
      splitWord(splitWord(splitWord(trimmed(lines[index].text)).second).second);
  const auto number = parseWholeNumber(numberText);
  if (!number || name.empty()) {
    error = lineError(index, "a master entry needs \"Plugin MasterHandler NUMBER NAME\"");
    return false;
  }
  entry.number = *number;
  entry.serverName = name;
  std::size_t end = index + 1;
  while (end < lines.size() && !isEntryEnd(lines[end]) && !isEntryStart(lines[end]))
    entry.body.push_back(lines[end++]);
  if (end < lines.size() && isEntryEnd(lines[end])) {
    entry.end = lines[end];
    // The optional line belongs to the entry, so it is dropped or kept along with it.
    if (end + 1 < lines.size() && splitWord(trimmed(lines[end + 1].text)).first == "PluginEnabled")
      entry.trailer.push_back(lines[++end]);
    index = end;
  } else {
    // The entry ends where the next one begins; a save writes its end line.
    const std::string where =
        end == lines.size() ? "at the end of the file" : "before line " + std::to_string(end + 1);
    problems_.push_back(lineError(index, "the master entry " + entry.serverName +
                                             " has no EndPlugin line; it ends " + where));
    // Supplies the missing end line, with the ending of the line before it.
    entry.end = {"EndPlugin", lines[end - 1].ending};
    index = end - 1;
  }
  // The piece stores the index the entry is about to get, so it must be added before the entry is.
  pieces_.push_back(
      {Piece::Kind::Master, {}, SceneSetting::FirstFrame, 0, static_cast<int>(masters_.size())});
  masters_.push_back(std::move(entry));
  return true;
}

}  // namespace tallyhost
