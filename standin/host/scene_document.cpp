#include "scene_document.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "number_text.h"
#include "trimmed.h"

namespace tallyhost {

namespace {

// By hand rather than with find_first_of, which looks up every character
// of a line in the set of blanks: every line of a large block passes here.
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The first word of a line that starts with one, and the trimmed rest.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && !isBlank(text[end])) ++end;
  if (end == text.size()) return {text, {}};
  return {text.substr(0, end), trimmed(text.substr(end))};
}

std::string lineError(std::size_t index, const std::string &reason) {
  return "line " + std::to_string(index + 1) + ": " + reason;
}

// Entry lines may stand indented or with blanks after them.
bool isEntryStart(const SceneLine &line) {
  const std::string_view text = trimmed(line.text);
  return text.starts_with("Plugin") && splitWord(text).first == "Plugin";
}

bool isMasterEntryStart(const SceneLine &line) {
  return isEntryStart(line) &&
         splitWord(splitWord(trimmed(line.text)).second).first == "MasterHandler";
}

// An editor may have put one before the first line; it is kept as it is.
std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view mark = "\xEF\xBB\xBF";
  return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

bool isEntryEnd(const SceneLine &line) {
  return trimmed(line.text) == "EndPlugin";
}

// Where a master's block that starts at `from` ends: at the first line
// that ends its entry or starts another.  Both hold "Plugin", which the
// lines of a block rarely do, so only such lines are looked at.
std::size_t blockEnd(const LineRun &run, std::size_t from) {
  const std::string_view text = run.text();
  for (std::size_t found = text.find("Plugin", from); found != std::string_view::npos;
       found = text.find("Plugin", found + 1)) {
    const std::size_t before = text.find_last_of("\r\n", found);
    const std::size_t start = before == std::string_view::npos || before < from ? from : before + 1;
    std::size_t after = start;
    SceneLine line;
    if (run.next(after, line) && (isEntryEnd(line) || isEntryStart(line))) return start;
  }
  return text.size();
}

// The ending of a run's last line.
std::string_view lastEnding(const LineRun &run) {
  const std::string_view text = run.text();
  if (text.ends_with("\r\n")) return "\r\n";
  if (text.ends_with('\n')) return "\n";
  if (text.ends_with('\r')) return "\r";
  return "";
}

// The index of the word's first line feed in memory order; 8 when it has
// none.  A byte that is a line feed becomes zero, and the lowest zero byte
// sets the top bit of its byte (only bytes after it can be set wrongly).
std::size_t firstLineFeed(std::uint64_t word) {
  static_assert(std::endian::native == std::endian::little);
  const std::uint64_t ones = 0x0101010101010101;
  const std::uint64_t feeds = word ^ (ones * '\n');
  const std::uint64_t zeros = (feeds - ones) & ~feeds & (ones * 0x80);
  return static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
}

// The bytes of `from`, at most `limit`, before its first line feed, copied
// eight at a time, each word whole (past the line feed too: `to` has room
// for `limit`); their count, and whether a line feed ended them.
std::size_t copyToLineFeed(const char *from, std::size_t limit, char *to, bool &ended) {
  std::size_t length = 0;
  for (; length + 8 <= limit; length += 8) {
    std::uint64_t word;
    std::memcpy(&word, from + length, 8);
    std::memcpy(to + length, &word, 8);
    const std::size_t feed = firstLineFeed(word);
    ended = feed < 8;
    if (ended) return length + feed;
  }
  for (; length < limit; ++length) {
    ended = from[length] == '\n';
    if (ended) return length;
    to[length] = from[length];
  }
  return length;
}

}  // namespace

bool LineRun::nextOfMixedEndings(std::size_t &at, SceneLine &line) const {
  if (at >= text_.size()) return false;
  const auto newline = text_.find('\n', at);
  // A carriage return that no line feed follows ends a line too: files saved
  // with old Mac endings, or such a line pasted into another file.
  const std::size_t end = newline == std::string_view::npos ? text_.size() : newline;
  const auto cr = text_.substr(at, end - at).find('\r');
  if (cr != std::string_view::npos && (at + cr + 1 < end || end == text_.size())) {
    line = {text_.substr(at, cr), "\r"};
    at += cr + 1;
    return true;
  }
  if (newline == std::string_view::npos) {
    line = {text_.substr(at), ""};
    at = text_.size();
    return true;
  }
  const bool crlf = newline > at && text_[newline - 1] == '\r';
  const std::size_t textEnd = crlf ? newline - 1 : newline;
  line = {text_.substr(at, textEnd - at), crlf ? "\r\n" : "\n"};
  at = newline + 1;
  return true;
}

