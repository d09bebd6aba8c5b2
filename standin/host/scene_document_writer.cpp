#include "scene_document.h"

namespace tallyhost {

// Writes the lines straight into the output, each entry's block as the
// writer reaches it.
class SceneDocument::Writer {
 public:
  Writer(const SceneDocument &document, const SceneSettings &now, TextOutput &out,
         std::string &reason)
      : document_(document), now_(now), lines_(out, document.ending_), reason_(reason) {}

  void text(const SceneLine &line) { lines_.write(line.text, line.ending); }

  void setting(const Piece &piece) {
    if (now_[piece.setting] == piece.value) return text(piece.line);
    lines_.write(settingLine(piece.setting), piece.line.ending);
  }

  // Values the file had no line for and that differ from what was assumed.
  void missingSettings() {
    for (int i = 0; i < sceneSettingCount; ++i) {
      const auto setting = static_cast<SceneSetting>(i);
      if (!document_.present_[i] && now_[setting] != document_.settings_[setting])
        lines_.write(settingLine(setting), document_.ending_);
    }
  }

  bool entry(const MasterEntry &entry, const EntryOutput &output) {
    if (output.action == EntryOutput::Action::Drop) return true;
    const int number = ++count_;
    if (number == entry.number)
      text(entry.header);
    else
      lines_.write(headerLine(number, entry.serverName), entry.header.ending);
    SceneLine read;
    if (output.action == EntryOutput::Action::Keep) {
      for (std::size_t at = 0; entry.body.next(at, read);) text(read);
    } else {
      if (!block(output.body, output.source, entry.body)) return false;
      // An entry that ran on past its block gets its end line right after
      // the block, so that what followed is read as it was meant again.
      if (!entry.endInFile)
        lines_.write(entry.end.text, entry.unread.empty() ? entry.end.ending : document_.ending_);
      for (std::size_t kept = 0; entry.unread.next(kept, read);) text(read);
      if (!entry.endInFile) return true;
    }
    text(entry.end);
    for (const SceneLine &line : entry.trailer) text(line);
    return true;
  }

  bool added(const AddedMaster &master) {
    lines_.write(headerLine(++count_, master.serverName), document_.ending_);
    if (!block(master.body, master.source, {})) return false;
    lines_.write("EndPlugin", document_.ending_);
    return true;
  }

 private:
  // The block's lines, each with the file's ending unless written back as
  // read: in a file of "\n" endings a block given whole is written at once.
  bool block(const SavedBlock &body, const BlockSource &source, const LineRun &read) {
    BlockLines lines(lines_, read);
    if (source) return source(lines, reason_);
    const std::string_view text = body.text;
    if (text.empty()) return true;
    if (read.empty() && document_.ending_ == "\n") {
      lines_.write(text.ends_with('\n') ? text.substr(0, text.size() - 1) : text, "\n");
      return true;
    }
    for (std::size_t at = 0; at < text.size();) {
      const auto newline = text.find('\n', at);
      lines.line(text.substr(at, newline - at));
      at = newline + 1;
    }
    return true;
  }
  std::string settingLine(SceneSetting setting) const {
    return std::string(settingKeyword(setting)) + " " + writeSettingValue(setting, now_[setting]);
  }
  static std::string headerLine(int number, const std::string &serverName) {
    return "Plugin MasterHandler " + std::to_string(number) + " " + serverName;
  }

  const SceneDocument &document_;
  const SceneSettings &now_;
  LineOutput lines_;
  std::string &reason_;
  int count_ = 0;
};

bool SceneDocument::write(const SceneSettings &now, const std::vector<EntryOutput> &entries,
                          const std::vector<AddedMaster> &added, TextOutput &out,
                          std::string &reason) const {
  // The version line stands in for missing scene-wide lines and entries.
  std::size_t lastSetting = 1;
  std::size_t lastMaster = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (pieces_[i].kind == Piece::Kind::Setting) lastSetting = i;
    if (pieces_[i].kind == Piece::Kind::Master) lastMaster = i;
  }
  const std::size_t addedAfter = lastMaster ? lastMaster : lastSetting;
  Writer writer(*this, now, out, reason);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece &piece = pieces_[i];
    if (piece.kind == Piece::Kind::Text) writer.text(piece.line);
    if (piece.kind == Piece::Kind::Setting) writer.setting(piece);
    if (piece.kind == Piece::Kind::Master) {
      const auto index = static_cast<std::size_t>(piece.master);
      // Both arms name an object, so the entry's output is not copied.
      static const EntryOutput kept{};
      if (!writer.entry(masters_[index], index < entries.size() ? entries[index] : kept))
        return false;
    }
    if (i == lastSetting) writer.missingSettings();
    if (i == addedAfter)
      for (const AddedMaster &master : added)
        if (!writer.added(master)) return false;
  }
  return true;
}

}  // namespace tallyhost
