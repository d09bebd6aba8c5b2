// The module's server table as the host reads it, and the version each
// server class accepts.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "loaded_module.h"
#include "generic_command.h"
#include "master_handler.h"
#include "support/module_host.h"

namespace {

// Checks what the module shows its host before a server does any work. One part walks the raw
// server table and compares it, slot by slot, with a list built here, so the order of that list is
// part of the check. The other part calls the servers' activation functions with versions they
// must refuse, and compares a snapshot of the host taken before the call with one taken after it.
// The fixtures build on each other: ServerTable loads the module, and VersionRefusal adds the
// snapshot and a scene in which the commands have something to change.
struct ExpectedServer {
  std::string entryClass;
  std::string name;
  std::string longName;
  std::string shortName;
};

// Builds the list in slot order, so an index here is a slot in the module's table. Slots 0 to 15
// are the commands written out, 16 to 27 mark a frame with keys 1 to 12, 28 to 39 jump to those
// keys, 40 to 42 are the master's two servers and the panel command, and 43 is the details
// command. A new server goes at the end, or the slots after it shift.
std::vector<ExpectedServer> expectedServers() {
  std::vector<ExpectedServer> servers = {
      {"LayoutGeneric", "RX-D_JumpToRenderFirstFrame", "RX-D  Jump to First Frame (Render)",
       "To Start (Render)"},
      {"LayoutGeneric", "RX-D_JumpToRenderLastFrame", "RX-D  Jump to Last Frame (Render)",
       "To End (Render)"},
      {"LayoutGeneric", "RX-D_JumpToPreviewFirstFrame", "RX-D  Jump to First Frame (Preview)",
       "To Start (Preview)"},
      {"LayoutGeneric", "RX-D_JumpToPreviewLastFrame", "RX-D  Jump to Last Frame (Preview)",
       "To End (Preview)"},
      {"LayoutGeneric", "RX-D_NextFrameByRenderStep", "RX-D  Next Frame At Step (Render)",
       "Next Step (Render)"},
      {"LayoutGeneric", "RX-D_PreviousFrameByRenderStep", "RX-D  Previous Frame At Step (Render)",
       "Prev Step (Render)"},
      {"LayoutGeneric", "RX-D_NextFrameByPreviewStep", "RX-D  Next Frame At Step (Preview)",
       "Next Step (Preview)"},
      {"LayoutGeneric", "RX-D_PreviousFrameByPreviewStep", "RX-D  Previous Frame At Step (Preview)",
       "Prev Step (Preview)"},
      {"LayoutGeneric", "RX-D_SetRenderRangeToPreviewRange",
       "RX-D  Set Render Range to Preview Range", "Set Render To Preview"},
      {"LayoutGeneric", "RX-D_SetPreviewRangeToRenderRange",
       "RX-D  Set Preview Range to Render Range", "Set Preview To Render"},
      {"LayoutGeneric", "RX-D_JumpToNextMarker", "RX-D  Jump To Next Marker",
       "Jump To Next Marker"},
      {"LayoutGeneric", "RX-D_JumpToPreviousMarker", "RX-D  Jump To Previous Marker",
       "Jump To Previous Marker"},
      {"LayoutGeneric", "RX-D_JumpToNextMarkerGroup", "RX-D  Jump To Next Marker Group",
       "Jump To Next Marker Group"},
      {"LayoutGeneric", "RX-D_JumpToPreviousMarkerGroup", "RX-D  Jump To Previous Marker Group",
       "Jump To Previous Marker Group"},
      {"LayoutGeneric", "RX-D_MarkFrame", "RX-D  Mark Frame", "Mark Frame"},
      {"LayoutGeneric", "RX-D_UnmarkFrame", "RX-D  Unmark Frame", "Unmark Frame"},
  };
  for (int key = 1; key <= 12; ++key) {
    const std::string n = std::to_string(key);
    servers.push_back({"LayoutGeneric", "RX-D_MarkFrameAs" + n, "RX-D  Mark Frame As Key " + n,
                       "Mark Frame As Key " + n});
  }
  for (int key = 1; key <= 12; ++key) {
    const std::string n = std::to_string(key);
    servers.push_back({"LayoutGeneric", "RX-D_JumpToMarker" + n, "RX-D  Jump To Marker At Key " + n,
                       "Jump To Marker At Key " + n});
  }
  servers.push_back({"MasterHandler", "RX-D_TallyMarker", "RX-D  Tally Marker", "Tally Marker"});
  servers.push_back({"MasterInterface", "RX-D_TallyMarker", "RX-D  Tally Marker", "Tally Marker"});
  servers.push_back({"LayoutGeneric", "RX-D_TallyMarkerProperties", "RX-D  Tally Marker Panel",
                     "Tally Marker Panel"});
  // After the 43 that every release has, in their slots.
  servers.push_back({"LayoutGeneric", "RX-D_TallyMarkerDetails", "RX-D  Tally Marker Details",
                     "Tally Marker Details"});
  return servers;
}

// Google Test makes a new fixture, and so a new ModuleHost, for each test, so markers set by one
// test do not reach the next. The assertion in SetUp keeps the test body from running when the
// module did not load, as header() reads through the module pointer.
class ServerTable : public ::testing::Test {
 protected:
  ModuleHost mh;

