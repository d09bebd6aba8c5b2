// Completing the prompt's first word from command names.
#include <gtest/gtest.h>

#include "window/command_completion.h"

namespace layouthost {
namespace {

const std::vector<std::string> names{"GoToFrame",          "SaveScene",           "SaveSceneAs",
                                     "RX-D_JumpToMarker1", "RX-D_JumpToMarker10", "RX-D_MarkFrame"};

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

}  // namespace
}  // namespace layouthost
