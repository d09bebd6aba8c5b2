// Scene files: what a load reads, and that a save writes back every line it
// does not own byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host.h"
#ifndef _WIN32
#include "support/fifo_peer.h"
#endif
#include "support/module_under_test.h"

namespace {

namespace fs = std::filesystem;

// Loads scene files into a Host, changes something, saves, and compares the saved bytes with the
// expected ones. The fixture writes its inputs into a temporary folder; load and saved wrap
// loadScene and saveSceneAs, and roundTrip joins them. SceneFiles runs on the fixture module,
// whose masters keep their block lines as read, while TallyMarkerScenes overrides modulePath to
// run the same helpers on the module under test. The refusal tests check that a bad file leaves
// the loaded scene alone, and that a failed save leaves the file on disk alone.
const std::string masterModule = std::string(TALLYMARKER_FIXTURE_DIR) + "/fixture_master_module.p";
// These files lie in the source tree and are only read; the tests that load them save into their
// own folder.
const fs::path samples = fs::path(TALLYMARKER_SOURCE_DIR) / "tests/data/samples";

// Binary mode keeps line endings as they are on every platform. A file that cannot be opened gives
// an empty string, so a caller that needs the file must check for that.
std::string readBytes(const fs::path &path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces the first match alone and returns the text unchanged if there is none. "LastFrame 60"
// also matches inside "PreviewLastFrame 60", so the order of the lines decides which one changes.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const std::string keptNote = " / The entry is kept unchanged in the scene file but not shown.";

// Expects text with bare line feeds; a "\r\n" already there would become "\r\r\n".
std::string withCrlf(const std::string &text) {
  std::string result;
  for (char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return result;
}

class SceneFiles : public testing::Test {
 protected:
  // The fixture module, unless a test suite needs another.
  virtual std::string modulePath() const { return masterModule; }

  void SetUp() override {
    std::string error;
    // modulePath is virtual and SetUp runs on the complete object, so a derived suite gets its own
    // module here. In the constructor of this class the call would still reach the base version.
    ASSERT_TRUE(host.loadModule(modulePath(), error)) << error;
    dir = fs::temp_directory_path() / ("host_scene_files_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path write(const std::string &name, const std::string &bytes) {
    const fs::path path = dir / name;
    // Replaces a file of the same name. The stream closes at the end of the statement, so a load
    // that follows sees all the bytes.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  void load(const fs::path &path) {
    std::string error;
    // A failed ASSERT leaves this helper, not the test that called it: the test goes on with the
    // scene it had before.
    ASSERT_TRUE(host.loadScene(path.string(), error)) << error;
  }
  std::string saved() {
    const fs::path path = dir / "saved.lws";
    std::string error;
    // An EXPECT, because ASSERT needs a function that returns nothing. The save also makes
    // saved.lws the scene's file, so a saveScene after it would write there and not to the file
    // loaded.
    EXPECT_TRUE(host.saveSceneAs(path.string(), error)) << error;
    return readBytes(path);
  }
  // Leaves the scene loaded, so callers can look at the host's values afterwards.
  std::string roundTrip(const std::string &bytes) {
    load(write("scene.lws", bytes));
    return saved();
  }

  tallyhost::Host host;
  fs::path dir;
};

TEST_F(SceneFiles, TheSamplesSaveBackByteForByte) {
  for (const char *name : {"move_x.lws", "move_x_oldformat_6.lws", "move_x_oldformat_56.lws"}) {
    const std::string original = readBytes(samples / name);
    ASSERT_FALSE(original.empty()) << name;
    load(samples / name);
    EXPECT_EQ(saved(), original) << name;
    // The first save must leave the host with all it needs to write the same bytes again.
    EXPECT_EQ(saved(), original) << name << ": a second save";
    EXPECT_EQ(roundTrip(withCrlf(original)), withCrlf(original)) << name;
  }
}

// The host lets the file's text go once its masters have read their blocks,
// yet a line its master writes back as it was read keeps its own ending.
TEST_F(SceneFiles, ABlockOfMixedEndingsKeepsThemThroughSaves) {
  const std::string original =
      "LWSC\n3\nPlugin MasterHandler 1 Fixture_Master\nfirst\r\nsecond\nthird\r\nEndPlugin\n"
      "AddLight\r\n";
  EXPECT_EQ(roundTrip(original), original);
  EXPECT_EQ(saved(), original) << "a second save";
  // The file stops inside the block, with no line ending after "only". The save adds the missing
  // EndPlugin line after the file's own kind of ending, and leaves the new last line unended as
  // the old one was.
  const std::string lastLineUnended = "LWSC\r\n3\r\nPlugin MasterHandler 1 Fixture_Master\r\nonly";
  EXPECT_EQ(roundTrip(lastLineUnended), lastLineUnended + "\r\nEndPlugin");
}

// Another program that saved the scene as a new file renamed over it has
// changed it even at the same size and time: the file is another one, and
// the save leaves it as that program wrote it.
TEST_F(SceneFiles, ASceneAnotherProgramReplacedAtItsSizeAndTimeIsNotOverwritten) {
  const fs::path scene = write("scene.lws", "LWSC\n3\n\nFirstFrame 1\n");
  load(scene);
  const std::string theirs = "LWSC\n3\n\nFirstFrame 2\n";
  const fs::path other = write("theirs.lws", theirs);
  // The two texts differ in one digit and so have the same length; with the time copied too, size
  // and time cannot tell the files apart. The rename then puts a different file under the old
  // name.
  fs::last_write_time(other, fs::last_write_time(scene));
  fs::rename(other, scene);
  std::string error;
  EXPECT_FALSE(host.saveScene(error));
  EXPECT_NE(error.find("was changed by another program"), std::string::npos) << error;
  EXPECT_EQ(readBytes(scene), theirs);
}

TEST_F(SceneFiles, LoadingReadsTheSceneWideValues) {
  load(samples / "move_x.lws");
  EXPECT_EQ(host.sceneInfo().renderFirstFrame, 1);
  EXPECT_EQ(host.sceneInfo().renderLastFrame, 60);
  EXPECT_EQ(host.sceneInfo().renderFrameStep, 1);
  EXPECT_EQ(host.interfaceInfo().previewFirstFrame, 0);
  EXPECT_EQ(host.interfaceInfo().previewLastFrame, 60);
  EXPECT_EQ(host.sceneInfo().framesPerSecond, 30);
  EXPECT_EQ(host.currentFrame(), 40);
  EXPECT_EQ(host.scenePath(), (samples / "move_x.lws").string());
  load(samples / "move_x_oldformat_56.lws");
  EXPECT_EQ(host.currentFrame(), 0) << "a file without CurrentFrame starts at frame 0";
}

TEST_F(SceneFiles, ChangedValuesReplaceTheirLinesAndKeepTheirEndings) {
  const std::string original = withCrlf(readBytes(samples / "move_x.lws"));
  // The blanks after 60 are not in the expected text: a changed value rewrites its line whole and
  // keeps just the ending. Lines whose value did not change must stay byte for byte.
  load(write("scene.lws", replaced(original, "LastFrame 60", "LastFrame 60  ")));
  ASSERT_TRUE(host.evaluate("GoToFrame 12"));
  ASSERT_TRUE(host.evaluate("LastFrame 90"));
  ASSERT_TRUE(host.evaluate("FramesPerSecond 23.976"));
  // Given again after the new frame rate, so that the expected CurrentFrame is 12 whatever the
  // change of rate did to it.
  ASSERT_TRUE(host.evaluate("GoToFrame 12"));
  const std::string expected =
      replaced(replaced(replaced(original, "CurrentFrame 40", "CurrentFrame 12"), "LastFrame 60",
                        "LastFrame 90"),
               "FramesPerSecond 30", "FramesPerSecond 23.976");
  EXPECT_EQ(saved(), expected);
}

TEST_F(SceneFiles, AValueTheFileLacksIsAddedAfterTheLastSceneWideLine) {
  const std::string original = readBytes(samples / "move_x_oldformat_56.lws");
  load(samples / "move_x_oldformat_56.lws");
  ASSERT_TRUE(host.evaluate("GoToFrame 5"));
  // This sample has no CurrentFrame line. The new line goes behind FramesPerSecond, the last
  // scene-wide line there, and not to the end of the file.
  EXPECT_EQ(saved(),
            replaced(original, "FramesPerSecond 30\n", "FramesPerSecond 30\nCurrentFrame 5\n"));
}

TEST_F(SceneFiles, ANewSceneHasTheDefaultValues) {
  host.clearScene();
  // With no file to keep lines from, the save writes the full set of scene-wide values in this
  // fixed order.
  EXPECT_EQ(saved(),
            "LWSC\n3\n\nFirstFrame 1\nLastFrame 60\nFrameStep 1\nPreviewFirstFrame 1\n"
            "PreviewLastFrame 60\nPreviewFrameStep 1\nCurrentFrame 0\nFramesPerSecond 30\n");
  EXPECT_EQ(host.interfaceInfo().previewLastFrame, 60);
  EXPECT_EQ(host.interfaceInfo().currentTime, 0);
}

// A scene full of lines that could mislead a reader: a brace that is never closed, an empty line,
// a line that merely contains EndPlugin, an entry whose server the fixture module does not have,
// and an empty block. The PluginEnabled lines stand after the entries, outside their blocks.
const std::string sceneWithMasters =
    "LWSC\n"
    "3\n"
    "\n"
    "FirstFrame 1\n"
    "FramesPerSecond 30\n"
    "Plugin MasterHandler 1 Fixture_Master\n"
    "{ unbalanced\n"
    "\n"
    "  not EndPlugin\n"
    "EndPlugin\n"
    "PluginEnabled 1\n"
    "Plugin MasterHandler 2 Someone_Elses_Master\n"
    "  kept { as it is\n"
    "EndPlugin\n"
    "PluginEnabled 0\n"
    "Plugin MasterHandler 3 Fixture_Master\n"
    "EndPlugin\n"
    "\n"
    "AddLight\n";

TEST_F(SceneFiles, MastersLoadTheirOwnBlocksAndSaveThemBack) {
  load(write("scene.lws", sceneWithMasters));
  // Three entries but two masters: the one of Someone_Elses_Master has no server to run it and is
  // kept as text. Index 1 is therefore the third entry.
  ASSERT_EQ(host.masterCount(), 2);
  EXPECT_EQ(host.masterBlock(0), (std::vector<std::string>{"{ unbalanced", "", "  not EndPlugin"}));
  EXPECT_EQ(host.describeMaster(1), "Fixture #2 with 0 lines");
  EXPECT_EQ(saved(), sceneWithMasters);
  EXPECT_EQ(roundTrip(withCrlf(sceneWithMasters)), withCrlf(sceneWithMasters));
  // Read from the file with CR LF endings this time; the lines handed to the master must not carry
  // the carriage return.
  EXPECT_EQ(host.masterBlock(0), (std::vector<std::string>{"{ unbalanced", "", "  not EndPlugin"}));
}

// Its block may be incomplete: the file keeps the block it has.  Shown
// alone, the block is what the master wrote, beside its error.
TEST_F(SceneFiles, AMastersSaveErrorFailsTheSaveAndLeavesTheFile) {
  const std::string original =
      "LWSC\n3\n\nLastFrame 60\nPlugin MasterHandler 1 Fixture_Master\nfirst\nfail-save\n"
      "EndPlugin\n";
  const fs::path path = write("scene.lws", original);
  load(path);
  // Gives the save something to write, so a file that is still the same shows that the save was
  // stopped and not merely without effect.
  ASSERT_TRUE(host.evaluate("LastFrame 90"));
  std::string error;
  EXPECT_FALSE(host.saveScene(error));
  EXPECT_EQ(error, path.string() +
                       ": cannot be written: Fixture_Master could not save its block: Fixture "
                       "save failed");
  EXPECT_EQ(readBytes(path), original);
  // One entry in the folder, the scene itself: the failed save leaves no half-written file beside
  // it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_EQ(host.masterBlock(0), (std::vector<std::string>{"first", "fail-save"}));
  EXPECT_EQ(host.log().back(), "Error: Fixture save failed");
}

// Gathers each block the check is shown; refuses an empty one, or none.
struct GatheringCheck : tallyhost::SavedBlockCheck {
  std::vector<std::string> seen;
  bool refusesEmpty = true;
  // Opens a new text for each block. line appends to the last one, so start must have been called
  // before it.
  void start(const std::string &serverName) override { seen.push_back(serverName + ": "); }
  void line(std::string_view text) override { (seen.back() += text) += '\n'; }
  bool verdict(std::string &reason) override {
    reason = "refused by the check";
    // A block without lines leaves just "Fixture_Master: ", which ends with ": "; after any line
    // the text ends with a line feed instead.
    return !refusesEmpty || !seen.back().ends_with(": ");
  }
};

// The check sees each running master's block as its save wrote it; a block
// it refuses stops the save with its reason, the file left as it was.
TEST_F(SceneFiles, ASavedBlockCheckSeesEachBlockAndItsRefusalLeavesTheFile) {
  const fs::path path = write("scene.lws", sceneWithMasters);
  load(path);
  ASSERT_TRUE(host.evaluate("LastFrame 90"));
  GatheringCheck check;
  // The host keeps a plain pointer to a local object, and the host outlives it, so the pointer is
  // taken back at the end of the test.
  host.savedBlockCheck = &check;
  std::string error;
  EXPECT_FALSE(host.saveScene(error));
  EXPECT_EQ(error, "refused by the check");
  EXPECT_EQ(readBytes(path), sceneWithMasters);
  // The first block passed and the empty one was refused. The entry of Someone_Elses_Master is not
  // shown, as no master runs for it.
  EXPECT_EQ(check.seen,
            (std::vector<std::string>{"Fixture_Master: { unbalanced\n\n  not EndPlugin\n",
                                      "Fixture_Master: "}));
  check.refusesEmpty = false;
  EXPECT_TRUE(host.saveScene(error)) << error;
  // The scene has no LastFrame line, so the changed value comes in as a new line after
  // FramesPerSecond.
  EXPECT_EQ(readBytes(path), replaced(sceneWithMasters, "FramesPerSecond 30\n",
                                      "FramesPerSecond 30\nLastFrame 90\n"));
  host.savedBlockCheck = nullptr;
}

TEST_F(SceneFiles, ARemovedMasterLeavesTheFileAndTheRestAreRenumbered) {
  load(write("scene.lws", sceneWithMasters));
  ASSERT_TRUE(host.evaluate("RemoveServer MasterHandler 1"));
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  // The PluginEnabled line goes with its entry: that of the removed master is gone, and that of
  // the foreign entry stays behind it. The new master follows the last entry, before the lines
  // that come after the masters.
  EXPECT_EQ(saved(),
            "LWSC\n3\n\nFirstFrame 1\nFramesPerSecond 30\n"
            "Plugin MasterHandler 1 Someone_Elses_Master\n  kept { as it is\nEndPlugin\n"
            "PluginEnabled 0\n"
            "Plugin MasterHandler 2 Fixture_Master\nEndPlugin\n"
            "Plugin MasterHandler 3 Fixture_Master\nEndPlugin\n"
            "\nAddLight\n");
}

TEST_F(SceneFiles, AMasterAppliedToASceneWithoutMastersFollowsTheSceneWideLines) {
  const std::string original = readBytes(samples / "move_x.lws");
  load(samples / "move_x.lws");
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  const std::string expected =
      replaced(original, "FramesPerSecond 30\n",
               "FramesPerSecond 30\nPlugin MasterHandler 1 Fixture_Master\nEndPlugin\n");
  EXPECT_EQ(saved(), expected);
  // Read back in a fresh host, the master is there and the file unchanged.
  tallyhost::Host fresh;
  std::string error;
  ASSERT_TRUE(fresh.loadModule(masterModule, error)) << error;
  ASSERT_TRUE(fresh.loadScene((dir / "saved.lws").string(), error)) << error;
  EXPECT_EQ(fresh.masterCount(), 1);
  ASSERT_TRUE(fresh.saveSceneAs((dir / "again.lws").string(), error)) << error;
  EXPECT_EQ(readBytes(dir / "again.lws"), expected);
}

TEST_F(SceneFiles, OtherPluginEntriesAreKeptWholeAndTheirLinesAreNotSceneValues) {
  // FrameStep 0 would be refused as a scene value, and FirstFrame 10 would replace the 1. That the
  // load succeeds and keeps 1 shows that neither line was read as one.
  const std::string original =
      "LWSC\n3\n\nFirstFrame 1\nFramesPerSecond 30\n"
      "Plugin ImageFilterHandler 1 Someone_Elses_Filter\nFirstFrame 10\nFrameStep 0\nEndPlugin\n"
      "AddLight\n";
  EXPECT_EQ(roundTrip(original), original);
  EXPECT_EQ(host.sceneInfo().renderFirstFrame, 1);
  EXPECT_EQ(host.sceneInfo().renderFrameStep, 1);
  // The change must reach the scene-wide line and leave the FirstFrame 10 inside the entry alone.
  ASSERT_TRUE(host.evaluate("FirstFrame 5"));
  EXPECT_EQ(saved(), replaced(original, "FirstFrame 1\n", "FirstFrame 5\n"));
  // Without its EndPlugin such an entry is no entry: the lines after it are read as usual.
  EXPECT_EQ(roundTrip("LWSC\n3\nPlugin ImageFilterHandler 1 Filter\nLastFrame 48\n"),
            "LWSC\n3\nPlugin ImageFilterHandler 1 Filter\nLastFrame 48\n");
  EXPECT_EQ(host.sceneInfo().renderLastFrame, 48);
  // The first entry meets another Plugin line before any EndPlugin, so it hides nothing and
  // FirstFrame 9 counts. The second is complete, and its FrameStep 0 stays hidden.
  const std::string unended =
      "LWSC\n3\nPlugin ImageFilterHandler 1 Filter\nFirstFrame 9\n"
      "Plugin ImageFilterHandler 2 Filter\nFrameStep 0\nEndPlugin\n";
  EXPECT_EQ(roundTrip(unended), unended);
  EXPECT_EQ(host.sceneInfo().renderFirstFrame, 9);
}

TEST_F(SceneFiles, TheLoadStateEndsWithTheBlockAndCutsLongLines) {
  const std::string longLine(100, 'x');
  load(write("scene.lws", "LWSC\n3\nPlugin MasterHandler 1 Fixture_Master\n" + longLine +
                              "\nlast\nEndPlugin\nFirstFrame 7\n"));
  // The rest of the long line is dropped and does not turn up as a line of its own; "last" follows
  // directly.
  EXPECT_EQ(host.masterBlock(0), (std::vector<std::string>{std::string(63, 'x'), "last"}));
  // A value after EndPlugin is read again as the scene's, so the load goes on at the right line
  // once the master is done.
  EXPECT_EQ(host.sceneInfo().renderFirstFrame, 7);
}

// Lines of every length around the eight bytes the host looks at together
// and around the master's 64-byte buffer, each ended by a line feed, a
// carriage return with one, or the file's end.
TEST_F(SceneFiles, TheLoadStateHandsEachLineWholeOrCutAtAnyLength) {
  const char *const endings[] = {"\n", "\r\n"};
  for (const char *ending : endings) {
    // 0 to 72 covers nine groups of eight bytes and goes past the buffer's 64, so each position of
    // a line's end within a group occurs.
    for (std::size_t length = 0; length <= 72; ++length) {
      std::string line;
      for (std::size_t at = 0; at < length; ++at) line += static_cast<char>('a' + at % 26);
      // 63 characters and the closing zero fill the 64 bytes; a line of 63 comes whole, one of 64
      // loses its last character.
      const std::string cut = line.substr(0, 63);
      const std::string head = std::string("LWSC") + ending + "3" + ending +
                               "Plugin MasterHandler 1 Fixture_Master" + ending;
      // The line "x" after the tested one shows that neither a cut nor an empty line disturbs the
      // next.
      load(write("scene.lws", head + line + ending + "x" + ending + "EndPlugin" + ending));
      EXPECT_EQ(host.masterBlock(0), (std::vector<std::string>{cut, "x"}))
          << length << " bytes, ended by " << (ending[0] == '\r' ? "CR LF" : "LF");
      load(write("scene.lws", head + "x" + ending + line));
      // With length 0 the file ends right after the ending of "x", so there is no further line. In
      // the middle of a block, as above, an empty line does count.
      const std::vector<std::string> last =
          length == 0 ? std::vector<std::string>{"x"} : std::vector<std::string>{"x", cut};
      EXPECT_EQ(host.masterBlock(0), last) << length << " bytes at the file's end";
    }
  }
}

TEST_F(SceneFiles, AMastersLoadErrorIsShownOnceAndItsEntryIsKeptAsRead) {
  std::vector<std::string> shown;
  host.errorHandler = [&](const std::string &text) { shown.push_back(text); };
  const std::string original =
      "LWSC\n3\n\nPlugin MasterHandler 1 Fixture_Master\nfail-load\n  more\nEndPlugin\n";
  const fs::path path = write("scene.lws", original);
  load(path);
  // Two messages: the load error, naming the line of the Plugin entry, and the instance reporting
  // its end, as a master that could not load is not kept.
  EXPECT_EQ(shown,
            (std::vector<std::string>{path.string() + ": line 4: Fixture load failed" + keptNote,
                                      "destroyed #1"}));
  EXPECT_EQ(host.masterCount(), 0);
  EXPECT_EQ(saved(), original);
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  // The kept entry still counts as number 1, so the new master is number 2 and comes after it.
  EXPECT_EQ(saved(), original + "Plugin MasterHandler 2 Fixture_Master\nEndPlugin\n");
  EXPECT_EQ(shown.size(), 2u) << "told once, at the load";
  host.errorHandler = nullptr;  // the host outlives `shown`
}

// A scene's bytes that no file holds load as the file would, the messages
// naming the path given; the scene has no file until it is saved as one.
TEST_F(SceneFiles, ASceneLoadedFromItsBytesHasNoFileAndItsMessagesNameThePathGiven) {
  std::vector<std::string> shown;
  host.errorHandler = [&](const std::string &text) { shown.push_back(text); };
  // A failing entry is put before the entries of sceneWithMasters, whose first three lines are cut
  // off so that the header does not come twice. Two entries now carry number 1, which is why the
  // saved text is compared with that of a file load and not with these bytes.
  const std::string original =
      "LWSC\n3\n\nPlugin MasterHandler 1 Fixture_Master\nfail-load\nEndPlugin\n" +
      sceneWithMasters.substr(std::string("LWSC\n3\n\n").size());
  std::string error;
  ASSERT_TRUE(host.loadSceneText(original, "shown.lws", error)) << error;
  EXPECT_EQ(shown.front(), "shown.lws: line 4: Fixture load failed" + keptNote);
  EXPECT_EQ(host.masterCount(), 2);
  EXPECT_EQ(host.masterBlock(0), (std::vector<std::string>{"{ unbalanced", "", "  not EndPlugin"}));
  EXPECT_EQ(host.scenePath(), "");
  EXPECT_FALSE(host.sceneFileStamp());
  // There is no file to write to, so a plain save must fail; saved below gives the scene its first
  // file.
  EXPECT_FALSE(host.saveScene(error));
  const std::string fromBytes = saved();
  EXPECT_EQ(fromBytes, roundTrip(original));
  EXPECT_NE(fromBytes.find("fail-load\n"), std::string::npos) << fromBytes;
  EXPECT_FALSE(host.loadSceneText("not a scene\n", "shown.lws", error));
  // rfind with position 0 looks at the start alone, so the message must begin with the path given.
  EXPECT_EQ(error.rfind("shown.lws: ", 0), 0u) << error;
  host.errorHandler = nullptr;  // the host outlives `shown`
}

TEST_F(SceneFiles, AnEntryWithoutItsEndLineEndsWhereTheNextOneBeginsAndIsReported) {
  std::vector<std::string> shown;
  host.errorHandler = [&](const std::string &text) { shown.push_back(text); };
  const fs::path path =
      write("scene.lws",
            "LWSC\n3\n\n"
            "Plugin MasterHandler 1 Fixture_Master\nours\n"
            "Plugin MasterHandler 2 Someone_Elses_Master\ntheirs\nEndPlugin\n"
            "Plugin MasterHandler 3 Someone_Elses_Master\ntheirs too\n"
            "  Plugin MasterHandler 4 Fixture_Master\nlast\n  EndPlugin \t\nPluginEnabled 1\n"
            "Plugin MasterHandler 5 Fixture_Master\nfinal");
  load(path);
  const std::string where = path.string() + ": line ";
  const std::string missing = " has no EndPlugin line; it ends ";
  // The fixture masters report their destruction and events to the same handler. The min keeps
  // resize from adding empty texts should there be fewer than three.
  shown.resize(std::min<std::size_t>(shown.size(), 3));  // the masters' events follow
  EXPECT_EQ(
      shown,
      (std::vector<std::string>{
          where + "4: the master entry Fixture_Master" + missing + "before line 6",
          where + "9: the master entry Someone_Elses_Master" + missing + "before line 11",
          where + "15: the master entry Fixture_Master" + missing + "at the end of the file"}));
  // Entries 1, 4 and 5 run on the fixture module. Entry 4 shows that blanks before Plugin and
  // around EndPlugin do not hide the lines.
  ASSERT_EQ(host.masterCount(), 3);
  EXPECT_EQ(host.masterBlock(0), std::vector<std::string>{"ours"});
  EXPECT_EQ(host.masterBlock(1), std::vector<std::string>{"last"});
  EXPECT_EQ(host.masterBlock(2), std::vector<std::string>{"final"});
  // The three unended entries gain an EndPlugin line, and the indented lines come back with their
  // blanks. The last EndPlugin has no line ending, as the file had none.
  EXPECT_EQ(saved(),
            "LWSC\n3\n\n"
            "Plugin MasterHandler 1 Fixture_Master\nours\nEndPlugin\n"
            "Plugin MasterHandler 2 Someone_Elses_Master\ntheirs\nEndPlugin\n"
            "Plugin MasterHandler 3 Someone_Elses_Master\ntheirs too\nEndPlugin\n"
            "  Plugin MasterHandler 4 Fixture_Master\nlast\n  EndPlugin \t\nPluginEnabled 1\n"
            "Plugin MasterHandler 5 Fixture_Master\nfinal\nEndPlugin");
  host.errorHandler = nullptr;  // the host outlives `shown`
}

TEST(SceneFilesWithTallyMarker, TheModulesLoadErrorsNameTheFileAndTheEntry) {
  const std::pair<const char *, const char *> cases[] = {
      {"Markers 1 {", "TallyMarker Error:  Unrecognized TallyMarker data found; aborting load."},
      {"TallyMarker", "TallyMarker Load Error:  Version Number Missing; aborting load."},
      {"TallyMarker 2 {", "TallyMarker Load Error:  Unsupported Version; aborting load."},
  };
  const fs::path path = fs::temp_directory_path() /
                        ("host_scene_files_module_" + std::to_string(::getpid()) + ".lws");
  for (const auto &[header, message] : cases) {
    tallyhost::Host host;
    std::string error;
    ASSERT_TRUE(host.loadModule(moduleUnderTest(), error)) << error;
    std::ofstream(path, std::ios::binary) << "LWSC\n3\nPlugin MasterHandler 1 RX-D_TallyMarker\n"
                                          << header << "\n}\nEndPlugin\n";
    ASSERT_TRUE(host.loadScene(path.string(), error)) << error;
    EXPECT_EQ(host.log().back(), "Error: " + path.string() + ": line 3: " + message + keptNote);
  }
  fs::remove(path);
}

class TallyMarkerScenes : public SceneFiles {
 protected:
  std::string modulePath() const override { return moduleUnderTest(); }
  // Counts over the host's whole log, which a new load does not empty. A test that loads several
  // scenes with one host must therefore expect a growing number.
  std::ptrdiff_t countLog(const std::string &part) const {
    return std::count_if(host.log().begin(), host.log().end(),
                         [&](const auto &line) { return line.find(part) != std::string::npos; });
  }
};

TEST_F(TallyMarkerScenes, ARefusedBlockIsWrittenBackAsReadBesideLaterMarks) {
  const std::string newer =
      "LWSC\n3\nFramesPerSecond 24\n"
      "Plugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 2 {\n  Future 1\n}\nEndPlugin\n";
  load(write("scene.lws", newer));
  EXPECT_EQ(host.masterCount(), 0);
  EXPECT_EQ(saved(), newer);
  ASSERT_TRUE(host.runCommand("GoToFrame 12"));
  ASSERT_TRUE(host.runCommand("RX-D_MarkFrame"));
  EXPECT_EQ(host.masterCount(), 1);
  const std::string withMark = saved();
  // All of the old text must come first, the refused entry included; the one difference allowed is
  // the CurrentFrame line that GoToFrame brought in.
  EXPECT_TRUE(withMark.starts_with(
      replaced(newer, "FramesPerSecond 24\n", "FramesPerSecond 24\nCurrentFrame 12\n")))
      << withMark;
  EXPECT_NE(withMark.find("Plugin MasterHandler 2 RX-D_TallyMarker\nTallyMarker 1 {\n"),
            std::string::npos)
      << withMark;
  // Frame 12 at 24 frames per second is 0.5 seconds.
  EXPECT_NE(withMark.find("      Time 0.5\n"), std::string::npos) << withMark;
  EXPECT_EQ(countLog(keptNote), 1);
  load(dir / "saved.lws");
  EXPECT_EQ(host.masterCount(), 1);
  // Loaded again, the refused entry and the readable one must both give the same bytes, so
  // repeated saves do not drift.
  EXPECT_EQ(saved(), withMark);
}

TEST_F(TallyMarkerScenes, DuplicateEntriesAreRemovedAsTheSceneLoads) {
  const std::string entry =
      "Plugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n  Group {\n    Marker {\n"
      "      Time 0.5\n    }\n  }\n}\nEndPlugin\n";
  // Both entries carry number 1 and the same block; one master is left, and its mark must still be
  // there.
  load(write("scene.lws", "LWSC\n3\n" + entry + entry));
  EXPECT_EQ(host.masterCount(), 1);
  const std::string once = saved();
  EXPECT_EQ(once.find("Plugin MasterHandler 2"), std::string::npos) << once;
  EXPECT_NE(once.find("      Time 0.5\n"), std::string::npos) << once;
}

// The block must end with a line feed, because EndPlugin follows it directly.
std::string entryOf(const std::string &block, int number = 1) {
  return "Plugin MasterHandler " + std::to_string(number) + " RX-D_TallyMarker\n" + block +
         "EndPlugin\n";
}

// A master's block, not a whole scene: entryOf puts the Plugin and EndPlugin lines around it.
const std::string sceneA =
    "TallyMarker 1 {\n  Group {\n    Name Shots\n    Marker {\n      Name Cut\n"
    "      Time 0.5\n      Enabled\n    }\n  }\n  CurrentGroup 0\n}\n";
const std::string sceneB =
    "TallyMarker 1 {\n  Group {\n    Name Sound\n    Marker {\n      Name Bang\n"
    "      Time 2\n      Enabled\n    }\n  }\n  CurrentGroup 0\n}\n";

// Two scenes' entries pasted into one file: the second's groups follow the
// first's in the one entry kept, and the load says so.
TEST_F(TallyMarkerScenes, ASecondEntryIsReadBeforeItIsRemoved) {
  load(write("scene.lws", "LWSC\n3\n" + entryOf(sceneA) + entryOf(sceneB, 2)));
  EXPECT_EQ(host.masterCount(), 1);
  EXPECT_EQ(countLog("The scene holds a second TallyMarker entry"), 1);
  // The groups stand in the order of their entries, and the first entry's CurrentGroup 0 still
  // names its own group.
  const std::string both =
      "TallyMarker 1 {\n  Group {\n    Name Shots\n    Marker {\n      Name Cut\n"
      "      Time 0.5\n      Enabled\n    }\n  }\n  Group {\n    Name Sound\n    Marker {\n"
      "      Name Bang\n      Time 2\n      Enabled\n    }\n  }\n  CurrentGroup 0\n}\n";
  EXPECT_EQ(saved(), "LWSC\n3\n" + entryOf(both));
}

// A refused entry is kept as it was read, after a readable one as before it.
TEST_F(TallyMarkerScenes, ARefusedSecondEntryIsKeptByteForByte) {
  const std::string newer = entryOf("TallyMarker 2 {\n  Future 1\n}\n", 2);
  const std::string scene = "LWSC\n3\n" + entryOf(sceneA) + newer;
  load(write("scene.lws", scene));
  EXPECT_EQ(host.masterCount(), 1);
  EXPECT_EQ(countLog(keptNote), 1);
  EXPECT_EQ(saved(), scene);
}

// A time that is not finite is refused with its line, and the entry kept
// as it was read; a mark made after it goes to an entry of its own.
TEST_F(TallyMarkerScenes, ATimeThatIsNotFiniteKeepsTheEntryAsItWasRead) {
  int loads = 0;
  // 1e400 is too large for a double, and "nan" is a word that number readers such as strtod
  // accept; neither may end up as a marker's time.
  for (const char *time : {"1e400", "nan"}) {
    const std::string scene =
        "LWSC\n3\n" + entryOf(replaced(sceneA, "Time 0.5", std::string("Time ") + time));
    load(write("scene.lws", scene));
    EXPECT_EQ(host.masterCount(), 0);
    EXPECT_EQ(countLog("line 3: TallyMarker Load Error:  Time not finite on line 6 of the "
                       "block; aborting load." +
                       keptNote),
              ++loads)
        << time;
    EXPECT_EQ(saved(), scene);
  }
}

// A byte-order mark before the first line, or lines ended by a carriage
// return alone: the scene is read, written back as it was, and new lines
// end as the file's do.
TEST_F(TallyMarkerScenes, AByteOrderMarkOrCarriageReturnEndingsAreRead) {
  const std::string scene = "LWSC\n3\n" + entryOf(sceneA);
  std::string crOnly = scene;
  std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
  const std::pair<std::string, std::string> cases[] = {
      {"\xEF\xBB\xBF" + scene, "\n"},
      {crOnly, "\r"},
  };
  for (const auto &[bytes, ending] : cases) {
    load(write("scene.lws", bytes));
    ASSERT_EQ(host.masterCount(), 1);
    EXPECT_EQ(host.describeMaster(0), "TallyMarker (Group \"Shots\" with 1 Enabled Markers)");
    EXPECT_EQ(saved(), bytes);
    // The scene gives no frame rate, so the default of 30 applies and frame 60 becomes the "Time
    // 2" looked for below.
    ASSERT_TRUE(host.runCommand("GoToFrame 60"));
    ASSERT_TRUE(host.runCommand("RX-D_MarkFrame"));
    const std::string marked = saved();
    // Compares the bytes before the version number: the byte-order mark, if there is one, and the
    // first line with its own ending.
    EXPECT_TRUE(marked.starts_with(bytes.substr(0, bytes.find("3")))) << marked;
    EXPECT_NE(marked.find("    Marker {" + ending + "      Time 2" + ending), std::string::npos)
        << marked;
  }
}

// An entry of a server that is not installed. The name appears in its block too, so a block that
// moved to another entry would show.
std::string otherEntry(int number, const std::string &name) {
  return "Plugin MasterHandler " + std::to_string(number) + " " + name + "\n  Setting " + name +
         "\nEndPlugin\n";
}

// Masters whose server is not installed count in the numbers, as Layout
// counts them: the duplicate is removed by its place among all entries.
TEST_F(TallyMarkerScenes, MastersAreNumberedByEveryEntry) {
  load(write("scene.lws", "LWSC\n3\n" + otherEntry(1, "Other_A") + entryOf(sceneA, 2) +
                              otherEntry(3, "Other_B") + entryOf(sceneB, 4) +
                              otherEntry(5, "Other_C")));
  EXPECT_EQ(host.masterCount(), 1);
  // Counted among the running masters alone the duplicate would be number 2, which is the entry to
  // be kept.
  EXPECT_EQ(countLog("RemoveServer MasterHandler 4"), 1);
  EXPECT_EQ(countLog("Refused"), 0);
  const std::string both =
      "TallyMarker 1 {\n  Group {\n    Name Shots\n    Marker {\n      Name Cut\n"
      "      Time 0.5\n      Enabled\n    }\n  }\n  Group {\n    Name Sound\n    Marker {\n"
      "      Name Bang\n      Time 2\n      Enabled\n    }\n  }\n  CurrentGroup 0\n}\n";
  // Other_C moves from 5 to 4, as the numbers are written anew without a gap.
  EXPECT_EQ(saved(), "LWSC\n3\n" + otherEntry(1, "Other_A") + entryOf(both, 2) +
                         otherEntry(3, "Other_B") + otherEntry(4, "Other_C"));
  // Removing an entry kept as read drops it from the file.
  ASSERT_TRUE(host.runCommand("RemoveServer MasterHandler 1"));
  EXPECT_EQ(host.masterCount(), 1);
  EXPECT_EQ(saved(),
            "LWSC\n3\n" + entryOf(both, 1) + otherEntry(2, "Other_B") + otherEntry(3, "Other_C"));
}

// A scene older than format version 3 has no plug-in entries: marking in
// it cannot add the master, says why, and the file is saved as it was.
TEST_F(TallyMarkerScenes, NoMasterIsAddedToASceneOlderThanVersionThree) {
  const std::string scenes[] = {readBytes(samples / "move_x_oldformat_56.lws"),
                                "LWSC\n1\n\nFirstFrame 1\nLastFrame 60\n"};
  for (const std::string &original : scenes) {
    load(write("old.lws", original));
    // The command itself succeeds even though no master can be added; the refusal shows in the log
    // and in the master count.
    ASSERT_TRUE(host.runCommand("RX-D_MarkFrame"));
    EXPECT_EQ(host.masterCount(), 0);
    EXPECT_TRUE(host.log().end() !=
                std::find_if(host.log().begin(), host.log().end(), [](const std::string &line) {
                  return line.starts_with(
                      "Refused \"ApplyServer MasterHandler RX-D_TallyMarker\": the scene's "
                      "format version is ");
                }));
    // The address tells the first pass from the second: one matching line after the first scene,
    // two after the second, as both scenes share one host and its log.
    EXPECT_EQ(countLog("which holds no plug-in entries; no master can be added to a scene older "
                       "than version 3"),
              &original == &scenes[0] ? 1 : 2);
    EXPECT_EQ(saved(), original);
  }
}

// Without preview lines the preview range is the render range: the range
// commands go to its ends, and the file is saved as it was.
TEST_F(TallyMarkerScenes, ASceneWithoutPreviewLinesPreviewsItsRenderRange) {
  const std::string scene = "LWSC\n3\n\nFirstFrame 10\nLastFrame 100\nFrameStep 2\n";
  load(write("scene.lws", scene));
  EXPECT_EQ(host.interfaceInfo().previewFirstFrame, 10);
  EXPECT_EQ(host.interfaceInfo().previewLastFrame, 100);
  EXPECT_EQ(host.interfaceInfo().previewFrameStep, 2);
  ASSERT_TRUE(host.runCommand("RX-D_JumpToPreviewLastFrame"));
  EXPECT_EQ(host.currentFrame(), 100);
  // The jump changes the current frame, so a CurrentFrame line appears; no preview lines are
  // added, as their values were merely taken from the render range.
  EXPECT_EQ(saved(), scene + "CurrentFrame 100\n");
  ASSERT_TRUE(host.runCommand("GoToFrame 0"));
  // Frame 0 is what a file without CurrentFrame means, so back at 0 the line is left out again.
  EXPECT_EQ(saved(), scene);
}

TEST_F(TallyMarkerScenes, OneMastersBlockReadBeforeASaveLeavesThatSaveWhole) {
  // Two instances, as a scene may hold until their next event.
  ASSERT_TRUE(host.evaluate("GoToFrame 12"));
  ASSERT_TRUE(host.evaluate("RX-D_MarkFrame"));
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler RX-D_TallyMarker"));
  ASSERT_EQ(host.masterCount(), 2);
  // Reading one master's block runs its save code by itself. The full save that follows must still
  // write this first instance completely.
  const auto block = host.masterBlock(0);
  // Frame 12 at the default 30 frames per second is 0.4 seconds.
  EXPECT_NE(std::find(block.begin(), block.end(), "      Time 0.4"), block.end());
  const std::string text = saved();
  const auto first = text.find("Plugin MasterHandler 1 RX-D_TallyMarker\n");
  const auto second = text.find("Plugin MasterHandler 2 RX-D_TallyMarker\n");
  ASSERT_NE(second, std::string::npos) << text;
  // Cuts out the text between the two Plugin lines, so the time must be in the first entry and not
  // in the second.
  EXPECT_NE(text.substr(first, second - first).find("      Time 0.4\n"), std::string::npos) << text;
}

// The bytes of a scene and a part of the message that must refuse it.
struct BadFile {
  std::string bytes;
  std::string message;
};

TEST_F(SceneFiles, BadFilesAreRefusedWithTheLineAndChangeNothing) {
  const BadFile cases[] = {
      {"", "line 1: not a scene file"},
      {"LWO2\n3\n", "line 1: not a scene file"},
      {"LWSC\n", "line 2: the scene format version"},
      {"LWSC\nthree\n", "line 2: the scene format version"},
      {"LWSC\n3\n\nFirstFrame one\n", "line 4: FirstFrame \"one\" is not a whole number"},
      {"LWSC\n3\nFrameStep 0\n", "line 3: a frame step must be 1 or more"},
      {"LWSC\n3\nFramesPerSecond 0\n", "line 3: frames per second must be from 0.001 to"},
      {"LWSC\n3\nFramesPerSecond 1e-300\n", "line 3: frames per second must be from 0.001"},
      {"LWSC\n3\nCurrentFrame\n", "line 3: CurrentFrame needs a value"},
      {"LWSC\n3\nPlugin MasterHandler one Fixture_Master\nEndPlugin\n",
       "line 3: a master entry needs"},
      {"LWSC\n3\nPlugin MasterHandler 1\nEndPlugin\n", "line 3: a master entry needs"},
      {"LWSC\n3\nPlugin MasterHandler 1 Fixture_Master\na\rb\r\nc\r\rEndPlugin\nLastFrame x\n",
       "line 9: LastFrame \"x\" is not a whole number"},
  };
  // LastFrame 48 differs from the default 60, so a refused load that had reset the scene would be
  // noticed.
  load(write("good.lws",
             "LWSC\n3\nLastFrame 48\nPlugin MasterHandler 1 Fixture_Master\nEndPlugin\n"));
  const std::string goodPath = host.scenePath();
  for (const BadFile &bad : cases) {
    const fs::path path = write("bad.lws", bad.bytes);
    std::string error;
    EXPECT_FALSE(host.loadScene(path.string(), error)) << bad.bytes;
    // Holds if the message begins with the path and ": ", as the rest is taken from the message
    // itself.
    EXPECT_EQ(error, path.string() + ": " + error.substr(path.string().size() + 2));
    EXPECT_NE(error.find(bad.message), std::string::npos) << error;
    EXPECT_EQ(host.log().back(), "Error: " + error);
    EXPECT_EQ(host.masterCount(), 1) << bad.bytes;
    EXPECT_EQ(host.sceneInfo().renderLastFrame, 48) << bad.bytes;
    EXPECT_EQ(host.scenePath(), goodPath) << bad.bytes;
  }
}

#ifndef _WIN32  // named pipes and devices as POSIX has them
TEST_F(SceneFiles, WhatIsNotARegularFileIsRefusedWithoutWaitingAndChangesNothing) {
  load(write("good.lws",
             "LWSC\n3\nLastFrame 48\nPlugin MasterHandler 1 Fixture_Master\nEndPlugin\n"));
  const std::string goodPath = host.scenePath();
  const fs::path folder = dir / "folder.lws";
  fs::create_directories(folder);
  // The pipe is tried with a peer on its writing side; the refusal has to come from the kind of
  // file, before any reading.
  FifoWithPeer pipe((dir / "pipe.lws").string(), FifoWithPeer::Peer::Writes);
  ASSERT_TRUE(pipe.made());
  const std::pair<std::string, std::string> cases[] = {
      {folder.string(), ": is a folder, not a scene file"},
      {"/dev/null", ": is a device, not a scene file"},
      {pipe.path(), ": is a named pipe, not a scene file"},
  };
  for (const auto &[path, reason] : cases) {
    std::string error;
    EXPECT_FALSE(host.loadScene(path, error));
    EXPECT_EQ(error, path + reason);
    EXPECT_EQ(host.log().back(), "Error: " + path + reason);
    // The same path given as a command is refused too, but logged in another form: the command in
    // quotes, then the reason.
    EXPECT_FALSE(host.evaluate("LoadScene " + path));
    EXPECT_EQ(host.log().back(), "Refused \"LoadScene " + path + "\": " + path + reason);
    EXPECT_EQ(host.masterCount(), 1) << path;
    EXPECT_EQ(host.sceneInfo().renderLastFrame, 48) << path;
    EXPECT_EQ(host.scenePath(), goodPath) << path;
  }
}

TEST_F(SceneFiles, ASaveOverAFolderOrANamedPipeIsRefusedAndLeavesIt) {
  const fs::path folder = dir / "folder.lws";
  fs::create_directories(folder);
  FifoWithPeer pipe((dir / "pipe.lws").string(), FifoWithPeer::Peer::Reads);
  ASSERT_TRUE(pipe.made());
  for (const auto &[path, reason] :
       {std::pair<std::string, std::string>{folder.string(), ": is a folder, not a scene file"},
        {pipe.path(), ": is a named pipe, not a scene file"}}) {
    std::string error;
    EXPECT_FALSE(host.saveSceneAs(path, error));
    EXPECT_EQ(error, path + reason);
    // No scene was loaded, so the path must stay empty: a failed save must not make its target the
    // scene's file.
    EXPECT_EQ(host.scenePath(), "");
  }
  EXPECT_TRUE(fs::is_directory(folder));
  // A save that put a new file in place by renaming would have replaced the pipe with a regular
  // file.
  EXPECT_TRUE(fs::is_fifo(pipe.path()));
}
#endif

#ifndef _WIN32  // a file size limit, as POSIX sets one, makes the save fail
TEST_F(SceneFiles, ASaveThatCannotBeWrittenWholeLeavesTheOldFile) {
  // The 200 characters make the scene longer than the limit of 100 bytes set below, so it cannot
  // be written whole.
  const std::string original = "LWSC\n3\n\nFirstFrame 1\nLastFrame 60\n" + std::string(200, '#');
  const fs::path path = write("scene.lws", original);
  load(path);
  ASSERT_TRUE(host.evaluate("LastFrame 90"));
  // Files may grow to 100 bytes only: the save fails, small as it is.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write past the limit fails with an error; its default action would end
  // the test process.
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
  // without special rights.
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  // The result is kept and checked after the limit and the signal handler are back, so that the
  // checks and their output do not run under the limit.
  const bool saved = host.saveScene(error);
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(saved);
  EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
  EXPECT_EQ(readBytes(path), original);
  // The scene is the one entry in the folder, so nothing of the failed save is left over.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(SceneFiles, ASaveThroughALinkWritesTheFileItNamesAndKeepsTheLink) {
  const fs::path real = write("real.lws", "LWSC\n3\n\nFirstFrame 1\nLastFrame 60\n");
  fs::create_directories(dir / "shots");
  const fs::path link = dir / "shots" / "link.lws";
  fs::create_symlink(real, link);
  // Loaded through the link, so the link's path is the one the save is given to work with.
  load(link);
  ASSERT_TRUE(host.evaluate("LastFrame 90"));
  std::string error;
  ASSERT_TRUE(host.saveScene(error)) << error;
  // A file renamed over the link would replace the link and leave real.lws with its old text.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(readBytes(real), "LWSC\n3\n\nFirstFrame 1\nLastFrame 90\n");
  // The folder of the link holds the link alone: no file used while saving is left there.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "shots"), fs::directory_iterator()), 1);
}
#endif

TEST_F(SceneFiles, TheSceneCommandsLoadSaveAndClear) {
  const fs::path path = write("scene.lws", sceneWithMasters);
  ASSERT_TRUE(host.evaluate("LoadScene " + path.string()));
  EXPECT_EQ(host.masterCount(), 2);
  ASSERT_TRUE(host.evaluate("LastFrame 30"));
  ASSERT_TRUE(host.evaluate("SaveScene"));
  EXPECT_EQ(readBytes(path), replaced(sceneWithMasters, "FramesPerSecond 30\n",
                                      "FramesPerSecond 30\nLastFrame 30\n"));
  const fs::path copy = dir / "copy with blank.lws";
  // The quotes keep the path, which holds blanks, together as one argument.
  ASSERT_TRUE(host.evaluate("SaveSceneAs \"" + copy.string() + "\""));
  EXPECT_EQ(host.scenePath(), copy.string());
  EXPECT_EQ(readBytes(copy), readBytes(path));
  ASSERT_TRUE(host.evaluate("ClearScene"));
  EXPECT_EQ(host.masterCount(), 0);
  EXPECT_EQ(host.scenePath(), "");
  // Clearing brings back the default 60 in place of the 30 set above.
  EXPECT_EQ(host.sceneInfo().renderLastFrame, 60);
}

}  // namespace