  void SetUp() override { ASSERT_TRUE(mh.loaded); }
  const ModuleHeader &header() const { return mh.host.module()->header(); }
};

TEST_F(ServerTable, HeaderCarriesTheModuleNumbersAndStartsWithFour) {
  EXPECT_EQ(header().syncWord, 0x04121994u);
  EXPECT_EQ(header().moduleVersion, 3u);
  EXPECT_EQ(header().machineCode, 0x300u);
  // The startup function's result is a plain number carried in a pointer; it is compared and not
  // followed.
  EXPECT_EQ(header().onStartup(), reinterpret_cast<void *>(4));
}

// Walks the raw table, as Layout does, up to the entry whose fields are all empty.
TEST_F(ServerTable, HoldsFortyThreeServersInOrderThenTheDetailsCommandThenAnEmptyEntry) {
  const std::vector<ExpectedServer> expected = expectedServers();
  const ServerEntry *entry = header().serverTable;
  std::size_t slot = 0;
  for (; entry[slot].entryClass != nullptr; ++slot) {
    // This must come before expected[slot] is read, and it also ends the walk when the table runs
    // on past the expected servers.
    ASSERT_LT(slot, expected.size()) << "more servers than expected";
    const ServerEntry &server = entry[slot];
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(server.entryClass, expected[slot].entryClass);
    EXPECT_EQ(server.entryName, expected[slot].name);
    EXPECT_NE(server.activation, nullptr);
    // The tag list is read through this pointer next, so a null one has to end the test here.
    ASSERT_NE(server.entryTags, nullptr);
    EXPECT_STREQ(server.entryTags[0].tagText, expected[slot].longName.c_str());
    EXPECT_EQ(server.entryTags[0].tagCode, 0x409u);
    EXPECT_STREQ(server.entryTags[1].tagText, expected[slot].shortName.c_str());
    EXPECT_EQ(server.entryTags[1].tagCode, 0x10409u);
    // A third tag with no text and code 0 closes the list after the long and the short name.
    EXPECT_EQ(server.entryTags[2].tagText, nullptr);
    EXPECT_EQ(server.entryTags[2].tagCode, 0u);
  }
  // The assertion in the loop stops a table that is too long; this count catches one that ends
  // early.
  EXPECT_EQ(slot, 44u);
  EXPECT_EQ(entry[slot].entryName, nullptr);
  EXPECT_EQ(entry[slot].activation, nullptr);
  EXPECT_EQ(entry[slot].entryTags, nullptr);
  // The host's own list of servers must hold as many entries as the raw table has before its empty
  // one.
  EXPECT_EQ(mh.host.module()->servers().size(), 44u);
}

// The master handler, the panel command and the master texts share one name.
TEST_F(ServerTable, MasterHandlerAndInterfaceShareNameAndTags) {
  const tallyhost::LoadedModule &module = *mh.host.module();
  const ServerEntry *handler = module.findServer("MasterHandler", "RX-D_TallyMarker");
  const ServerEntry *interface = module.findServer("MasterInterface", "RX-D_TallyMarker");
  ASSERT_NE(handler, nullptr);
  ASSERT_NE(interface, nullptr);
  EXPECT_EQ(tallyhost::serverTag(*handler, 0x409), tallyhost::serverTag(*interface, 0x409));
  EXPECT_EQ(tallyhost::serverTag(*handler, 0x10409), tallyhost::serverTag(*interface, 0x10409));
}

// A local record whose evaluateCommand only counts the texts it is given.
struct CountingCommand {
  // The counter is static because evaluate is handed over as a plain function pointer and ignores
  // its first argument. It keeps its value between calls, so a test sets it to 0 before each
  // activation.
  static inline int texts = 0;
  static int32_t evaluate(void *, const char *) {
    ++texts;
    return 1;
  }
};

class VersionRefusal : public ServerTable {
 protected:
  // Everything a server could change that the host can see.
  struct Observed {
    // Only the number of log entries is kept, which is enough to show that a refused call wrote a
    // message.
    std::size_t logLength;
    int masters;
    int frame;
    std::vector<std::string> block;
    std::array<int32_t, 6> ranges;
  };

