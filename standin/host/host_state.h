// The host's inner state, shared by the files that implement Host.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "c_boundary.h"
#include "command_parser.h"
#include "global_registry.h"
#include "host.h"
#include "loaded_module.h"
#include "scene_document.h"
#include "info_messages.h"
#include "item_info.h"
#include "master_handler.h"

namespace tallyhost {

// One master handler instance in the scene, with the records the host hands
// its server.  Shared, so that a master removed while it is being called
// stays valid until that call returns.
struct MasterInstance {
  std::string serverName;
  InstanceFuncs funcs{};
  ItemFuncs items{};
  MasterHandlerLocal local{};
  MasterInterfaceLocal interfaceLocal{};
  void *instance = nullptr;
  bool alive = true;
  int entry = -1;  // its entry in the scene document, or -1 when applied since
};
using MasterPtr = std::shared_ptr<MasterInstance>;

struct Host::State {
  explicit State(Host &owner);

  // Modules and servers.
  const ServerEntry *findServer(const std::string &entryClass, const std::string &name) const;
  int32_t activate(const ServerEntry &server, int32_t version, void *localRecord);

  // Commands.
  bool execute(const Command &command, std::string &reason);
  bool goToFrame(double frame, std::string &reason);
  bool executeApply(const Command &command, std::string &reason);
  bool executeRemove(const Command &command, std::string &reason);
  bool executeServer(const Command &command, std::string &reason);

  // Masters.  Layout numbers a scene's masters by every entry, also those
  // the host keeps as read (their server missing, or their block refused):
  // each slot is a running master, or the entry kept in its place.  The
  // masters applied since the scene was read come after its entries.
  struct MasterSlot {
    MasterPtr master;   // none for an entry kept as read
    std::size_t entry;  // that entry
  };
  std::vector<MasterSlot> masterSlots() const;
  MasterPtr applyMaster(const std::string &serverName, std::string &reason);
  void removeMaster(std::size_t position);  // from 0
  void destroyAllMasters();
  void sendEvent(const MasterPtr &master, int32_t eventCode, void *eventData);
  void eventToAll(int32_t eventCode, void *eventData);
  void deliverUpdates();
  // The master's save, its lines given to `lines` (and shown to `check`);
  // false when a line could not be taken.  `refusal` gets the error text
  // the master returns.
  bool savePass(const MasterPtr &master, BlockLines &lines, std::string &refusal,
                SavedBlockCheck *check = nullptr);
  // The same with the lines handed to `line` alone.
  bool savePass(const MasterPtr &master, const std::function<void(std::string_view)> &line,
                std::string &refusal);
  // The master's block as one text, its error shown.
  SavedBlock saveBlock(const MasterPtr &master);
  // One save pass over the masters, each block beside its master; throws
  // std::bad_alloc when a block could not be taken whole.
  std::vector<std::pair<MasterPtr, SavedBlock>> saveAllBlocks();
  // False with the master's error text when its load fails; readTo is the
  // offset in body after the last line the master read.
  bool loadBlock(const MasterPtr &master, const LineRun &body, std::string &error,
                 std::size_t &readTo);
  // The same with every message the master shows meanwhile beginning with where.
  bool loadEntryBlock(const MasterPtr &master, const LineRun &body, const std::string &where,
                      std::string &error, std::size_t &readTo);

  // The scene of a document read from path (a file of that stamp, or none:
  // the scene then has no file), or none, for the reason given, when its
  // bytes are no scene; errors are shown, naming the path.
  bool loadDocument(std::optional<SceneDocument> parsed, const std::string &reason,
                    const std::string &path, const std::optional<FileStamp> &stamp,
                    std::string &error);
  // Applies and loads the master of a document entry read from path; false
  // when the entry stays as it was read (its server is missing, or its
  // master refused it).  Errors are shown, naming the entry's line.
  bool applyEntry(std::size_t entry, const std::string &path);
  void keepUnreadLines(std::size_t entry, std::size_t readTo, const std::string &where);

  // Scene values in the form the scene file holds them.
  SceneSettings settingsNow() const;
  void applySettings(const SceneSettings &settings);
  // The scene file's bytes into out, each master's block written as the
  // writer reaches its entry and shown to the owner's check; false with the
  // reason when a master's save fails, or with `refusal` when the check
  // refuses a block.
  bool writeScene(TextOutput &out, std::string &reason, std::string &refusal);
  bool saveInto(const MasterPtr &master, BlockLines &lines, std::string &reason,
                std::string &refusal);
  bool saveTo(const std::string &path, const FileStamp *unchangedSince, std::string &error);

  Host &owner;
  std::vector<std::unique_ptr<LoadedModule>> modules;
  GlobalRegistry globals;
  InfoMessages infoMessages{};
  ItemInfo itemInfo{};
  SceneInfo scene{};
  InterfaceInfo interface {};
  std::deque<bool> answers;

  std::vector<MasterPtr> masters;
  std::vector<std::weak_ptr<MasterInstance>> pendingUpdates;
  int callDepth = 0;
  bool delivering = false;

  SceneDocument document = SceneDocument::newScene();
  // Per document entry: applied at load, or removed since; a save drops such
  // an entry unless a running master writes it.
  std::vector<bool> appliedEntries;
  std::string scenePath;
  // While a master loads its entry: the file and line of that entry, which
  // begin every message the master shows meanwhile.
  std::string loadingEntry;
  // The scene file as last loaded or saved: a save over it checks that no
  // other program has written it since.
  std::optional<FileStamp> sceneStamp;
  std::vector<std::string> log;
};

// Every call into a module runs inside one; when the outermost ends, the
// instance updates asked for during it are delivered.
class ModuleCall {
 public:
  explicit ModuleCall(Host::State &state) : state_(state) { ++state_.callDepth; }
  ~ModuleCall() {
    if (--state_.callDepth == 0) state_.deliverUpdates();
  }
  ModuleCall(const ModuleCall &) = delete;
  ModuleCall &operator=(const ModuleCall &) = delete;

 private:
  Host::State &state_;
};

// The C entry points a module is given (host_services.cpp); it gets them
// behind the wall of c_boundary.h, as moduleLookup and moduleEvaluate.
void *lookupGlobal(const char *name, int32_t useMode);
int32_t evaluateForModule(void *context, const char *commandText);
inline constexpr auto moduleLookup = guarded<&lookupGlobal>;
inline constexpr auto moduleEvaluate = guarded<&evaluateForModule>;
void fillServiceTables(Host::State &state);

}  // namespace tallyhost
