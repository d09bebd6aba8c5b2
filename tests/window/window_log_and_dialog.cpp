// The log's scrolling, the dialogs' keys and the scene commands the window
// watches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "window/dialog_box.h"
#include "window/log_view.h"
#include "window/scene_commands.h"
#include "window/text_wrap.h"
#include "font.h"
#include "painter.h"
#include "palette.h"

namespace layouthost {
namespace {

// Checks the log view, the dialog box and the scene command helpers by calling them directly, with
// no window open. Drawing goes to a canvas in memory whose pixels are counted, while scrolling,
// key choice and command parsing are checked by their return values. Each test builds its own
// values, so the tests can run in any order. The last one writes real files to the temporary
// folder, because its answer depends on which files exist.
TEST(WindowLog, ScrollsBackThroughEveryLineAndFollowsAgainAtTheEnd) {
  LogView view;
  const int rows = 6;
  EXPECT_EQ(view.top(1200, rows), 1194u);
  // At the end, the top line is the line count less the rows, 1200 - 6 = 1194. Five lines back
  // gives 1189, and from then on the position is held as a line number while the log grows.
  view.scroll(-5, 1200, rows);
  EXPECT_EQ(view.top(1200, rows), 1189u);
  EXPECT_EQ(view.top(1300, rows), 1189u);  // new lines do not move it
  view.scroll(-100000, 1300, rows);
  EXPECT_EQ(view.top(1300, rows), 0u);  // the first of more than 1,000 lines
  // With 1300 lines the last possible top is 1294, so this scroll from 0 lands exactly on the end
  // and following resumes: 1400 - 6 = 1394.
  view.scroll(1294, 1300, rows);
  EXPECT_EQ(view.top(1400, rows), 1394u);  // back at the end: it follows
  // Fewer lines than rows must give 0, not 3 - 6.
  EXPECT_EQ(view.top(3, rows), 0u);
}

// A long line wraps onto the rows below rather than running out of the log.
TEST(WindowLog, ALongLineWrapsOntoTheRowsBelow) {
  const tallytoolkit::Rect area{0, 0, 400, 98};
  std::string reason = "Refused \"LoadScene a.lws\": the file";
  for (int word = 0; word < 20; ++word) reason += " word" + std::to_string(word);
  const std::vector<std::string> log{"GoToFrame 1", reason, "GoToFrame 2"};
  tallytoolkit::Canvas canvas;
  tallytoolkit::resetCanvas(canvas, 400, 98, tallytoolkit::look::desktop);
  tallytoolkit::Painter painter(canvas);
  LogView().draw(painter, area, log);
  // Counts the pixels of one text row that differ from the field colour. Rows are 15 pixels high
  // and start 4 down, so row 2 covers y 34 to 48.
  const auto inked = [&](int row) {
    int count = 0;
    for (int y = 4 + row * 15; y < 4 + (row + 1) * 15; ++y)
      for (int x = 0; x < 400; ++x)
        count += canvas.pixels[static_cast<size_t>(y * 400 + x)] != tallytoolkit::look::field;
    return count;
  };
  // The two short entries take one row each, and the long one as many as it wraps to in the 384
  // pixels left of 400.
  const int rows = 2 + static_cast<int>(wrapText(reason, area.width - 16).size());
  ASSERT_GE(rows, 4);
  ASSERT_LE(rows, LogView::rows(area));
  for (int row = 0; row < rows; ++row) EXPECT_GT(inked(row), 20) << "row " << row;
  EXPECT_EQ(inked(rows), 0);  // nothing more below the last line
}

TEST(WindowDialog, ReturnTakesTheDefaultEscTheCancelALetterItsButton) {
  const DialogBox question{"Unsaved changes", "", {"Save", "Don't Save", "Cancel"}, 2, 2};
  EXPECT_EQ(question.buttonForKey(true, false, 0), 2);
  EXPECT_EQ(question.buttonForKey(false, true, 0), 2);
  EXPECT_EQ(question.buttonForKey(false, false, 's'), 0);
  EXPECT_EQ(question.buttonForKey(false, false, 'd'), 1);
  EXPECT_EQ(question.buttonForKey(false, false, 'x'), -1);
  // Here the default and the cancel button differ, which shows that the fourth value answers
  // Return and the fifth Esc. With both at 2, as above, a swap would go unnoticed.
  const DialogBox confirm{"", "", {"Yes", "No"}, 0, 1};
  EXPECT_EQ(confirm.buttonForKey(true, false, 0), 0);
  EXPECT_EQ(confirm.buttonForKey(false, true, 0), 1);
  EXPECT_EQ(confirm.buttonForKey(false, false, 'n'), 1);
}

TEST(WindowDialog, ALongPathWrapsInsideTheBoxAfterItsSlashes) {
  std::string path;
  // The folder names hold no spaces, so within the path a line can break neatly only after a
  // slash.
  for (int folder = 0; folder < 8; ++folder) path += "/a-rather-long-folder-name-" + std::to_string(folder);
  const std::string text = "cannot write the scene " + path + "/shot.lws: No such file or directory";
  const DialogBox box{"Error", text, {"OK"}, 0, 0};
  const auto lines = box.lines();
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const auto &line : lines) {
    EXPECT_LE(tallytoolkit::Font::shared().measure(line), box.frame({0, 0, 1280, 600}).width - 28)
        << line;
    joined += line;
  }
  // Wrapping may drop the space it breaks at, and the lines are joined without one, so both sides
  // are compared with their spaces removed.
  const auto unspaced = [](std::string all) {
    std::erase(all, ' ');
    return all;
  };
  EXPECT_EQ(unspaced(joined), unspaced(text));  // nothing lost
  EXPECT_TRUE(lines[1].ends_with("/")) << lines[1];
}

TEST(WindowSceneCommands, TheFirstWordInAnyCase) {
  // Leading spaces and case do not matter, but the whole word must match: "SaveScenes" is not
  // SaveScene.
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
  // The unnamed stream closes at the end of the statement, so the file is on disk before the
  // checks run.
  std::ofstream(precious) << "LWSC\n";
  std::ofstream(own) << "LWSC\n";
  const std::string fresh = (folder / "fresh.lws").string();
  // An empty replaced path means that nothing would be overwritten. The third case spells the
  // scene's own path with an extra "." folder, so comparing the plain texts would not be enough.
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