// Copied as it is looked at: a block's lines are short, and each is read once.
std::size_t LineRun::copyNext(std::size_t &at, char *buffer, std::size_t room) const {
  SceneLine line;
  if (carriageReturns_) {
    if (!next(at, line)) return std::string_view::npos;
    return line.text.copy(buffer, room);
  }
  if (at >= text_.size()) return std::string_view::npos;
  const std::size_t rest = text_.size() - at;
  bool ended = false;
  const std::size_t length = copyToLineFeed(text_.data() + at, std::min(room, rest), buffer, ended);
  if (!ended && length < rest) {
    next(at, line);  // the rest of a longer line is passed over
    return length;
  }
  at += ended ? length + 1 : length;
  return length;
}

LineRun LineRun::part(std::size_t at, std::size_t size) const {
  return movedTo(text_.substr(at, size));
}

// A part of a text without carriage returns has none either.
LineRun LineRun::movedTo(std::string_view same) const {
  LineRun run;
  run.text_ = same;
  run.carriageReturns_ = carriageReturns_ && same.find('\r') != std::string_view::npos;
  return run;
}

// Every line feed ends a line, and so does a carriage return without one
// after it, and the text's end when a line runs to it.
std::size_t LineRun::lineCount() const {
  std::size_t count = 0;
  for (auto at = text_.find('\n'); at != std::string_view::npos; at = text_.find('\n', at + 1))
    ++count;
  for (std::size_t cr = carriageReturns_ ? text_.find('\r') : std::string_view::npos;
       cr != std::string_view::npos; cr = text_.find('\r', cr + 1))
    if (cr + 1 == text_.size() || text_[cr + 1] != '\n') ++count;
  if (!text_.empty() && text_.back() != '\n' && text_.back() != '\r') ++count;
  return count;
}

std::vector<std::string> SavedBlock::lines() const {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const auto newline = text.find('\n', at);
    lines.push_back(text.substr(at, newline - at));
    at = newline + 1;
  }
  return lines;
}

SavedBlock SavedBlock::of(const std::vector<std::string> &lines) {
  SavedBlock block;
  for (const std::string &line : lines) block.text += line + '\n';
  return block;
}

// The file's lines read one after the other, with the index of the next.
// A line looked at before it is taken is found once.  The lines of a block
// taken at once are counted only when a later line's index is asked for.
class SceneDocument::Lines {
 public:
  explicit Lines(std::string_view text) : run_(text) {}

  bool peek(SceneLine &line) {
    if (peekedFrom_ != at_) {
      peekedFrom_ = at_;
      peekedEnd_ = at_;
      hasPeeked_ = run_.next(peekedEnd_, peeked_);
    }
    line = peeked_;
    return hasPeeked_;
  }
  bool take(SceneLine &line) {
    if (!peek(line)) return false;
    at_ = peekedEnd_;
    ++index_;
    return true;
  }
  // From 0; after the last line, the number of lines.
  std::size_t index() {
    index_ += uncounted_.lineCount();
    uncounted_ = LineRun();
    return index_;
  }
  std::size_t offset() const { return at_; }
  const LineRun &run() const { return run_; }
  // The lines up to `offset`, taken at once.
  LineRun takeTo(std::size_t offset) {
    index();
    uncounted_ = run_.part(at_, offset - at_);
    at_ = offset;
    return uncounted_;
  }

  struct Mark {
    std::size_t at;
    std::size_t index;
  };
  Mark mark() { return {at_, index()}; }
  void rewind(const Mark &mark) {
    at_ = mark.at;
    index_ = mark.index;
    uncounted_ = LineRun();
  }

 private:
  LineRun run_;
  std::size_t at_ = 0;
  std::size_t index_ = 0;
  LineRun uncounted_;
  std::size_t peekedFrom_ = std::string_view::npos;
  std::size_t peekedEnd_ = 0;
  SceneLine peeked_;
  bool hasPeeked_ = false;
};

