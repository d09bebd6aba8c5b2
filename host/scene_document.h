// A text scene file as lines: the scene-wide values, the master handler
// entries and every other line, kept byte for byte so that a save writes
// back what it read with only the changed parts replaced.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/scene_settings.h"

namespace tallyhost {

struct SceneLine {
  std::string text;
  std::string ending;  // "\n", "\r\n", or "" on a last line without one
};

// "Plugin MasterHandler N NAME", the master's block, "EndPlugin" and an
// optional "PluginEnabled" line.
struct MasterEntry {
  SceneLine header;
  int32_t number = 0;
  std::string serverName;
  std::vector<SceneLine> body;
  SceneLine end;
  std::vector<SceneLine> trailer;
  int lineNumber = 0;  // of the header, from 1
};

// What a save writes for an entry the file held.
struct EntryOutput {
  enum class Action { Keep, Drop, Replace };
  Action action = Action::Keep;
  std::vector<std::string> body;  // for Replace
};

// A master applied since the file was read.
struct AddedMaster {
  std::string serverName;
  std::vector<std::string> body;
};

class SceneDocument {
 public:
  static SceneDocument newScene();
  // The document of a file's bytes, or none with an error naming the line.
  static std::optional<SceneDocument> parse(const std::string &bytes, std::string &error);

  // The values as read, with the new-scene values where the file has none.
  const SceneSettings &settings() const { return settings_; }
  const std::vector<MasterEntry> &masters() const { return masters_; }
  // What the file lacks but the reading mended, each naming its line.
  const std::vector<std::string> &problems() const { return problems_; }

  // The file's bytes with the values as they are now and the entries as
  // given (one output per entry of masters(); the added ones go after the
  // last entry, or after the last scene-wide line when there is none).
  std::string write(const SceneSettings &now, const std::vector<EntryOutput> &entries,
                    const std::vector<AddedMaster> &added) const;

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

  bool parseLine(const std::vector<SceneLine> &lines, std::size_t &index, std::string &error);
  bool parseMasterEntry(const std::vector<SceneLine> &lines, std::size_t &index,
                        std::string &error);
  // Another server's entry, kept line for line: its lines are not scene values.
  void keepOtherEntry(const std::vector<SceneLine> &lines, std::size_t &index);

  std::vector<Piece> pieces_;
  std::vector<MasterEntry> masters_;
  std::vector<std::string> problems_;
  SceneSettings settings_ = SceneSettings::newScene();
  std::array<bool, sceneSettingCount> present_{};
  std::string ending_ = "\n";
};

}  // namespace tallyhost
