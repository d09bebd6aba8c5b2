// The log's scrolling, the dialogs' keys and the scene commands the window
// watches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "window/dialog_box.h"
#include "window/log_view.h"
#include "window/scene_commands.h"

namespace layouthost {
namespace {

TEST(WindowLog, ScrollsBackThroughEveryLineAndFollowsAgainAtTheEnd) {
  LogView view;
  const int rows = 6;
  EXPECT_EQ(view.top(1200, rows), 1194u);
  view.scroll(-5, 1200, rows);
  EXPECT_EQ(view.top(1200, rows), 1189u);
  EXPECT_EQ(view.top(1300, rows), 1189u);  // new lines do not move it
  view.scroll(-100000, 1300, rows);
  EXPECT_EQ(view.top(1300, rows), 0u);  // the first of more than 1,000 lines
  view.scroll(1294, 1300, rows);
  EXPECT_EQ(view.top(1400, rows), 1394u);  // back at the end: it follows
  EXPECT_EQ(view.top(3, rows), 0u);
}

TEST(WindowDialog, ReturnTakesTheDefaultEscTheCancelALetterItsButton) {
  const DialogBox question{"Unsaved changes", "", {"Save", "Don't Save", "Cancel"}, 2, 2};
  EXPECT_EQ(question.buttonForKey(true, false, 0), 2);
  EXPECT_EQ(question.buttonForKey(false, true, 0), 2);
  EXPECT_EQ(question.buttonForKey(false, false, 's'), 0);
  EXPECT_EQ(question.buttonForKey(false, false, 'd'), 1);
  EXPECT_EQ(question.buttonForKey(false, false, 'x'), -1);
  const DialogBox confirm{"", "", {"Yes", "No"}, 0, 1};
  EXPECT_EQ(confirm.buttonForKey(true, false, 0), 0);
  EXPECT_EQ(confirm.buttonForKey(false, true, 0), 1);
  EXPECT_EQ(confirm.buttonForKey(false, false, 'n'), 1);
}

TEST(WindowSceneCommands, TheFirstWordInAnyCase) {
  const struct {
    const char *text;
    CommandWord word;
  } cases[] = {
      {"LoadScene a.lws", CommandWord::loadScene}, {"  clearscene", CommandWord::clearScene},
      {"SaveScene", CommandWord::saveScene},       {"SAVESCENEAS b.lws", CommandWord::saveSceneAs},
      {"SaveScenes", CommandWord::other},          {"GoToFrame 3", CommandWord::other},
      {"", CommandWord::other},
  };
  for (const auto &each : cases) EXPECT_EQ(commandWord(each.text), each.word) << each.text;
}

TEST(WindowSceneCommands, SaveSceneAsOntoAFileThatExistsNamesItUnlessItIsTheScenesOwn) {
  const std::filesystem::path folder = testing::TempDir() + "window_replaced_file";
  std::filesystem::create_directories(folder);
  const std::string precious = (folder / "precious.lws").string();
  const std::string own = (folder / "own.lws").string();
  std::ofstream(precious) << "LWSC\n";
  std::ofstream(own) << "LWSC\n";
  const std::string fresh = (folder / "fresh.lws").string();
  const struct {
    std::string text;
    std::string scenePath;
    std::string replaced;
  } cases[] = {
      {"SaveSceneAs " + precious, "", precious},
      {"savesceneas \"" + precious + "\"", own, precious},
      {"SaveSceneAs " + precious, (folder / "." / "precious.lws").string(), ""},
      {"SaveSceneAs " + own, own, ""},
      {"SaveSceneAs " + fresh, "", ""},
      {"SaveScene", precious, ""},
      {"LoadScene " + precious, "", ""},
      {"SaveSceneAs", "", ""},
  };
  for (const auto &each : cases)
    EXPECT_EQ(fileReplacedBy(each.text, each.scenePath), each.replaced) << each.text;
}

}  // namespace
}  // namespace layouthost
