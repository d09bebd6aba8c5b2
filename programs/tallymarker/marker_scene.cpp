#include "marker_scene.h"

#include "block_text.h"
#include "scene_document.h"
#include "whole_file.h"

namespace interchange {

namespace {

// The scene's bytes with the master's entry holding the block.
std::string withBlock(const tallyhost::SceneDocument &document, bool masterInFile,
                      const std::vector<std::string> &block) {
  std::vector<tallyhost::EntryOutput> entries(document.masters().size());
  std::vector<tallyhost::AddedMaster> added;
  bool placed = false;
  for (std::size_t entry = 0; entry < entries.size() && masterInFile && !placed; ++entry) {
    if (document.masters()[entry].serverName != masterName) continue;
    entries[entry] = {tallyhost::EntryOutput::Action::Replace, tallyhost::SavedBlock::of(block)};
    placed = true;
  }
  if (!placed) added.push_back({masterName, tallyhost::SavedBlock::of(block)});
  return document.write(document.settings(), entries, added);
}

}  // namespace

int MarkerScene::masterIndex() const {
  for (int index = 0; index < host_.masterCount(); ++index)
    if (host_.masterServerName(index) == masterName) return index;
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
  if (!masterInFile_) host_.runCommand(std::string("ApplyServer MasterHandler ") + masterName);
  const int index = masterIndex();
  if (index < 0) {
    error = modulePath + ": the module offers no " + masterName + " master";
    return false;
  }
  std::string reason;
  if (!readBlock(host_.masterBlock(index), 1, markers_, reason)) {
    error = scenePath + ": the master's saved block cannot be read: " + reason;
    return false;
  }
  return true;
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
  if (loaded && refusals_.empty() && masterIndex() >= 0) {
    progress.phase("saving the scene");
    return overScene ? host_.saveSceneOver(path, sceneStamp_, error)
                     : host_.saveSceneAs(path, error);
  }
  if (error.empty()) error = refusals_.empty() ? "the master is missing" : refusals_.front();
  error = "the module refused the new markers: " + error;
  return false;
}

}  // namespace interchange
