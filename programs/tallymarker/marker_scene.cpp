#include "marker_scene.h"

#include <functional>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "block_digest.h"
#include "block_text.h"
#include "saved_block_reader.h"
#include "scene_document.h"
#include "utf8_path.h"
#include "whole_file.h"

namespace interchange {

namespace {

// How many lines of its old block the module reads: those after them stay
// where they stand, after the new block.
std::size_t linesReadOf(const tallyhost::LineRun &body) {
  tallysaved::SavedMarkers read;
  tallysaved::SavedBlockLineReader reader(1, read);
  tallyhost::SceneLine line;
  for (std::size_t at = 0; body.next(at, line);)
    if (!reader.line(line.text.substr(0, line.text.find('\0')))) break;
  reader.finish();
  return read.linesRead;
}

// Writes the set's block as the save reaches the master's entry (each line
// added to the digest), then the lines of the old block from `kept` on.
tallyhost::BlockSource blockOf(const MarkerSet &set, BlockDigest &digest,
                               const tallyhost::LineRun &old = {}, std::size_t kept = 0) {
  return [&set, &digest, old, kept](tallyhost::BlockLines &lines, std::string &) {
    writeBlock(set, lines, digest);
    tallyhost::SceneLine line;
    std::size_t index = 0;
    for (std::size_t at = 0; old.next(at, line); ++index)
      if (index >= kept) lines.line(line.text);
    return true;
  };
}

constexpr std::size_t gatheringBufferSize = 1 << 16;

// The scene's bytes, of a file of sceneBytes, with the master's entry
// holding the set as its block, made in one text; `digest` gets the block's.
std::string withBlock(const tallyhost::SceneDocument &document, std::size_t sceneBytes,
                      bool masterInFile, const MarkerSet &set, BlockDigest &digest) {
  std::vector<tallyhost::EntryOutput> entries(document.masters().size());
  std::vector<tallyhost::AddedMaster> added;
  bool placed = false;
  for (std::size_t entry = 0; entry < entries.size() && masterInFile && !placed; ++entry) {
    if (document.masters()[entry].serverName != masterServerName) continue;
    const tallyhost::LineRun &old = document.masters()[entry].body;
    entries[entry] = {
        tallyhost::EntryOutput::Action::Replace, {}, blockOf(set, digest, old, linesReadOf(old))};
    placed = true;
  }
  if (!placed) added.push_back({masterServerName, {}, blockOf(set, digest)});
  // Gathered through a buffer: lines go into it without a call each.
  std::string scene;
  scene.reserve(sceneBytes + blockBytesAtMost(set));
  tallyhost::TextOutput text(gatheringBufferSize, [&scene](std::string_view bytes) {
    scene.append(bytes);
    return true;
  });
  std::string reason;
  document.write(document.settings(), entries, added, text, reason);
  text.flush();
  return scene;
}

// About how many markers a scene file of that size holds: a marker's lines
// in the block take some 50 to 100 bytes.
std::size_t markersExpectedIn(std::uint64_t sceneBytes) {
  return static_cast<std::size_t>(sceneBytes / 64);
}

// Memory freed in many small pieces (the module's store) goes back to the
// system, instead of staying with the program beside the next large copy.
void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// Why the host refused the command, from its log.
std::string refusalOf(const std::vector<std::string> &log, const std::string &command) {
  const std::string refused = "Refused \"" + command + "\": ";
  for (auto line = log.rbegin(); line != log.rend(); ++line)
    if (line->starts_with(refused)) return line->substr(refused.size());
  return command + " was refused";
}

// Compares the master's block, as the host saves it, with the block handed
// to the module: the module saving back the very block it was given kept
// every marker.  A block it words otherwise (a name it cut, say) is
// recounted.
class KeptMarkersCheck final : public tallyhost::SavedBlockCheck {
 public:
  using Recount = std::function<bool(std::string &reason)>;
  KeptMarkersCheck(const BlockDigest &given, Recount recount)
      : given_(given), recount_(std::move(recount)) {}

  void start(const std::string &serverName) override {
    ours_ = serverName == masterServerName;
    saved_ = {};
  }
  void line(std::string_view text) override {
    if (ours_) saved_.addLine(text);
  }
  bool verdict(std::string &reason) override {
    return !ours_ || saved_ == given_ || recount_(reason);
  }

