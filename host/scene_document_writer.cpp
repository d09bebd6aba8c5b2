/*
 * Writes a document back as bytes. write walks the pieces in file order and hands them to a
 * Writer, which collects output lines, reuses the original ones where nothing changed and numbers
 * the master entries as they pass. Settings without a line and added masters are inserted at two
 * positions found beforehand.
 */
#include "host/scene_document.h"

namespace tallyhost {

// Holds references to the document and settings, which must outlive it. Calls must come in output
// order, since lines and entry numbers follow from it.
class SceneDocument::Writer {
 public:
  Writer(const SceneDocument &document, const SceneSettings &now)
      : document_(document), now_(now) {}

  void text(const SceneLine &line) { lines_.push_back(line); }

  void setting(const Piece &piece) {
    // An unchanged value keeps its line as it was spelled, including spacing and number format.
    if (now_[piece.setting] == piece.value) return text(piece.line);
    lines_.push_back({settingLine(piece.setting), piece.line.ending});
  }

  // Values the file had no line for and that differ from what was assumed.
  void missingSettings() {
    for (int i = 0; i < sceneSettingCount; ++i) {
      const auto setting = static_cast<SceneSetting>(i);
      if (!document_.present_[i] && now_[setting] != document_.settings_[setting])
        lines_.push_back({settingLine(setting), document_.ending_});
    }
  }

  void entry(const MasterEntry &entry, const EntryOutput &output) {
    // Returns before counting, so later entries close the gap: without entry 2 of 3, the third is
    // renumbered 2.
    if (output.action == EntryOutput::Action::Drop) return;
    const int number = ++count_;
    if (number == entry.number)
      text(entry.header);
    else
      lines_.push_back({headerLine(number, entry.serverName), entry.header.ending});
    if (output.action == EntryOutput::Action::Keep) {
      for (const SceneLine &line : entry.body) text(line);
    } else {
      for (std::size_t i = 0; i < output.body.size(); ++i) {
        // A body line equal to the old one at the same position keeps its ending; others get the
        // document's.
        const bool same = i < entry.body.size() && entry.body[i].text == output.body[i];
        lines_.push_back({output.body[i], same ? entry.body[i].ending : document_.ending_});
      }
    }
    text(entry.end);
    for (const SceneLine &line : entry.trailer) text(line);
  }

  // The count goes on from the entries already written, so this must follow the last of them.
  void added(const AddedMaster &master) {
    lines_.push_back({headerLine(++count_, master.serverName), document_.ending_});
    for (const std::string &line : master.body) lines_.push_back({line, document_.ending_});
    lines_.push_back({"EndPlugin", document_.ending_});
  }

  std::string bytes() const {
    std::string result;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      result += lines_[i].text;
      const bool last = i + 1 == lines_.size();
      // A file's last line may lack an ending; when added lines follow it, it gets one so that the
      // two do not run together.
      result += lines_[i].ending.empty() && !last ? document_.ending_ : lines_[i].ending;
    }
    return result;
  }

 private:
  std::string settingLine(SceneSetting setting) const {
    return std::string(settingKeyword(setting)) + " " + writeSettingValue(setting, now_[setting]);
  }
  static std::string headerLine(int number, const std::string &serverName) {
    return "Plugin MasterHandler " + std::to_string(number) + " " + serverName;
  }

  const SceneDocument &document_;
  const SceneSettings &now_;
  std::vector<SceneLine> lines_;
  int count_ = 0;
};

std::string SceneDocument::write(const SceneSettings &now, const std::vector<EntryOutput> &entries,
                                 const std::vector<AddedMaster> &added) const {
  // The version line stands in for missing scene-wide lines and entries.
  std::size_t lastSetting = 1;
  // Zero can stand for no master, because piece 0 is the LWSC line.
  std::size_t lastMaster = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (pieces_[i].kind == Piece::Kind::Setting) lastSetting = i;
    if (pieces_[i].kind == Piece::Kind::Master) lastMaster = i;
  }
  const std::size_t addedAfter = lastMaster ? lastMaster : lastSetting;
  Writer writer(*this, now);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece &piece = pieces_[i];
    if (piece.kind == Piece::Kind::Text) writer.text(piece.line);
    if (piece.kind == Piece::Kind::Setting) writer.setting(piece);
    if (piece.kind == Piece::Kind::Master) {
      const auto index = static_cast<std::size_t>(piece.master);
      // An entry without a given output is kept as it was.
      writer.entry(masters_[index], index < entries.size() ? entries[index] : EntryOutput{});
    }
    // When both insertions fall on the same piece, the settings come before the added masters.
    if (i == lastSetting) writer.missingSettings();
    if (i == addedAfter)
      for (const AddedMaster &master : added) writer.added(master);
  }
  return writer.bytes();
}

}  // namespace tallyhost