// The lines a new scene would be read from.
SceneDocument SceneDocument::newScene() {
  std::string text = "LWSC\n3\n\n";
  const SceneSettings values = SceneSettings::newScene();
  for (int i = 0; i < sceneSettingCount; ++i) {
    const auto setting = static_cast<SceneSetting>(i);
    text += std::string(settingKeyword(setting)) + " " +
            writeSettingValue(setting, values[setting]) + "\n";
  }
  std::string error;
  return *parse(std::move(text), error);
}

std::optional<SceneDocument> SceneDocument::parse(std::string bytes, std::string &error) {
  auto held = std::make_shared<const std::string>(std::move(bytes));
  const std::string_view text = *held;
  return parse(text, std::move(held), error);
}

std::optional<SceneDocument> SceneDocument::parse(FileBytes bytes, std::string &error) {
  auto held = std::make_shared<const FileBytes>(std::move(bytes));
  const std::string_view text = held->text();
  return parse(text, std::move(held), error);
}

std::optional<SceneDocument> SceneDocument::parse(std::string_view text,
                                                  std::shared_ptr<const void> holder,
                                                  std::string &error) {
  SceneDocument document;
  document.text_ = std::move(holder);
  Lines lines(text);
  SceneLine first;
  SceneLine second;
  if (!lines.take(first) || withoutByteOrderMark(trimmed(first.text)) != "LWSC") {
    error = lineError(0, "not a scene file (the first line is not LWSC)");
    return {};
  }
  const auto version =
      lines.take(second) ? parseWholeNumber(trimmed(second.text)) : std::nullopt;
  if (!version || *version < 0) {
    error = lineError(1, "the scene format version is missing or not a whole number");
    return {};
  }
  document.formatVersion_ = *version;
  if (!first.ending.empty()) document.ending_ = first.ending;
  document.pieces_.push_back({Piece::Kind::Text, first});
  document.pieces_.push_back({Piece::Kind::Text, second});
  SceneLine line;
  while (lines.peek(line))
    if (!document.parseLine(lines, error)) return {};
  document.previewFromRenderRange();
  return document;
}

// A scene without preview lines is most plausibly previewed over what it
// renders; a save writes no preview line while the two stay the same.
void SceneDocument::previewFromRenderRange() {
  const std::pair<SceneSetting, SceneSetting> pairs[] = {
      {SceneSetting::PreviewFirstFrame, SceneSetting::FirstFrame},
      {SceneSetting::PreviewLastFrame, SceneSetting::LastFrame},
      {SceneSetting::PreviewFrameStep, SceneSetting::FrameStep},
  };
  for (const auto &[preview, render] : pairs)
    if (!present_[static_cast<int>(preview)]) settings_[preview] = settings_[render];
}

bool SceneDocument::parseLine(Lines &lines, std::string &error) {
  SceneLine line;
  lines.peek(line);
  if (isMasterEntryStart(line)) return parseMasterEntry(lines, error);
  if (isEntryStart(line)) {
    keepOtherEntry(lines);
    return true;
  }
  lines.take(line);
  const auto [keyword, rest] = splitWord(line.text);
  const auto setting = findSetting(keyword);
  if (!setting) {
    pieces_.push_back({Piece::Kind::Text, line});
    return true;
  }
  std::string reason;
  const auto value = readSettingValue(*setting, rest, reason);
  if (!value) {
    error = lineError(lines.index() - 1, reason);
    return false;
  }
  settings_[*setting] = *value;
  present_[static_cast<int>(*setting)] = true;
  pieces_.push_back({Piece::Kind::Setting, line, *setting, *value});
  return true;
}

void SceneDocument::keepOtherEntry(Lines &lines) {
  // Entries do not nest: one that reaches the next entry (or the file's end)
  // before its end line is no entry, and the lines after it are read as usual.
  const Lines::Mark start = lines.mark();
  std::vector<SceneLine> entry(1);
  lines.take(entry[0]);
  SceneLine line;
  while (lines.peek(line) && !isEntryEnd(line) && !isEntryStart(line)) {
    lines.take(line);
    entry.push_back(line);
  }
  if (lines.peek(line) && isEntryEnd(line)) {
    lines.take(line);
    entry.push_back(line);
  } else {
    lines.rewind(start);
    lines.take(line);
    entry.assign(1, line);
  }
  for (const SceneLine &kept : entry) pieces_.push_back({Piece::Kind::Text, kept});
}

