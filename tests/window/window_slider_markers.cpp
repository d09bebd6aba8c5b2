// The markers the slider shows, read from a master's saved block, and the
// GoToFrame text a click on one evaluates.
#include <gtest/gtest.h>

#include "window/slider_markers.h"

namespace layouthost {
namespace {

// The block as one text, as a save writes it.
std::string textOf(const std::vector<std::string> &lines) {
  std::string text;
  // Every line gets its line break, the last one too.
  for (const std::string &line : lines) text += line + "\n";
  return text;
}

// Groups count from 0, so CurrentGroup 1 is "Blocking pass". Its markers are stored out of time
// order, one lacks the Enabled line and the other has a brace inside its name, so that the tests
// below can check each of these.
const std::vector<std::string> block{
    "TallyMarker 1 {",
    "  Group {",
    "    Name Default",
    "    Marker {",
    "      Time 2",
    "      Enabled",
    "    }",
    "  }",
    "  Group {",
    "    Name Blocking pass",
    "    Marker {",
    "      Name Contact",
    "      Key 2",
    "      Time 1.25",
    "    }",
    "    Marker {",
    "      Name Anticipation { early",
    "      Key 11",
    "      Time 0.5",
    "      Enabled",
    "    }",
    "  }",
    "  CurrentGroup 1",
    "}",
};

// Only markers outside the current group are listed here, each with the index of its group. The
// one in "Default" stands at 2 seconds, which is frame 48 at 24 frames per second.
TEST(WindowSliderMarkers, TheOtherGroupsMarkersWithTheirGroups) {
  const SliderMarkers markers = readSliderMarkers(textOf(block), 24);
  EXPECT_EQ(markers.currentGroup, 1u);
  ASSERT_EQ(markers.others.size(), 1u);
  EXPECT_EQ(markers.others[0].frame, 48);
  EXPECT_EQ(markers.others[0].group, 0u);
}

TEST(WindowSliderMarkers, TheCurrentGroupsMarkersInTimeOrder) {
  const SliderMarkers markers = readSliderMarkers(textOf(block), 24);
  ASSERT_TRUE(markers.present);
  EXPECT_EQ(markers.groupName, "Blocking pass");
  ASSERT_EQ(markers.markers.size(), 2u);
  // The marker at 0.5 seconds comes second in the block but first here, at frame 0.5 * 24 = 12.
  // The one at 1.25 seconds follows at frame 30.
  const SliderMarker &first = markers.markers[0];
  EXPECT_EQ(first.name, "Anticipation { early");
  EXPECT_EQ(first.key, 11);
  EXPECT_DOUBLE_EQ(first.frame, 12);
  EXPECT_TRUE(first.enabled);
  const SliderMarker &second = markers.markers[1];
  EXPECT_EQ(second.name, "Contact");
  EXPECT_DOUBLE_EQ(second.seconds, 1.25);
  EXPECT_DOUBLE_EQ(second.frame, 30);
  // A marker without an Enabled line is disabled.
  EXPECT_FALSE(second.enabled);
}

TEST(WindowSliderMarkers, ColourLengthAndNoteComeAlong) {
  // The second marker leaves out every optional line, to show the defaults: no colour, no length
  // and an empty note. The block has no CurrentGroup line either, and its first group is used.
  const std::vector<std::string> detailed{
      "TallyMarker 1 {",
      "  Group {",
      "    Marker {",
      "      Name Jump",
      "      Time 1",
      "      Enabled",
      "      Colour Lavender",
      "      Length 0.5",
      "      Note hold two frames",
      "    }",
      "    Marker {",
      "      Time 2",
      "    }",
      "  }",
      "}",
  };
  const SliderMarkers markers = readSliderMarkers(textOf(detailed), 24);
  ASSERT_EQ(markers.markers.size(), 2u);
  // The block stores the colour by name, and reading turns it into a number, where 0 means no
  // colour.
  EXPECT_EQ(markers.markers[0].colour, 10);
  EXPECT_DOUBLE_EQ(markers.markers[0].length, 0.5);
  EXPECT_EQ(markers.markers[0].note, "hold two frames");
  EXPECT_EQ(markers.markers[1].colour, 0);
  EXPECT_DOUBLE_EQ(markers.markers[1].length, 0);
  EXPECT_EQ(markers.markers[1].note, "");
}

TEST(WindowSliderMarkers, ACurrentGroupPastTheGroupsOrNoGroupsAtAll) {
  std::vector<std::string> past = block;
  // The CurrentGroup line is the last but one, just before the closing brace. The block has only
  // groups 0 and 1, so 7 falls back to the first group instead of showing nothing.
  past[past.size() - 2] = "  CurrentGroup 7";
  const SliderMarkers first = readSliderMarkers(textOf(past), 24);
  EXPECT_EQ(first.groupName, "Default");
  ASSERT_EQ(first.markers.size(), 1u);
  EXPECT_DOUBLE_EQ(first.markers[0].frame, 48);
  EXPECT_FALSE(readSliderMarkers(textOf({"Other 3 {", "  Speed 2", "}"}), 24).present);
  const SliderMarkers unnamed =
      readSliderMarkers(textOf({"TallyMarker 1 {", "  Group {", "  }", "}"}), 24);
  // A group without a Name line still counts as present and gets a text to show in its place.
  EXPECT_EQ(unnamed.groupName, "(unnamed)");
  // The first block with groups counts.
  const SliderMarkers scene = sceneMarkers({textOf({"Other {", "}"}), textOf(block)}, 24);
  // The first text holds no groups, so the search goes on to the second.
  EXPECT_EQ(scene.groupName, "Blocking pass");
}

// A block the module would refuse shows nothing, whatever it holds.
TEST(WindowSliderMarkers, ABlockTheModuleRefusesShowsNoMarkers) {
  // Another first word, a header without its number and the number 2 are each refused. The rest of
  // the block stays valid, so the header alone decides.
  for (const char *header : {"T {", "TallyMarker {", "TallyMarker 2 {"}) {
    std::vector<std::string> refused = block;
    refused[0] = header;
    EXPECT_FALSE(readSliderMarkers(textOf(refused), 24).present) << header;
  }
}

// Names ending in a brace are names: only a line beginning with "}" closes
// a marker or a group.
TEST(WindowSliderMarkers, NamesEndingInABraceAreOnlyNames) {
  // Both a group and a marker have names ending in an opening brace, and another marker's name
  // ends in a closing one. Counting any of these as structure would merge markers or end one
  // early.
  const std::vector<std::string> braces{
      "TallyMarker 1 {", "  Group {",     "    Name Takes {", "    Marker {", "      Name Intro {",
      "      Time 1",    "      Enabled", "    }",            "    Marker {", "      Name Verse }",
      "      Time 2",    "    }",         "    Marker {",     "      Time 3", "    }",
      "  }",             "  CurrentGroup 0", "}",
  };
  const SliderMarkers markers = readSliderMarkers(textOf(braces), 24);
  EXPECT_EQ(markers.groupName, "Takes {");
  ASSERT_EQ(markers.markers.size(), 3u);
  EXPECT_EQ(markers.markers[0].name, "Intro {");
  // The Enabled line comes after the name with the brace, so this shows that the marker was still
  // being read.
  EXPECT_TRUE(markers.markers[0].enabled);
  EXPECT_EQ(markers.markers[1].name, "Verse }");
  EXPECT_FALSE(markers.markers[1].enabled);
  // Times of 1, 2 and 3 seconds give frames 24, 48 and 72.
  for (std::size_t index = 0; index < 3; ++index)
    EXPECT_DOUBLE_EQ(markers.markers[index].frame, 24.0 * static_cast<double>(index + 1));
}

TEST(WindowSliderMarkers, GoToFrameTextsReadBackExactly) {
  // The text is the shortest that reads back as the same number. 0.1 * 3 is not quite 0.3 in
  // binary, so it needs all its digits, while a million is shorter with an exponent: "1e+06" has
  // five characters and "1000000" seven.
  const struct {
    double frame;
    const char *text;
  } cases[] = {
      {12, "GoToFrame 12"},
      {12.5, "GoToFrame 12.5"},
      {-3, "GoToFrame -3"},
      {0.1 * 3, "GoToFrame 0.30000000000000004"},
      {1234567, "GoToFrame 1234567"},
      {1.0 / 3, "GoToFrame 0.3333333333333333"},
      {36.000001, "GoToFrame 36.000001"},
      {1e6, "GoToFrame 1e+06"},
  };
  for (const auto &each : cases) EXPECT_EQ(goToFrameText(each.frame), each.text);
}

}  // namespace
}  // namespace layouthost
