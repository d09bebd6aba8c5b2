/*
 * Moves a scene between its file and the running masters. A load parses the bytes into a
 * SceneDocument, clears the old scene, applies the settings and starts a master for each entry
 * whose server is found and whose block is accepted; other entries stay in the document as read. A
 * save goes the other way: saveTo gives writeWholeFile a callback, through which writeScene asks
 * each running master for its block. Both halves share appliedEntries and the masters' entry
 * indexes, which decide what becomes of an entry, and the stamp that ties the scene to its file.
 */
#include <algorithm>
#include <filesystem>
#include <new>

#include "echo_text.h"
#include "host_state.h"
#include "trimmed.h"
#include "utf8_path.h"
#include "whole_file.h"

namespace tallyhost {

namespace {

constexpr std::string_view sceneFile = "scene file";

// Equal text settles it without touching the disk, so a path still matches itself when its file is
// gone. Otherwise two spellings of one file count as the same; a failed comparison gives false
// instead of throwing.
bool sameFile(const std::string &path, const std::string &other) {
  std::error_code failure;
  return path == other ||
         std::filesystem::equivalent(pathFromUtf8(path), pathFromUtf8(other), failure);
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
  settings[SceneSetting::CurrentFrame] = owner.currentFrame();
  settings[SceneSetting::FramesPerSecond] = scene.framesPerSecond;
  return settings;
}

// The inverse of settingsNow, except that the current frame comes back as a time in seconds.
void Host::State::applySettings(const SceneSettings &settings) {
  // The cast cuts a fraction off toward zero: 10.7 becomes 10.
  const auto whole = [&](SceneSetting setting) { return static_cast<int32_t>(settings[setting]); };
  scene.renderFirstFrame = whole(SceneSetting::FirstFrame);
  scene.renderLastFrame = whole(SceneSetting::LastFrame);
  scene.renderFrameStep = whole(SceneSetting::FrameStep);
  interface.previewFirstFrame = whole(SceneSetting::PreviewFirstFrame);
  interface.previewLastFrame = whole(SceneSetting::PreviewLastFrame);
  interface.previewFrameStep = whole(SceneSetting::PreviewFrameStep);
  scene.framesPerSecond = settings[SceneSetting::FramesPerSecond];
  // Needs the rate set on the line before: frame 48 at 24 frames per second gives time 2.
  interface.currentTime = settings[SceneSetting::CurrentFrame] / scene.framesPerSecond;
}

bool Host::State::writeScene(TextOutput &out, std::string &reason, std::string &refusal) {
  std::vector<EntryOutput> entries(document.masters().size());
  std::vector<AddedMaster> added;
  // Marks the applied entries as dropped first; the loop over the masters then overwrites the mark
  // for those still running. With entries 0, 1 and 2, where 1 was refused at load and the master
  // of 2 has been removed since, 0 is replaced, 1 keeps its default action and 2 is dropped.
  for (std::size_t entry = 0; entry < entries.size(); ++entry)
    if (appliedEntries[entry]) entries[entry].action = EntryOutput::Action::Drop;
  for (const MasterPtr &master : masters) {
    // The source holds its own share of the master, but refers to the caller's refusal, which must
    // therefore outlive the write.
    BlockSource source = [this, master, &refusal](BlockLines &lines, std::string &failure) {
      return saveInto(master, lines, failure, refusal);
    };
    // A negative entry means that the master was applied after the load and has no place in the
    // document yet.
    if (master->entry < 0)
      added.push_back({master->serverName, {}, std::move(source)});
    else
      entries[static_cast<std::size_t>(master->entry)] = {
          EntryOutput::Action::Replace, {}, std::move(source)};
  }
  return document.write(settingsNow(), entries, added, out, reason);
}

// A block that could not be written whole, that its master reports it
// could not save, or that the owner's check refuses fails the save: the
// file keeps the block it has.
bool Host::State::saveInto(const MasterPtr &master, BlockLines &lines, std::string &reason,
                           std::string &refusal) {
  SavedBlockCheck *check = owner.savedBlockCheck;
  // Started before the pass, so that the check is ready for the block's first line.
  if (check != nullptr) check->start(master->serverName);
  std::string masterError;
  if (!savePass(master, lines, masterError, check)) {
    reason = "out of memory";
    return false;
  }
  // The master's own error goes to reason alone. The refusal stays empty, which is how saveTo
  // tells the two kinds of failure apart.
  if (!masterError.empty()) {
    reason = master->serverName + " could not save its block: " + masterError;
    return false;
  }
  // The verdict is asked for once the whole block has passed through and the master has reported
  // no error.
  if (check == nullptr || check->verdict(refusal)) return true;
  // A check may refuse without giving words; saveTo recognises a refusal by its text, so there
  // must be some.
  if (refusal.empty()) refusal = "the save was refused for " + master->serverName + "'s block";
  reason = refusal;
  return false;
}

// A file that cannot be read returns before anything is cleared, so the scene in memory stays as
// it was.
bool Host::loadScene(const std::string &path, std::string &error) {
  FileBytes bytes;
  FileStamp stamp;
  if (!readWholeFile(path, sceneFile, bytes, error, &stamp)) {
    showError(error);
    return false;
  }
  std::string reason;
  auto parsed = SceneDocument::parse(std::move(bytes), reason);
  return state_->loadDocument(std::move(parsed), reason, path, stamp, error);
}

// Without a stamp the scene gets no file: shownPath serves the messages alone, and saveScene
// refuses until saveSceneAs has given the scene a path.
bool Host::loadSceneText(std::string bytes, const std::string &shownPath, std::string &error) {
  std::string reason;
  auto parsed = SceneDocument::parse(std::move(bytes), reason);
  return state_->loadDocument(std::move(parsed), reason, shownPath, std::nullopt, error);
}

bool Host::State::loadDocument(std::optional<SceneDocument> parsed, const std::string &reason,
                               const std::string &path, const std::optional<FileStamp> &stamp,
                               std::string &error) {
  // Bytes that did not parse leave the current scene standing, since clearing comes after this
  // test.
  if (!parsed) {
    error = echoed(path) + ": " + reason;
    owner.showError(error);
    return false;
  }
  // Must come before the new document is moved in, because clearScene puts an empty one in its
  // place.
  owner.clearScene();
  document = std::move(*parsed);
  scenePath = stamp ? path : std::string();
  sceneStamp = stamp;
  applySettings(document.settings());
  for (const std::string &problem : document.problems())
    owner.showError(echoed(path) + ": " + problem);
  const auto &entries = document.masters();
  // Sized to the document before any master runs; the indexes match those of document.masters(),
  // and writeScene relies on that.
  appliedEntries.assign(entries.size(), false);
  for (std::size_t entry = 0; entry < entries.size(); ++entry)
    appliedEntries[entry] = applyEntry(entry, path);
  // Has to wait until the loop is done: applyEntry and keepUnreadLines still read the entries'
  // bodies.
  document.forgetReadBlocks(appliedEntries);
  // As after a command: every master gets its event, so it can tidy the
  // scene (remove its duplicates) before anything else happens.
  for (const MasterPtr &master : masters)
    owner.requestInstanceUpdate("MasterHandler", master->instance);
  deliverUpdates();
  return true;
}

// The result becomes the entry's mark in appliedEntries: true hands the entry over to its master,
// false leaves it to the document. A missing server returns false without a message.
bool Host::State::applyEntry(std::size_t entry, const std::string &path) {
  const MasterEntry &read = document.masters()[entry];
  if (!findServer("MasterHandler", read.serverName)) return false;
  const std::string where = echoed(path) + ": line " + std::to_string(read.lineNumber) + ": ";
  std::string refusal;
  const MasterPtr master = applyMaster(read.serverName, refusal);
  if (!master) {
    owner.showError(where + refusal);
    return false;
  }
  // Ties the master to its place in the file, so that a later save replaces this entry instead of
  // adding a second one.
  master->entry = static_cast<int>(entry);
  std::size_t readTo = 0;
  if (loadEntryBlock(master, read.body, where, refusal, readTo)) {
    keepUnreadLines(entry, readTo, where);
    return true;
  }
  // A block its master refuses (from a newer version, say) is not lost: the
  // entry stays in the file as it was read, and its master leaves the scene.
  owner.showError(where + refusal +
                  " / The entry is kept unchanged in the scene file but not shown.");
  // removeMaster takes a position, so the pointer is first turned into its index in the list.
  removeMaster(static_cast<std::size_t>(std::find(masters.begin(), masters.end(), master) -
                                        masters.begin()));
  return false;
}

// What the master shows while it loads is about its entry, and names it.
bool Host::State::loadEntryBlock(const MasterPtr &master, const LineRun &body,
                                 const std::string &where, std::string &error,
                                 std::size_t &readTo) {
  // Setting loadingEntry and binding the guard to it happen in one step; the destructor clears the
  // prefix on each way out, also when loadBlock throws, so later messages do not name this entry.
  struct EntryMessages {
    std::string &prefix;
    ~EntryMessages() { prefix.clear(); }
  } messages{loadingEntry = where};
  return loadBlock(master, body, error, readTo);
}

// Lines after those the master read (past its block's end) are no one's to
// drop: they stay where they stand, and the user is told once.
void Host::State::keepUnreadLines(std::size_t entry, std::size_t readTo, const std::string &where) {
  const MasterEntry &read = document.masters()[entry];
  const std::string_view body = read.body.text();
  // The master read to the end of the body, so nothing is left over.
  if (readTo >= body.size()) return;
  document.keepUnread(entry, readTo);
  // Fetched after keepUnread, which is what fills it in.
  const LineRun unread = document.masters()[entry].unread;
  int count = 0;
  bool blanksOnly = true;
  SceneLine line;
  for (std::size_t at = 0; unread.next(at, line); ++count)
    blanksOnly = blanksOnly && trimmed(line.text).empty();
  // Blank lines say nothing a reader could miss: kept, without a word.
  if (blanksOnly) return;
  int first = read.lineNumber + 1;
  for (std::size_t at = 0; at < readTo && read.body.next(at, line);) ++first;
  const int last = first + count - 1;
  const std::string lines = count == 1
                                ? "line " + std::to_string(first)
                                : "lines " + std::to_string(first) + " to " + std::to_string(last);
  owner.showError(where + read.serverName + " did not read " + lines + " of its entry / " +
                  (count == 1 ? "It is" : "They are") +
                  " kept in the scene file where they stand.");
}

bool Host::saveScene(std::string &error) {
  if (state_->scenePath.empty()) {
    error = "the scene has no file yet: save it with SaveSceneAs";
    return false;
  }
  return saveSceneAs(state_->scenePath, error);
}

// The stamp matters when the target is the file the scene came from; a save to another path goes
// ahead without one.
bool Host::saveSceneAs(const std::string &path, std::string &error) {
  const std::optional<FileStamp> &loaded = state_->sceneStamp;
  if (!loaded || !sameFile(path, state_->scenePath)) return state_->saveTo(path, nullptr, error);
  const auto now = stampOf(path);
  // The user's yes drops the stamp check. With a no, or without a handler, the loaded stamp is
  // passed on, so the write is still held to the file as it was loaded.
  if (now && *now != *loaded && overwriteChangedHandler && overwriteChangedHandler(path))
    return state_->saveTo(path, nullptr, error);
  return state_->saveTo(path, &*loaded, error);
}

// Here the caller brings the stamp to compare with, in place of the scene's own.
bool Host::saveSceneOver(const std::string &path, const FileStamp &unchangedSince,
                         std::string &error) {
  return state_->saveTo(path, &unchangedSince, error);
}

bool Host::State::saveTo(const std::string &path, const FileStamp *unchangedSince,
                         std::string &error) {
  std::string refusal;
  const FileContent content = [&](TextOutput &out, std::string &reason) {
    return writeScene(out, reason, refusal);
  };
  FileStamp written;
  // Events the masters ask for while they save wait until the file is
  // replaced, so that it holds the scene as it stood when the save began.
  ModuleCall call(*this);
  // Collecting the blocks can run out of memory; that becomes an ordinary error here and does not
  // leave the host as an exception.
  try {
    if (!writeWholeFile(path, sceneFile, content, error, unchangedSince, &written)) {
      // The check's refusal is its own word, not a fault of the file.
      if (!refusal.empty()) error = refusal;
      return false;
    }
  } catch (const std::bad_alloc &) {
    error =
        "out of memory while the scene was put together; " + echoed(path) + " is left as it was";
    return false;
  }
  // Reached after a successful write alone: the scene now belongs to this path, and the next save
  // compares with the file just written.
  scenePath = path;
  sceneStamp = written;
  return true;
}

// The masters go first, as their entry indexes refer to the document replaced below. Pending
// updates are cleared after them, so that requests made while they are destroyed are dropped too.
void Host::clearScene() {
  state_->destroyAllMasters();
  state_->pendingUpdates.clear();
  state_->document = SceneDocument::newScene();
  state_->appliedEntries.clear();
  state_->scenePath.clear();
  state_->sceneStamp.reset();
  state_->applySettings(state_->document.settings());
}

const std::string &Host::scenePath() const {
  return state_->scenePath;
}

const std::optional<FileStamp> &Host::sceneFileStamp() const {
  return state_->sceneStamp;
}

}  // namespace tallyhost