bool SceneDocument::parseMasterEntry(Lines &lines, std::string &error) {
  const std::size_t index = lines.index();
  MasterEntry entry;
  lines.take(entry.header);
  entry.lineNumber = static_cast<int>(index + 1);
  const auto [numberText, name] =
      splitWord(splitWord(splitWord(trimmed(entry.header.text)).second).second);
  const auto number = parseWholeNumber(numberText);
  if (!number || name.empty()) {
    error = lineError(index, "a master entry needs \"Plugin MasterHandler NUMBER NAME\"");
    return false;
  }
  entry.number = *number;
  entry.serverName = name;
  entry.body = lines.takeTo(blockEnd(lines.run(), lines.offset()));
  SceneLine line;
  if (lines.peek(line) && isEntryEnd(line)) {
    lines.take(entry.end);
    SceneLine after;
    if (lines.peek(after) && splitWord(trimmed(after.text)).first == "PluginEnabled") {
      lines.take(after);
      entry.trailer.push_back(after);
    }
  } else {
    // The entry ends where the next one begins; a save writes its end line.
    const std::string where = !lines.peek(line)
                                  ? "at the end of the file"
                                  : "before line " + std::to_string(lines.index() + 1);
    problems_.push_back(lineError(index, "the master entry " + entry.serverName +
                                             " has no EndPlugin line; it ends " + where));
    entry.end = {"EndPlugin", entry.body.empty() ? entry.header.ending : lastEnding(entry.body)};
    entry.endInFile = false;
  }
  pieces_.push_back(
      {Piece::Kind::Master, {}, SceneSetting::FirstFrame, 0, static_cast<int>(masters_.size())});
  masters_.push_back(std::move(entry));
  return true;
}

// Whether a line of the run ends otherwise than the file's lines do.  In
// a file of "\n" endings, a run without a carriage return cannot, which
// spares looking at each line.
bool SceneDocument::hasOwnEndings(const LineRun &run) const {
  const std::string_view text = run.text();
  if (ending_ == "\n" && (text.empty() || text.back() == '\n')) return run.hasCarriageReturns();
  SceneLine line;
  for (std::size_t at = 0; run.next(at, line);)
    if (line.ending != ending_) return true;
  return false;
}

void SceneDocument::forgetReadBlocks(const std::vector<bool> &applied) {
  for (std::size_t index = 0; index < masters_.size() && index < applied.size(); ++index) {
    if (!applied[index]) continue;
    // A save gives every line it writes the file's ending, unless it writes
    // back a line of the block that has an ending of its own.
    LineRun &body = masters_[index].body;
    if (!hasOwnEndings(body)) body = LineRun();
  }
  keepOnlyLinesInUse();
}

void SceneDocument::keepUnread(std::size_t entry, std::size_t offset) {
  MasterEntry &master = masters_.at(entry);
  const std::size_t from = std::min(offset, master.body.text().size());
  master.unread = master.body.part(from, master.body.text().size() - from);
}

void SceneDocument::keepOnlyLinesInUse() {
  std::vector<std::string_view *> texts;
  std::vector<LineRun *> runs;
  for (Piece &piece : pieces_) texts.push_back(&piece.line.text);
  for (MasterEntry &entry : masters_) {
    texts.push_back(&entry.header.text);
    texts.push_back(&entry.end.text);
    for (SceneLine &line : entry.trailer) texts.push_back(&line.text);
    runs.push_back(&entry.body);
    runs.push_back(&entry.unread);
  }
  std::size_t size = 0;
  for (const std::string_view *text : texts) size += text->size();
  for (const LineRun *run : runs) size += run->text().size();
  auto kept = std::make_shared<std::string>();
  kept->reserve(size);  // no reallocation: the views below stay valid
  const auto keep = [&kept](std::string_view text) {
    const std::size_t at = kept->size();
    kept->append(text);
    return std::string_view(*kept).substr(at, text.size());
  };
  for (std::string_view *text : texts) *text = keep(*text);
  for (LineRun *run : runs) *run = run->movedTo(keep(run->text()));
  text_ = std::move(kept);
}

}  // namespace tallyhost
