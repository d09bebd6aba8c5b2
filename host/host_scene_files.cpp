/*
 * Loads and saves the scene file and moves its values between the document and the live state.
 * loadScene parses the bytes, clears the old scene, applies the settings and then creates a master
 * for the entries whose server is known. Saving goes the other way: sceneBytes collects the
 * current settings and the masters' blocks, and the document merges them with the lines it kept.
 * The link between both directions is each master's entry index together with appliedEntries,
 * which must fit the current document.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/host_state.h"

namespace tallyhost {

namespace {

// Binary mode keeps line endings as they are in the file, which the document needs to write them
// back unchanged.
bool readFile(const std::string &path, std::string &bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

// Written beside the file first, so that a failed write leaves the old one.
bool writeFile(const std::string &path, const std::string &bytes) {
  // The same directory keeps the rename within one file system, and the process id keeps two
  // processes from writing to one temporary file.
  const std::string temporary = path + ".saving-" + std::to_string(::getpid());
  std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The last bytes reach the file only as it closes.
  file.close();
  // std::filesystem::rename replaces an existing file on every system
  // (std::rename refuses to on Windows).
  std::error_code renamed;
  if (file) std::filesystem::rename(temporary, path, renamed);
  // A failed write, close or rename ends here: the partial file is removed and the old one stays.
  if (!file || renamed) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

SceneSettings Host::State::settingsNow() const {
  SceneSettings settings;
  settings[SceneSetting::FirstFrame] = scene.renderFirstFrame;
  settings[SceneSetting::LastFrame] = scene.renderLastFrame;
  settings[SceneSetting::FrameStep] = scene.renderFrameStep;
  settings[SceneSetting::PreviewFirstFrame] = interface.previewFirstFrame;
  settings[SceneSetting::PreviewLastFrame] = interface.previewLastFrame;
  settings[SceneSetting::PreviewFrameStep] = interface.previewFrameStep;
  // The frame is asked of the host, while applySettings stores it as a time in seconds.
  settings[SceneSetting::CurrentFrame] = owner.currentFrame();
  settings[SceneSetting::FramesPerSecond] = scene.framesPerSecond;
  return settings;
}

void Host::State::applySettings(const SceneSettings &settings) {
  // The cast drops any fraction, so 2.7 becomes 2.
  const auto whole = [&](SceneSetting setting) { return static_cast<int32_t>(settings[setting]); };
  scene.renderFirstFrame = whole(SceneSetting::FirstFrame);
  scene.renderLastFrame = whole(SceneSetting::LastFrame);
  scene.renderFrameStep = whole(SceneSetting::FrameStep);
  interface.previewFirstFrame = whole(SceneSetting::PreviewFirstFrame);
  interface.previewLastFrame = whole(SceneSetting::PreviewLastFrame);
  interface.previewFrameStep = whole(SceneSetting::PreviewFrameStep);
  scene.framesPerSecond = settings[SceneSetting::FramesPerSecond];
  // Uses the frame rate set just above, so the order matters: frame 48 at 24 frames per second
  // gives time 2.
  interface.currentTime = settings[SceneSetting::CurrentFrame] / scene.framesPerSecond;
}

// Decides what becomes of the file's entries. If entry 0 was applied and its master removed, entry
// 1 never applied and entry 2 still has its master, they are dropped, kept and replaced in that
// order.
std::string Host::State::sceneBytes() {
  std::vector<EntryOutput> entries(document.masters().size());
  std::vector<AddedMaster> added;
  // Applied entries start as dropped; the loop over the masters turns those still in use into
  // replacements.
  for (std::size_t entry = 0; entry < entries.size(); ++entry)
    if (appliedEntries[entry]) entries[entry].action = EntryOutput::Action::Drop;
  // The list may change while the masters save: walk a copy.
  const std::vector<MasterPtr> snapshot = masters;
  for (const MasterPtr &master : snapshot) {
    std::vector<std::string> body = saveBlock(master);
    // A negative entry marks a master that has no place in the file; it is written as an added
    // one.
    if (master->entry < 0) {
      added.push_back({master->serverName, std::move(body)});
    } else {
      entries[static_cast<std::size_t>(master->entry)] = {EntryOutput::Action::Replace,
                                                          std::move(body)};
    }
  }
  return document.write(settingsNow(), entries, added);
}

bool Host::loadScene(const std::string &path, std::string &error) {
  std::string bytes;
  if (!readFile(path, bytes)) {
    error = path + ": cannot be read";
    showError(error);
    return false;
  }
  std::string reason;
  // Reading and parsing come before clearScene, so a file that fails either leaves the current
  // scene untouched.
  auto document = SceneDocument::parse(bytes, reason);
  if (!document) {
    error = path + ": " + reason;
    showError(error);
    return false;
  }
  clearScene();
  state_->document = std::move(*document);
  state_->scenePath = path;
  state_->applySettings(state_->document.settings());
  const auto &entries = state_->document.masters();
  state_->appliedEntries.assign(entries.size(), false);
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    // An entry without a server is not marked as applied, so a later save keeps its lines.
    if (!state_->findServer("MasterHandler", entries[entry].serverName)) continue;
    const std::string where = path + ": line " + std::to_string(entries[entry].lineNumber) + ": ";
    std::string refusal;
    const MasterPtr master = state_->applyMaster(entries[entry].serverName, refusal);
    if (!master) {
      showError(where + refusal);
      continue;
    }
    // Set only once the master exists: a refused entry also stays unapplied and is kept by a save.
    master->entry = static_cast<int>(entry);
    state_->appliedEntries[entry] = true;
    if (!state_->loadBlock(master, entries[entry].body, refusal)) showError(where + refusal);
  }
  return true;
}

bool Host::saveScene(std::string &error) {
  if (state_->scenePath.empty()) {
    error = "the scene has no file yet: save it with SaveSceneAs";
    return false;
  }
  return saveSceneAs(state_->scenePath, error);
}

// The error is returned but not shown here, unlike in loadScene.
bool Host::saveSceneAs(const std::string &path, std::string &error) {
  if (!writeFile(path, state_->sceneBytes())) {
    error = path + ": cannot be written";
    return false;
  }
  // The path changes only after a successful write. The document is not replaced, so the masters'
  // entry indexes still fit it at the next save.
  state_->scenePath = path;
  return true;
}

void Host::clearScene() {
  state_->destroyAllMasters();
  state_->pendingUpdates.clear();
  state_->document = SceneDocument::newScene();
  state_->appliedEntries.clear();
  state_->scenePath.clear();
  // Reads the settings of the document set above, so it must come after that assignment.
  state_->applySettings(state_->document.settings());
}

const std::string &Host::scenePath() const {
  return state_->scenePath;
}

}  // namespace tallyhost
