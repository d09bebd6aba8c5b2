#include "marker_scene.h"

#include "block_text.h"
#include "saved_block_reader.h"
#include "scene_document.h"
#include "utf8_path.h"
#include "whole_file.h"

namespace interchange {

namespace {

// The scene's bytes with the master's entry holding the block.
// The new block, then the lines of the entry after those the module reads
// of its old block, which stay where they stand.
tallyhost::SavedBlock replacing(const tallyhost::MasterEntry &entry,
                                std::vector<std::string> block) {
  std::vector<std::string> old;
  tallyhost::SceneLine line;
  for (std::size_t at = 0; entry.body.next(at, line);) old.emplace_back(line.text);
  tallysaved::SavedMarkers read;
  tallysaved::readSavedBlock(old, 1, read);
  for (std::size_t index = read.linesRead; index < old.size(); ++index)
    block.push_back(std::move(old[index]));
  return tallyhost::SavedBlock::of(block);
}

std::string withBlock(const tallyhost::SceneDocument &document, bool masterInFile,
                      const std::vector<std::string> &block) {
  std::vector<tallyhost::EntryOutput> entries(document.masters().size());
  std::vector<tallyhost::AddedMaster> added;
  bool placed = false;
  for (std::size_t entry = 0; entry < entries.size() && masterInFile && !placed; ++entry) {
    if (document.masters()[entry].serverName != masterServerName) continue;
    entries[entry] = {tallyhost::EntryOutput::Action::Replace,
                      replacing(document.masters()[entry], block)};
    placed = true;
  }
  if (!placed) added.push_back({masterServerName, tallyhost::SavedBlock::of(block)});
  return document.write(document.settings(), entries, added);
}

// Why the host refused the command, from its log.
std::string refusalOf(const std::vector<std::string> &log, const std::string &command) {
  const std::string refused = "Refused \"" + command + "\": ";
  for (auto line = log.rbegin(); line != log.rend(); ++line)
    if (line->starts_with(refused)) return line->substr(refused.size());
  return command + " was refused";
}

}  // namespace

int MarkerScene::masterIndex() const {
  for (int index = 0; index < host_.masterCount(); ++index)
    if (host_.masterServerName(index) == masterServerName) return index;
  return -1;
}

bool MarkerScene::loadInHost(const std::string &path, std::string &error) {
  refusals_.clear();
  host_.errorHandler = [this](const std::string &text) { refusals_.push_back(text); };
  const bool loaded = host_.loadScene(path, error);
  host_.errorHandler = nullptr;
  return loaded;
}

bool MarkerScene::open(const std::string &modulePath, const std::string &scenePath,
                       std::string &error) {
  if (!host_.loadModule(modulePath, error)) return false;
  if (!loadInHost(scenePath, error)) return false;
  scenePath_ = scenePath;
  sceneStamp_ = host_.sceneFileStamp().value_or(tallyhost::FileStamp{});
  masterInFile_ = masterIndex() >= 0;
  const std::string apply = std::string("ApplyServer MasterHandler ") + masterServerName;
  if (!masterInFile_ && !host_.runCommand(apply)) {
    error = scenePath + ": " + refusalOf(host_.log(), apply);
    return false;
  }
  const int index = masterIndex();
  if (index < 0) {
    error = modulePath + ": the module offers no " + masterServerName + " master";
    return false;
  }
  std::string reason;
  if (!readBlock(host_.masterBlock(index), 1, markers_, reason)) {
    error = scenePath + ": the master's saved block cannot be read: " + reason;
    return false;
  }
  return true;
}

bool MarkerScene::holdsAll(const MarkerSet &set, std::string &error) {
  MarkerSet saved;
  std::string reason;
  if (!readBlock(host_.masterBlock(masterIndex()), 1, saved, reason)) {
    error = "the module's block cannot be read back: " + reason;
    return false;
  }
  if (markerCount(saved) == markerCount(set)) return true;
  error = "the module kept " + std::to_string(markerCount(saved)) + " of the " +
          std::to_string(markerCount(set)) + " markers given";
  return false;
}

SceneTiming MarkerScene::timing() {
  const SceneInfo &scene = host_.sceneInfo();
  return {scene.framesPerSecond, scene.renderFirstFrame, scene.renderLastFrame};
}

bool MarkerScene::write(const MarkerSet &set, const std::string &path, bool overScene,
                        std::string &error, Progress &progress) {
  progress.phase("handing the markers to the module");
  std::string bytes;
  tallyhost::FileStamp stamp;
  if (!tallyhost::readWholeFile(scenePath_, "scene file", bytes, error, &stamp)) return false;
  if (stamp != sceneStamp_) {
    error = tallyhost::changedByAnotherProgram(scenePath_);
    return false;
  }
  auto document = tallyhost::SceneDocument::parse(bytes, error);
  if (!document) {
    error = scenePath_ + ": " + error;
    return false;
  }
  bool loaded;
  {
    tallyhost::ScratchFile staged;
    if (!tallyhost::writeNewFileBeside(path, withBlock(*document, masterInFile_, writeBlock(set)),
                                       staged, error))
      return false;
    loaded = loadInHost(staged.path(), error);
  }
  // The staged scene is the scene with a new block: the module keeps its
  // master unless it refuses that block (notices of the scene's own lines
  // that it does not read come again and are no refusal).
  if (loaded && masterIndex() >= 0) {
    if (!holdsAll(set, error)) return false;
    progress.phase("saving the scene");
    return overScene ? host_.saveSceneOver(path, sceneStamp_, error)
                     : host_.saveSceneAs(path, error);
  }
  if (error.empty()) error = refusals_.empty() ? "the master is missing" : refusals_.front();
  error = "the module refused the new markers: " + error;
  return false;
}

}  // namespace interchange
