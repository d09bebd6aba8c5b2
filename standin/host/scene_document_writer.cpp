#include "scene_document.h"

namespace tallyhost {

// Writes the lines straight into the file's bytes.  A line without an
// ending (the file's last) gets the file's ending once another follows it.
class SceneDocument::Writer {
 public:
  Writer(const SceneDocument &document, const SceneSettings &now)
      : document_(document), now_(now) {}

  // Room for the blocks at once, so a large block is not copied as the
  // bytes grow.
  void reserve(std::size_t size) { bytes_.reserve(size); }

  void text(const SceneLine &line) { write(line.text, line.ending); }

  void setting(const Piece &piece) {
    if (now_[piece.setting] == piece.value) return text(piece.line);
    write(settingLine(piece.setting), piece.line.ending);
  }

  // Values the file had no line for and that differ from what was assumed.
  void missingSettings() {
    for (int i = 0; i < sceneSettingCount; ++i) {
      const auto setting = static_cast<SceneSetting>(i);
      if (!document_.present_[i] && now_[setting] != document_.settings_[setting])
        write(settingLine(setting), document_.ending_);
    }
  }

  void entry(const MasterEntry &entry, const EntryOutput &output) {
    if (output.action == EntryOutput::Action::Drop) return;
    const int number = ++count_;
    if (number == entry.number)
      text(entry.header);
    else
      write(headerLine(number, entry.serverName), entry.header.ending);
    SceneLine read;
    std::size_t at = 0;
    if (output.action == EntryOutput::Action::Keep) {
      while (entry.body.next(at, read)) text(read);
    } else {
      if (entry.body.empty()) {
        block(output.body);
      } else {
        // A line written back as it was read keeps its ending.
        forEachLine(output.body, [&](std::string_view line) {
          const bool same = entry.body.next(at, read) && read.text == line;
          write(line, same ? read.ending : document_.ending_);
        });
      }
      // An entry that ran on past its block gets its end line right after
      // the block, so that what followed is read as it was meant again.
      if (!entry.endInFile)
        write(entry.end.text, entry.unread.empty() ? entry.end.ending : document_.ending_);
      for (std::size_t kept = 0; entry.unread.next(kept, read);) text(read);
      if (!entry.endInFile) return;
    }
    text(entry.end);
    for (const SceneLine &line : entry.trailer) text(line);
  }

  void added(const AddedMaster &master) {
    write(headerLine(++count_, master.serverName), document_.ending_);
    block(master.body);
    write("EndPlugin", document_.ending_);
  }

  // The block's lines, each with the file's ending: in a file of "\n"
  // endings the block's text as it is, at once.
  void block(const SavedBlock &body) {
    const std::string_view text = body.text;
    if (text.empty()) return;
    if (document_.ending_ != "\n")
      return forEachLine(body, [&](std::string_view line) { write(line, document_.ending_); });
    write(text.ends_with('\n') ? text.substr(0, text.size() - 1) : text, "\n");
  }

  std::string bytes() { return std::move(bytes_); }

 private:
  void write(std::string_view text, std::string_view ending) {
    if (endingOwed_) bytes_ += document_.ending_;
    bytes_ += text;
    bytes_ += ending;
    endingOwed_ = ending.empty();
  }
  template <typename Each>
  static void forEachLine(const SavedBlock &block, Each &&each) {
    const std::string_view text = block.text;
    for (std::size_t at = 0; at < text.size();) {
      const auto newline = text.find('\n', at);
      each(text.substr(at, newline - at));
      at = newline + 1;
    }
  }
  std::string settingLine(SceneSetting setting) const {
    return std::string(settingKeyword(setting)) + " " + writeSettingValue(setting, now_[setting]);
  }
  static std::string headerLine(int number, const std::string &serverName) {
    return "Plugin MasterHandler " + std::to_string(number) + " " + serverName;
  }

  const SceneDocument &document_;
  const SceneSettings &now_;
  std::string bytes_;
  bool endingOwed_ = false;
  int count_ = 0;
};

namespace {

// The bytes of the blocks a save writes, with room for the lines around them.
std::size_t blockBytes(const std::vector<MasterEntry> &masters,
                       const std::vector<EntryOutput> &entries,
                       const std::vector<AddedMaster> &added) {
  std::size_t size = 4096;
  for (std::size_t index = 0; index < masters.size(); ++index) {
    const bool replaced =
        index < entries.size() && entries[index].action != EntryOutput::Action::Keep;
    size += replaced ? entries[index].body.text.size() : masters[index].body.text().size();
    size += masters[index].unread.text().size();
  }
  for (const AddedMaster &master : added) size += master.body.text.size();
  return size;
}

}  // namespace

std::string SceneDocument::write(const SceneSettings &now, const std::vector<EntryOutput> &entries,
                                 const std::vector<AddedMaster> &added) const {
  // The version line stands in for missing scene-wide lines and entries.
  std::size_t lastSetting = 1;
  std::size_t lastMaster = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (pieces_[i].kind == Piece::Kind::Setting) lastSetting = i;
    if (pieces_[i].kind == Piece::Kind::Master) lastMaster = i;
  }
  const std::size_t addedAfter = lastMaster ? lastMaster : lastSetting;
  Writer writer(*this, now);
  writer.reserve(blockBytes(masters_, entries, added));
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece &piece = pieces_[i];
    if (piece.kind == Piece::Kind::Text) writer.text(piece.line);
    if (piece.kind == Piece::Kind::Setting) writer.setting(piece);
    if (piece.kind == Piece::Kind::Master) {
      const auto index = static_cast<std::size_t>(piece.master);
      // Both arms name an object, so the entry's block is not copied.
      static const EntryOutput kept{};
      writer.entry(masters_[index], index < entries.size() ? entries[index] : kept);
    }
    if (i == lastSetting) writer.missingSettings();
    if (i == addedAfter)
      for (const AddedMaster &master : added) writer.added(master);
  }
  return writer.bytes();
}

}  // namespace tallyhost
