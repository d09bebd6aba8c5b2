// Blocks loaded through the scene: long names come back whole, groups come
// back in time order, and times are saved in their shortest exact text.
#include "integration/commands_fixture.h"

namespace {

using SceneBlockLoad = CommandTest;

std::string repeated(const std::string &text, std::size_t count) {
  std::string result;
  for (std::size_t index = 0; index < count; ++index) result += text;
  return result;
}

const std::string e = "\xC3\xA9";  // é, two bytes

// Names up to 64 KiB survive a load and a save byte for byte.
TEST_F(SceneBlockLoad, LongNamesRoundTripWhole) {
  for (const std::string &name : {repeated("n", 3000), repeated(e, 32768)}) {
    Texts lines = oneGroup({{"Name " + name, "Time 1"}});
    lines[2] = "    Name " + name;
    loadBlock(lines);
    EXPECT_TRUE(block().at(2) == "    Name " + name) << name.size();
    EXPECT_TRUE(block().at(4) == "      Name " + name) << name.size();
  }
}

// A longer line is cut by the host to the reader's buffer and the name to
// 64 KiB by the writer, each before a whole character.
TEST_F(SceneBlockLoad, LongerNamesAreCutOnWholeCharacters) {
  loadBlock(oneGroup({{"Name " + repeated(e, 35000), "Time 1"}}));
  EXPECT_TRUE(block().at(4) == "      Name " + repeated(e, 32768)) << block().at(4).size();
}

// Both groups were written out of time order; equal times keep their order.
TEST_F(SceneBlockLoad, GroupsComeBackInTimeOrder) {
  setFps(24);
  loadBlock({"TallyMarker 1 {",
             "  Group {",
             "    Marker {",
             "      Key 5",
             "      Time 2",
             "      Enabled",
             "    }",
             "    Marker {",
             "      Key 5",
             "      Time 1",
             "      Enabled",
             "    }",
             "    Marker {",
             "      Time 3",
             "      Enabled",
             "    }",
             "  }",
             "  Group {",
             "    Marker {",
             "      Name B",
             "      Time 4",
             "    }",
             "    Marker {",
             "      Name late",
             "      Time 5",
             "    }",
             "    Marker {",
             "      Name A",
             "      Time 4",
             "    }",
             "  }",
             "  CurrentGroup 0",
             "}"});
  EXPECT_EQ(markerSummaries(),
            (Texts{"Key 5|Time 1|Enabled", "Key 5|Time 2|Enabled", "Time 3|Enabled",
                   "Name B|Time 4", "Name A|Time 4", "Name late|Time 5"}));
  EXPECT_EQ(textsOf("RX-D_JumpToMarker5"), (Texts{"GoToFrame 24"}));
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), (Texts{"GoToFrame 48"}));
  EXPECT_EQ(textsOf("RX-D_JumpToNextMarker"), (Texts{"GoToFrame 72"}));
}

// Each time is saved as the shortest text that reads back to it.
TEST_F(SceneBlockLoad, TimesAreSavedInTheirShortestExactText) {
  for (const char *time : {"5e-324", "1e-320", "1.5", "2e+06", "1234567", "4.500000000000001"}) {
    loadBlock(oneGroup({{std::string("Time ") + time}}));
    EXPECT_EQ(block().at(4), std::string("      Time ") + time);
  }
}

}  // namespace
