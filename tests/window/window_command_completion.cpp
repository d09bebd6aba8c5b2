// Completing the prompt's first word from command names.
#include <gtest/gtest.h>

#include <algorithm>

#include "window/command_completion.h"
#include "font.h"

namespace layouthost {
namespace {

// Runs completeCommand and candidatesHint on small lists of names. Completion ignores case and
// takes its spelling from the names: one match gives the whole name, several give their longest
// common start together with the list of matches. The hint puts such a list on one line within a
// width measured in the shared font.
const std::vector<std::string> names{"GoToFrame",          "SaveScene",           "SaveSceneAs",
                                     "RX-D_JumpToMarker1", "RX-D_JumpToMarker10", "RX-D_MarkFrame"};

// "RX-D_Jump" completes to "RX-D_JumpToMarker1", a whole name that also begins
// "RX-D_JumpToMarker10", so both stay candidates. An empty line is left alone although it begins
// every name, and so is a line already past its first word.
TEST(WindowCommandCompletion, CompletesAsFarAsTheNamesAgree) {
  const struct {
    const char *line;
    const char *text;
    std::vector<std::string> candidates;
  } cases[] = {
      {"goto", "GoToFrame", {}},
      {"RX-D_m", "RX-D_MarkFrame", {}},
      {"rx-d_", "RX-D_", {"RX-D_JumpToMarker1", "RX-D_JumpToMarker10", "RX-D_MarkFrame"}},
      {"RX-D_Jump", "RX-D_JumpToMarker1", {"RX-D_JumpToMarker1", "RX-D_JumpToMarker10"}},
      {"SaveScene", "SaveScene", {"SaveScene", "SaveSceneAs"}},
      {"Nothing", "Nothing", {}},
      {"", "", {}},
      {"GoTo 12", "GoTo 12", {}},
  };
  for (const auto &each : cases) {
    const Completion completion = completeCommand(each.line, names);
    EXPECT_EQ(completion.text, each.text) << each.line;
    EXPECT_EQ(completion.candidates, each.candidates) << each.line;
  }
}

// Where not every candidate fits, the hint says how many more there are.
TEST(WindowCommandCompletion, TheHintCountsTheCandidatesThatDoNotFit) {
  std::vector<std::string> many;
  for (int slot = 1; slot <= 20; ++slot) many.push_back("RX-D_JumpToMarker" + std::to_string(slot));
  auto &font = tallytoolkit::Font::shared();
  for (int width : {900, 300, 60}) {
    const std::string hint = candidatesHint(many, width);
    EXPECT_LE(font.measure(hint), width) << hint;
    // Each of these names has exactly one underscore, so counting underscores counts the names
    // shown. With 3 shown out of 20, the hint has to end in "(+17 more)".
    const size_t shown = static_cast<size_t>(std::count(hint.begin(), hint.end(), '_'));
    EXPECT_LT(shown, many.size()) << width;
    EXPECT_TRUE(hint.ends_with("(+" + std::to_string(many.size() - shown) + " more)")) << hint;
  }
  EXPECT_EQ(candidatesHint({"SaveScene", "SaveSceneAs"}, 900), "SaveScene  SaveSceneAs");
}

}  // namespace
}  // namespace layouthost