 private:
  BlockDigest given_;
  Recount recount_;
  BlockDigest saved_;
  bool ours_ = false;
};

}  // namespace

int MarkerScene::masterIndex() const {
  for (int index = 0; index < host_.masterCount(); ++index)
    if (host_.masterServerName(index) == masterServerName) return index;
  return -1;
}

bool MarkerScene::loadInHost(const std::function<bool()> &load) {
  refusals_.clear();
  host_.errorHandler = [this](const std::string &text) { refusals_.push_back(text); };
  const bool loaded = load();
  host_.errorHandler = nullptr;
  return loaded;
}

bool MarkerScene::open(const std::string &modulePath, const std::string &scenePath,
                       std::string &error) {
  if (!host_.loadModule(modulePath, error)) return false;
  if (!loadInHost([&] { return host_.loadScene(scenePath, error); })) return false;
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
  const SceneInfo &scene = host_.sceneInfo();
  timing_ = {scene.framesPerSecond, scene.renderFirstFrame, scene.renderLastFrame};
  // The master's lines are read as its save hands them out; the module's
  // copy of the markers goes once ours is read.
  BlockLineReader reader(1, markers_, markersExpectedIn(sceneStamp_.size));
  host_.masterBlockLines(index, [&reader](std::string_view line) { reader.line(line); });
  host_.clearScene();
  releaseFreedMemory();
  std::string reason;
  if (!reader.finish(reason)) {
    error = scenePath + ": the master's saved block cannot be read: " + reason;
    return false;
  }
  holdsUnreadRecords_ = markers_.firstRecordLine != 0;
  return true;
}

MarkerSet MarkerScene::takeMarkers() {
  MarkerSet taken = std::move(markers_);
  markers_ = {};
  return taken;
}

// A save pass of its own: rare, for a block the module words otherwise.
bool MarkerScene::holdsAll(std::size_t markers, std::string &error) {
  MarkerSet read;
  BlockLineReader reader(1, read);
  host_.masterBlockLines(masterIndex(), [&reader](std::string_view line) { reader.line(line); });
  std::string reason;
  if (!reader.finish(reason)) {
    error = "the module's block cannot be read back: " + reason;
    return false;
  }
  if (markerCount(read) == markers) return true;
  error = "the module kept " + std::to_string(markerCount(read)) + " of the " +
          std::to_string(markers) + " markers given";
  return false;
}

bool MarkerScene::write(MarkerSet set, const std::string &path, bool overScene, std::string &error,
                        Progress &progress) {
  // The new block is written from the markers alone: records in the block
  // that the module keeps without reading would be lost with the old one.
  if (holdsUnreadRecords_) {
    error = scenePath_ +
            ": the master's block holds records that tallymarker does not read (tallymarker "
            "check names them), which a new block would drop; the scene is left as it is";
    return false;
  }
  progress.phase("handing the markers to the module");
  tallyhost::FileBytes bytes;
  tallyhost::FileStamp stamp;
  if (!tallyhost::readWholeFile(scenePath_, "scene file", bytes, error, &stamp)) return false;
  if (stamp != sceneStamp_) {
    error = tallyhost::changedByAnotherProgram(scenePath_);
    return false;
  }
  const std::size_t sceneBytes = bytes.size();
  auto document = tallyhost::SceneDocument::parse(std::move(bytes), error);
  if (!document) {
    error = scenePath_ + ": " + error;
    return false;
  }
  BlockDigest given;
  std::string scene = withBlock(*document, sceneBytes, masterInFile_, set, given);
  const std::size_t markers = markerCount(set);
  // The markers and the old scene go before the host loads the new one.
  set = {};
  document.reset();
  const bool loaded =
      loadInHost([&] { return host_.loadSceneText(std::move(scene), scenePath_, error); });
  // The staged scene is the scene with a new block: the module keeps its
  // master unless it refuses that block (notices of the scene's own lines
  // that it does not read come again and are no refusal).
  if (loaded && masterIndex() >= 0) {
    progress.phase("saving the scene");
    // The save's own block of the master is the one checked, before the
    // file replaces the scene.
    KeptMarkersCheck check(
        given, [this, markers](std::string &reason) { return holdsAll(markers, reason); });
    host_.savedBlockCheck = &check;
    const bool saved =
        overScene ? host_.saveSceneOver(path, sceneStamp_, error) : host_.saveSceneAs(path, error);
    host_.savedBlockCheck = nullptr;
    return saved;
  }
  if (error.empty()) error = refusals_.empty() ? "the master is missing" : refusals_.front();
  error = "the module refused the new markers: " + error;
  return false;
}

}  // namespace interchange
