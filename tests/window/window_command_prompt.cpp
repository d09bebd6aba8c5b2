// The command prompt's editing: the cursor over multi-byte characters, and
// the history of lines run.
#include <gtest/gtest.h>

#include "window/command_prompt.h"

namespace layouthost {
namespace {

// Edits a CommandPrompt through its calls and compares the text; the cursor shows only in where
// the next insert or removal lands. take returns the line, empties the prompt and puts the line in
// the history, which recall walks with -1 to older and 1 to newer lines.
TEST(WindowCommandPrompt, EditsAtTheCursorOverWholeCharacters) {
  CommandPrompt prompt;
  prompt.insert("GoToFrame 1");
  prompt.left();
  prompt.insert("2");
  EXPECT_EQ(prompt.text(), "GoToFrame 21");
  prompt.end();
  prompt.insert("\xC3\xA9");  // a two-byte character
  prompt.backspace();
  EXPECT_EQ(prompt.text(), "GoToFrame 21");
  prompt.insert("\xC3\xA9!");
  prompt.left();
  // The second step passes both bytes of the accented letter at once, so deleteForward removes it
  // whole and leaves the "!".
  prompt.left();
  prompt.deleteForward();
  EXPECT_EQ(prompt.text(), "GoToFrame 21!");
  prompt.home();
  // At the start there is nothing to remove backwards; the "G" goes by deleteForward alone.
  prompt.backspace();
  prompt.deleteForward();
  EXPECT_EQ(prompt.text(), "oToFrame 21!");
}

TEST(WindowCommandPrompt, RecallsLinesRunWithoutRepeats) {
  CommandPrompt prompt;
  for (const char *line : {"GoToFrame 1", "SaveScene", "SaveScene"}) {
    prompt.insert(line);
    EXPECT_EQ(prompt.take(), line);
    EXPECT_EQ(prompt.text(), "");
  }
  prompt.recall(-1);
  EXPECT_EQ(prompt.text(), "SaveScene");
  // "SaveScene" ran twice in a row but is kept once, so the second step back already reaches
  // "GoToFrame 1", where a third one stays.
  prompt.recall(-1);
  EXPECT_EQ(prompt.text(), "GoToFrame 1");
  prompt.recall(-1);
  EXPECT_EQ(prompt.text(), "GoToFrame 1");
  prompt.recall(1);
  // Stepping past the newest line returns to an empty prompt.
  prompt.recall(1);
  EXPECT_EQ(prompt.text(), "");
  prompt.insert("x");
  EXPECT_EQ(prompt.take(), "x");
}

}  // namespace
}  // namespace layouthost
