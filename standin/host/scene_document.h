// A text scene file as lines: the scene-wide values, the master handler
// entries and every other line, kept byte for byte so that a save writes
// back what it read with only the changed parts replaced.  The lines are
// views into the document's own copy of the text; once the masters have
// read their blocks, the document keeps only what a save writes back.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_bytes.h"
#include "scene_settings.h"
#include "text_output.h"

namespace tallyhost {

struct SceneLine {
  std::string_view text;
  std::string_view ending;  // "\n", "\r\n", "\r", or "" on a last line without one
};

// Lines one after the other, each with its ending, as one stretch of text.
class LineRun {
 public:
  LineRun() = default;
  explicit LineRun(std::string_view text)
      : text_(text), carriageReturns_(text.find('\r') != std::string_view::npos) {}
  std::string_view text() const { return text_; }
  bool empty() const { return text_.empty(); }
  // Without one, every line ends with a line feed (or the text's end).
  bool hasCarriageReturns() const { return carriageReturns_; }
  // The next line from `at` on (moving `at` past it); false at the end.
  bool next(std::size_t &at, SceneLine &line) const {
    if (carriageReturns_) return nextOfMixedEndings(at, line);
    if (at >= text_.size()) return false;
    const char *start = text_.data() + at;
    const auto *newline = static_cast<const char *>(std::memchr(start, '\n', text_.size() - at));
    const std::size_t length = newline ? newline - start : text_.size() - at;
    line = {{start, length}, newline ? "\n" : ""};
    at += newline ? length + 1 : length;
    return true;
  }
  // The next line's text copied into `buffer`, at most `room` bytes of it
  // (the rest of a longer line is passed over); its length, or npos at the
  // end.
  std::size_t copyNext(std::size_t &at, char *buffer, std::size_t room) const;
  // The lines of `size` bytes from `at` on (whole lines).
  LineRun part(std::size_t at, std::size_t size) const;
  // The same lines held by another text that equals this one.
  LineRun movedTo(std::string_view same) const;
  // How many lines the run holds.
  std::size_t lineCount() const;

 private:
  bool nextOfMixedEndings(std::size_t &at, SceneLine &line) const;

  std::string_view text_;
  bool carriageReturns_ = false;
};

// "Plugin MasterHandler N NAME", the master's block, "EndPlugin" and an
// optional "PluginEnabled" line.  The lines of the block after those its
// master read are kept apart, so that a save writes them back after the
// block the master writes.
struct MasterEntry {
  SceneLine header;
  int32_t number = 0;
  std::string serverName;
  LineRun body;
  LineRun unread;
  SceneLine end;
  bool endInFile = true;  // false: the entry ran to the next one or the file's end
  std::vector<SceneLine> trailer;
  int lineNumber = 0;  // of the header, from 1
};

// The lines a master's save wrote, each ended by "\n" (a line holds none).
struct SavedBlock {
  std::string text;
  bool failed = false;  // a line could not be taken: the block is incomplete
  std::vector<std::string> lines() const;
  static SavedBlock of(const std::vector<std::string> &lines);
};

// Lines written one after the other, each with its ending.  A line
// without an ending (a file's last) gets the file's ending once another
// follows it.
class LineOutput {
 public:
  LineOutput(TextOutput &out, std::string_view fileEnding) : out_(out), fileEnding_(fileEnding) {}
  void write(std::string_view text, std::string_view ending) {
    if (endingOwed_) out_.append(fileEnding_);
    out_.append(text);
    out_.append(ending);
    endingOwed_ = ending.empty();
  }
  std::string_view fileEnding() const { return fileEnding_; }

 private:
  TextOutput &out_;
  std::string_view fileEnding_;
  bool endingOwed_ = false;
};

// A block's lines as a save writes them, one by one: each with the file's
// ending, but a line written back as it was read keeps its own.
class BlockLines {
 public:
  explicit BlockLines(LineOutput &out, LineRun read = {}) : out_(out), read_(read) {}
  void line(std::string_view text) {
    SceneLine was;
    if (!read_.empty() && read_.next(at_, was) && was.text == text)
      out_.write(text, was.ending);
    else
      out_.write(text, out_.fileEnding());
  }

 private:
  LineOutput &out_;
  LineRun read_;
  std::size_t at_ = 0;
};

// Writes a block's lines when the save reaches its entry, so that no block
// is held whole; false, with the reason, fails the save.
using BlockSource = std::function<bool(BlockLines &lines, std::string &reason)>;

// What a save writes for an entry the file held.
struct EntryOutput {
  enum class Action { Keep, Drop, Replace };
  Action action = Action::Keep;
  SavedBlock body;          // for Replace without a source
  BlockSource source = {};  // for Replace: the block written as the save reaches it
};

// A master applied since the file was read.
struct AddedMaster {
  std::string serverName;
  SavedBlock body;  // unless a source writes it
  BlockSource source = {};
};

class SceneDocument {
 public:
  static SceneDocument newScene();
  // The document of a file's bytes, or none with an error naming the line.
  static std::optional<SceneDocument> parse(std::string bytes, std::string &error);
  static std::optional<SceneDocument> parse(FileBytes bytes, std::string &error);

  // The values as read, with the new-scene values where the file has none
  // (the preview range that of the render range).
  const SceneSettings &settings() const { return settings_; }
  const std::vector<MasterEntry> &masters() const { return masters_; }
  // What the file lacks but the reading mended, each naming its line.
  const std::vector<std::string> &problems() const { return problems_; }
  // The scene format version of its second line.
  int32_t formatVersion() const { return formatVersion_; }

  // Keeps only what a save writes back: the blocks of the entries whose
  // masters read them (applied[entry]) go, unless a save needs their line
  // endings; every other line is kept, and the file's text is let go.
  void forgetReadBlocks(const std::vector<bool> &applied);
  // The lines of the entry's block from offset on, which its master did not read.
  void keepUnread(std::size_t entry, std::size_t offset);

  // The file's bytes with the values as they are now and the entries as
  // given (one output per entry of masters(); the added ones go after the
  // last entry, or after the last scene-wide line when there is none),
  // written into out.  False with the reason of a block source that failed.
  bool write(const SceneSettings &now, const std::vector<EntryOutput> &entries,
             const std::vector<AddedMaster> &added, TextOutput &out, std::string &reason) const;

 private:
  struct Piece {
    enum class Kind { Text, Setting, Master };
    Kind kind = Kind::Text;
    SceneLine line;
    SceneSetting setting = SceneSetting::FirstFrame;
    double value = 0;
    int master = 0;
  };
  class Writer;

  class Lines;
  // `text` is held by `holder`.
  static std::optional<SceneDocument> parse(std::string_view text,
                                            std::shared_ptr<const void> holder, std::string &error);
  bool parseLine(Lines &lines, std::string &error);
  bool parseMasterEntry(Lines &lines, std::string &error);
  // Another server's entry, kept line for line: its lines are not scene values.
  void keepOtherEntry(Lines &lines);
  bool hasOwnEndings(const LineRun &run) const;
  void previewFromRenderRange();
  // Every line's text moved to a fresh copy that holds only them.
  void keepOnlyLinesInUse();

  std::vector<Piece> pieces_;
  std::vector<MasterEntry> masters_;
  std::vector<std::string> problems_;
  SceneSettings settings_ = SceneSettings::newScene();
  std::array<bool, sceneSettingCount> present_{};
  std::string_view ending_ = "\n";
  int32_t formatVersion_ = 0;
  // What holds the text the lines look into (shared, so a document can be
  // moved).
  std::shared_ptr<const void> text_;
};

}  // namespace tallyhost
