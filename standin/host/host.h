// The stand-in Layout: loads modules, offers the host services by name,
// evaluates Layout command texts, keeps the scene with its master handlers,
// reads and writes scene files and shows dialogs.  It knows nothing of
// markers: it hosts any module that speaks the interfaces under module/.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface_info.h"
#include "module_header.h"
#include "saved_block_check.h"
#include "scene_info.h"
#include "whole_file.h"

namespace tallyhost {

class LoadedModule;

class Host {
 public:
  Host();
  ~Host();  // clears the scene, then unloads the modules
  Host(const Host &) = delete;
  Host &operator=(const Host &) = delete;

  // The host whose services the global lookup serves; the latest one made.
  static Host *active();

  // Modules.  An error names the file and the reason.
  bool loadModule(const std::string &path, std::string &error);
  // Destroys the scene's masters, then the modules go; the log names every
  // global acquired more often than released.
  void unloadModules();
  const LoadedModule *module() const;

  // Globals.  A toolkit registers its "LWPanelServices" table here.
  void registerGlobal(const std::string &name, void *record);
  GlobalLookup globalLookup() const;
  // One line per name with more acquisitions than releases.
  std::vector<std::string> unreleasedGlobals() const;
  void setProductVersion(int major, int minor);

  // Layout's command line: evaluates the text, then gives every master an event.
  bool runCommand(const std::string &text);
  // What a module's evaluateCommand does: evaluate and log, no extra event.
  bool evaluate(const std::string &text);

  // The scene.
  SceneInfo &sceneInfo();
  InterfaceInfo &interfaceInfo();
  // As the frame slider: masters get their event.  A time that is not
  // finite is refused, changing nothing.
  bool setCurrentTime(double seconds);
  int currentFrame() const;

  // Dialogs: a yes/no question takes the next queued answer, No when none is
  // queued (and the log says so), unless an interactive handler is set.
  void queueAnswer(bool yes);
  std::function<bool(const std::string &title, const std::string &text)> confirmHandler;
  std::function<void(const std::string &text)> errorHandler;

  // Master handlers applied to the scene, in the scene's order (index from 0).
  int masterCount() const;
  std::string masterServerName(int index) const;
  std::string describeMaster(int index) const;
  std::vector<std::string> masterBlock(int index);  // the lines its save writes now
  // The same lines as one text, each ended by "\n", without a string per line.
  std::string masterBlockText(int index);
  // Every master's block as a save collects them: in order, in one pass.
  std::vector<std::vector<std::string>> masterBlocks();
  // The same pass with each block as the one text it writes, its lines ended by '\n'.
  std::vector<std::string> masterBlockTexts();
  // The same lines as masterBlock, handed to `line` one by one as the pass
  // writes them, so that no block is held whole; throws std::bad_alloc when
  // a line could not be taken.
  void masterBlockLines(int index, const std::function<void(std::string_view line)> &line);
  bool openMasterOptions(int index);  // its interface's options entry

  // Scene files.  A save over the scene's own file, after another program
  // has written that file since it was loaded or saved here, is refused
  // unless overwriteChangedHandler, asked with the path, says to overwrite.
  bool loadScene(const std::string &path, std::string &error);
  // The same for a scene file's bytes that no file holds: the scene has no
  // file yet, and the messages name it shownPath.
  bool loadSceneText(std::string bytes, const std::string &shownPath, std::string &error);
  bool saveScene(std::string &error);
  bool saveSceneAs(const std::string &path, std::string &error);
  // As saveSceneAs, the file at the path being still the one stamped.
  bool saveSceneOver(const std::string &path, const FileStamp &unchangedSince, std::string &error);
  std::function<bool(const std::string &path)> overwriteChangedHandler;
  // Shown every master's block by every save as it writes it, and asked
  // after each block whether the save goes on; kept alive by the owner.
  SavedBlockCheck *savedBlockCheck = nullptr;
  void clearScene();
  const std::string &scenePath() const;
  // The scene file as last loaded or saved; none for a scene without one.
  const std::optional<FileStamp> &sceneFileStamp() const;

  // Instance updates asked for outside a host call (say from a panel callback
  // the toolkit made) wait here; every host call also delivers them.
  void deliverUpdates();

  // The services as a module reaches them through the globals.
  void showError(const std::string &text);
  bool confirmYesNo(const std::string &title, const std::string &text);
  bool requestInstanceUpdate(const std::string &className, void *instance);
  const char *serverName(const std::string &className, int index) const;  // from 1

  // The log: every evaluated text, every dialog and its answer, every refusal.
  // Lines: the text as evaluated; `Refused "TEXT": REASON`; `Error: TEXT`;
  // `Question "TITLE": TEXT -> Yes`, `-> No`, or `-> No (no answer queued)`;
  // `Unreleased at unload: NAME: acquired A, released R`.
  // A dialog's second line follows its text after " / ".
  const std::vector<std::string> &log() const;
  void logLine(const std::string &line);
  std::function<void(const std::string &line)> onLog;  // also told each new line

  // The inner state, known only to the host's own files.
  struct State;

 private:
  friend void *lookupGlobal(const char *name, int32_t useMode);

  std::unique_ptr<State> state_;
};

}  // namespace tallyhost
