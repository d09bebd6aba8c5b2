// The globals a module looks up: the registry with its use counts, the
// scene records, product info, the message dialogs and the item info.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "host.h"
#include "info_messages.h"
#include "item_info.h"
#include "product_info.h"
#include "support/module_under_test.h"

namespace {

// The std::string wrapper lets the directory macro be joined to the file name with +, and the
// slash is supplied here. The boundary, unload and item info tests below load this module.
const std::string masterModule = std::string(TALLYMARKER_FIXTURE_DIR) + "/fixture_master_module.p";

TEST(Globals, AnswerExactNamesWithTheSameRecordEveryTime) {
  tallyhost::Host host;
  const GlobalLookup lookup = host.globalLookup();
  // The use argument affects only the counting, so a transient lookup and an acquire must both
  // return the host's own record, compared here by address.
  EXPECT_EQ(lookup(SCENE_INFO_GLOBAL, GLOBAL_USE_TRANSIENT), &host.sceneInfo());
  EXPECT_EQ(lookup(SCENE_INFO_GLOBAL, GLOBAL_USE_ACQUIRE), &host.sceneInfo());
  EXPECT_EQ(lookup(INTERFACE_INFO_GLOBAL, GLOBAL_USE_TRANSIENT), &host.interfaceInfo());
  EXPECT_EQ(lookup(INFO_MESSAGES_GLOBAL, 0), lookup(INFO_MESSAGES_GLOBAL, 0));
  EXPECT_NE(lookup("Instance Update", 0), nullptr);
  EXPECT_NE(lookup("LW Item Info 3", 0), nullptr);
  // Names match as whole strings: dropping the trailing number, changing the case or adding a
  // trailing space each gives null.
  EXPECT_EQ(lookup("LW Scene Info", 0), nullptr);
  EXPECT_EQ(lookup("lw scene info 2", 0), nullptr);
  EXPECT_EQ(lookup("LW Scene Info 2 ", 0), nullptr);
  int record = 0;
  // The host hands back the very pointer it was given, so the caller's record has to stay alive
  // for as long as it may be looked up.
  host.registerGlobal("LWPanelServices", &record);
  EXPECT_EQ(lookup("LWPanelServices", GLOBAL_USE_ACQUIRE), &record);
}

TEST(Boundary, AHostFailureWhileTheModuleCallsReachesItAsTheFailureValue) {
  tallyhost::Host host;
  std::string error;
  ASSERT_TRUE(host.loadModule(moduleUnderTest(), error)) << error;
  // evaluateCommand: the log runs out of memory as the module's GoToFrame is logged.
  host.onLog = [](const std::string &line) {
    // Only lines starting with GoToFrame throw, so the failure strikes in the command the module
    // issues and other log lines still pass.
    if (line.starts_with("GoToFrame")) throw std::bad_alloc();
  };
  EXPECT_NO_THROW(EXPECT_TRUE(host.runCommand("RX-D_JumpToRenderLastFrame")));
  // confirmYesNo: the dialog fails, which reads as No.
  host.onLog = nullptr;
  host.confirmHandler = [](const std::string &, const std::string &) -> bool {
    throw std::bad_alloc();
  };
  // The preview end is moved to 30 so that the answer shows: a Yes would bring the render end to
  // 30, while a No leaves it at 60.
  ASSERT_TRUE(host.evaluate("PreviewLastFrame 30"));
  EXPECT_NO_THROW(EXPECT_TRUE(host.runCommand("RX-D_SetRenderRangeToPreviewRange")));
  EXPECT_EQ(host.sceneInfo().renderLastFrame, 60);
  host.confirmHandler = nullptr;
  // The host and the module go on as before.
  ASSERT_TRUE(host.runCommand("RX-D_JumpToRenderLastFrame"));
  EXPECT_EQ(host.currentFrame(), 60);
}

TEST(Boundary, AFailingErrorDialogDoesNotUnwindThroughTheModule) {
  tallyhost::Host host;
  std::string error;
  ASSERT_TRUE(host.loadModule(masterModule, error)) << error;
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  // The fixture reports each event through showError.
  host.errorHandler = [](const std::string &) { throw std::runtime_error("no dialog"); };
  EXPECT_NO_THROW(EXPECT_TRUE(host.runCommand("GoToFrame 2")));
  host.errorHandler = nullptr;
  // The fixture's closing message can be logged only if control returned to it after the earlier
  // dialogs threw. Its presence also shows that an error reaches the log even when the handler
  // fails.
  EXPECT_EQ(host.log().back(), "Error: event done of #1") << "the event ran to its end";
}

TEST(Globals, ProductInfoIsTheVersionWordItself) {
  tallyhost::Host host;
  // The returned pointer is a number in disguise and must never be dereferenced. Each call looks
  // it up afresh, so a changed version shows at once.
  const auto word = [&] {
    return reinterpret_cast<uintptr_t>(host.globalLookup()(PRODUCT_INFO_GLOBAL, 0));
  };
  EXPECT_EQ(word(), 0x650000u);  // 6.5: major in bits 20-23, minor in bits 16-19
  // 9 in bits 20-23 gives 0x900000 and 2 in bits 16-19 gives 0x020000, together 0x920000.
  host.setProductVersion(9, 2);
  EXPECT_EQ(word(), 0x920000u);
  // 15 is the largest value four bits hold, so both fields are full without spilling into each
  // other.
  host.setProductVersion(15, 15);
  EXPECT_EQ(word(), 0xFF0000u);
}

TEST(Globals, ReportNamesAcquiredMoreOftenThanReleased) {
  tallyhost::Host host;
  const GlobalLookup lookup = host.globalLookup();
  int panels = 0;
  host.registerGlobal("LWPanelServices", &panels);
  lookup("LWPanelServices", GLOBAL_USE_ACQUIRE);
  lookup("LWPanelServices", GLOBAL_USE_ACQUIRE);
  lookup("LWPanelServices", GLOBAL_USE_RELEASE);
  lookup(SCENE_INFO_GLOBAL, GLOBAL_USE_ACQUIRE);
  lookup(SCENE_INFO_GLOBAL, GLOBAL_USE_RELEASE);
  // Neither a transient lookup nor an acquire of an unknown name may appear in the report, and the
  // balanced scene info drops out too.
  lookup(INTERFACE_INFO_GLOBAL, GLOBAL_USE_TRANSIENT);
  lookup("No Such Global", GLOBAL_USE_ACQUIRE);
  EXPECT_EQ(host.unreleasedGlobals(),
            std::vector<std::string>{"LWPanelServices: acquired 2, released 1"});
  // The second release brings the counts to 2 and 2, which clears the entry.
  lookup("LWPanelServices", GLOBAL_USE_RELEASE);
  EXPECT_TRUE(host.unreleasedGlobals().empty());
}

TEST(Globals, UnloadingTheModulesLogsWhatTheyLeftAcquired) {
  tallyhost::Host host;
  std::string error;
  ASSERT_TRUE(host.loadModule(masterModule, error)) << error;
  int panels = 0;
  host.registerGlobal("LWPanelServices", &panels);
  // Uses are counted by name, not by caller, so acquiring from the test stands for a module that
  // forgot to release.
  host.globalLookup()("LWPanelServices", GLOBAL_USE_ACQUIRE);
  host.globalLookup()(SCENE_INFO_GLOBAL, GLOBAL_USE_ACQUIRE);
  host.globalLookup()(SCENE_INFO_GLOBAL, GLOBAL_USE_RELEASE);
  host.unloadModules();
  EXPECT_EQ(host.log(), std::vector<std::string>{
                            "Unreleased at unload: LWPanelServices: acquired 1, released 0"});
  host.unloadModules();  // nothing loaded: nothing to report again
  EXPECT_EQ(host.log().size(), 1u);
}

// The lookup is not bound to the host it was taken from; it resolves against the active one, the
// newest still alive. When the inner host is destroyed, the first becomes active again.
TEST(Globals, TheLookupServesTheLatestLiveHost) {
  tallyhost::Host first;
  {
    tallyhost::Host second;
    EXPECT_EQ(tallyhost::Host::active(), &second);
    EXPECT_EQ(first.globalLookup()(SCENE_INFO_GLOBAL, 0), &second.sceneInfo());
  }
  EXPECT_EQ(tallyhost::Host::active(), &first);
  EXPECT_EQ(first.globalLookup()(SCENE_INFO_GLOBAL, 0), &first.sceneInfo());
}

// Because the lookup serves the active host, the argument must be the latest live one, or the
// messages would go to another host.
InfoMessages &messages(tallyhost::Host &host) {
  return *static_cast<InfoMessages *>(host.globalLookup()(INFO_MESSAGES_GLOBAL, 0));
}

TEST(Dialogs, ErrorsGoToTheLogAndTheHandler) {
  tallyhost::Host host;
  std::vector<std::string> shown;
  host.errorHandler = [&](const std::string &text) { shown.push_back(text); };
  // A null second line is left out entirely; otherwise the two lines are joined with " / ", the
  // same for handler and log.
  messages(host).showError("Cannot go on", nullptr);
  messages(host).showError("Cannot go on", "second line");
  EXPECT_EQ(shown, (std::vector<std::string>{"Cannot go on", "Cannot go on / second line"}));
  EXPECT_EQ(host.log(),
            (std::vector<std::string>{"Error: Cannot go on", "Error: Cannot go on / second line"}));
}

TEST(Dialogs, QuestionsTakeTheQueuedAnswersThenNo) {
  tallyhost::Host host;
  host.queueAnswer(true);
  host.queueAnswer(false);
  host.queueAnswer(true);
  std::vector<int32_t> answers;
  // Four questions meet three queued answers, taken in the order queued. The fourth falls back to
  // No, and its log line says that none was queued.
  for (int i = 0; i < 4; ++i)
    answers.push_back(messages(host).confirmYesNo("Copy", "Sure?", nullptr));
  EXPECT_EQ(answers, (std::vector<int32_t>{1, 0, 1, 0}));
  EXPECT_EQ(host.log().front(), "Question \"Copy\": Sure? -> Yes");
  EXPECT_EQ(host.log()[1], "Question \"Copy\": Sure? -> No");
  EXPECT_EQ(host.log().back(), "Question \"Copy\": Sure? -> No (no answer queued)");
}

TEST(Dialogs, AnInteractiveHandlerAnswersInsteadOfTheQueue) {
  tallyhost::Host host;
  // The queued No contradicts the handler's Yes, so a result of 1 proves that the handler takes
  // precedence.
  host.queueAnswer(false);
  std::string asked;
  host.confirmHandler = [&](const std::string &title, const std::string &text) {
    asked = title + "|" + text;
    return true;
  };
  EXPECT_EQ(messages(host).confirmYesNo("Copy", "Sure?", "Really"), 1);
  EXPECT_EQ(asked, "Copy|Sure? / Really");
  EXPECT_EQ(host.log().back(), "Question \"Copy\": Sure? / Really -> Yes");
}

TEST(ItemInfo, NamesTheScenesMastersCountedFromOne) {
  tallyhost::Host host;
  std::string error;
  ASSERT_TRUE(host.loadModule(masterModule, error)) << error;
  auto *items = static_cast<ItemInfo *>(host.globalLookup()(ITEM_INFO_GLOBAL, 0));
  // Loading the module only makes the server available; until one is applied there is no first
  // master to name.
  EXPECT_EQ(items->serverName(nullptr, "MasterHandler", 1), nullptr);
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  // Applying the same server twice creates two separate entries, so positions 1 and 2 both answer
  // with its name, while 0 and 3 fall outside the range.
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  EXPECT_STREQ(items->serverName(nullptr, "MasterHandler", 1), "Fixture_Master");
  EXPECT_STREQ(items->serverName(nullptr, "MasterHandler", 2), "Fixture_Master");
  EXPECT_EQ(items->serverName(nullptr, "MasterHandler", 3), nullptr);
  EXPECT_EQ(items->serverName(nullptr, "MasterHandler", 0), nullptr);
  EXPECT_EQ(items->serverName(nullptr, "ChannelHandler", 1), nullptr);
  // Masters belong to the scene, which is asked for with a null item; any other item has none.
  int item = 0;
  EXPECT_EQ(items->serverName(&item, "MasterHandler", 1), nullptr);
}

}  // namespace