  // Reads the state afresh on each call and returns copies, so a later change in the host does not
  // alter an earlier snapshot. The values are listed in the order of Observed's fields, and the
  // first master's block is asked for only when there is a master.
  Observed observe() {
    const SceneInfo &scene = mh.host.sceneInfo();
    const InterfaceInfo &interface = mh.host.interfaceInfo();
    return {mh.host.log().size(),
            mh.masterCount(),
            mh.host.currentFrame(),
            mh.masterCount() > 0 ? mh.host.masterBlock(0) : std::vector<std::string>{},
            {scene.renderFirstFrame, scene.renderLastFrame, scene.renderFrameStep,
             interface.previewFirstFrame, interface.previewLastFrame, interface.previewFrameStep}};
  }

  static void expectSame(const Observed &before, const Observed &after) {
    EXPECT_EQ(before.logLength, after.logLength);
    EXPECT_EQ(before.masters, after.masters);
    EXPECT_EQ(before.frame, after.frame);
    EXPECT_EQ(before.block, after.block);
    EXPECT_EQ(before.ranges, after.ranges);
  }

  // A scene with a master and markers at three frames, one with each key
  // the commands use, the first selected: every command would act on it.
  void prepareScene() {
    // The frame also gives the key: 12, 24 and 36 divided by 12 are the keys 1, 2 and 3.
    for (int frame : {12, 24, 36}) {
      mh.host.setCurrentTime(frame / mh.host.sceneInfo().framesPerSecond);
      mh.run("RX-D_MarkFrameAs" + std::to_string(frame / 12));
    }
    mh.run("RX-D_JumpToMarker1");
    // The time ends on the middle marker, so there is a marker before it and one after it for the
    // jump commands to go to.
    mh.host.setCurrentTime(24 / mh.host.sceneInfo().framesPerSecond);
  }
};

TEST_F(VersionRefusal, CommandsRefuseVersionFourAndDoNothing) {
  prepareScene();
  for (const ServerEntry &server : mh.host.module()->servers()) {
    if (std::strcmp(server.entryClass, "LayoutGeneric") != 0) continue;
    // The panel command has its own test below.
    if (std::strcmp(server.entryName, "RX-D_TallyMarkerProperties") == 0) continue;
    SCOPED_TRACE(server.entryName);
    for (int32_t version : {4, 1, 3}) {
      // The snapshot is taken again for each version, so a difference belongs to the one call
      // between the two.
      const Observed before = observe();
      CountingCommand::texts = 0;
      // A command that went ahead despite the version could send its text through this record, and
      // the counter would show it.
      GenericCommandLocal local{nullptr, CountingCommand::evaluate};
      EXPECT_EQ(server.activation(version, mh.host.globalLookup(), &local, nullptr), 1);
      EXPECT_EQ(CountingCommand::texts, 0);
      expectSame(before, observe());
    }
  }
}

TEST_F(VersionRefusal, PanelCommandRefusesVersionFourAndOpensNothing) {
  const ServerEntry *server =
      mh.host.module()->findServer("LayoutGeneric", "RX-D_TallyMarkerProperties");
  ASSERT_NE(server, nullptr);
  const Observed before = observe();
  CountingCommand::texts = 0;
  GenericCommandLocal local{nullptr, CountingCommand::evaluate};
  EXPECT_EQ(server->activation(4, mh.host.globalLookup(), &local, nullptr), 1);
  EXPECT_EQ(CountingCommand::texts, 0);
  expectSame(before, observe());
}

TEST_F(VersionRefusal, MasterAndInterfaceRefuseVersionTwoAndFillNothing) {
  prepareScene();
  const tallyhost::LoadedModule &module = *mh.host.module();
  const Observed before = observe();

  InstanceFuncs funcs{};
  // 77 is only a mark: if the handler wrote any other type, even 0, the check after the call would
  // see it. The zeroed funcs and the null masterEvent serve the same end, as a pointer filled in
  // would no longer be null.
  MasterHandlerLocal handlerLocal{&funcs, nullptr, 77, nullptr, nullptr};
  const ServerEntry *handler = module.findServer("MasterHandler", "RX-D_TallyMarker");
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->activation(2, mh.host.globalLookup(), &handlerLocal, nullptr), 1);
  EXPECT_EQ(handlerLocal.masterType, 77);
  EXPECT_EQ(handlerLocal.masterEvent, nullptr);
  EXPECT_EQ(funcs.createInstance, nullptr);

  // Zeroed first, so that options is null unless the refused call sets it.
  MasterInterfaceLocal interfaceLocal{};
  const ServerEntry *interface = module.findServer("MasterInterface", "RX-D_TallyMarker");
  ASSERT_NE(interface, nullptr);
  EXPECT_EQ(interface->activation(2, mh.host.globalLookup(), &interfaceLocal, nullptr), 1);
  EXPECT_EQ(interfaceLocal.options, nullptr);

  expectSame(before, observe());
}

}  // namespace
