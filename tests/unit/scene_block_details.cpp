// A marker's colour, length and note in the master's block: written after
// the lines every reader knows, only when set, and read back; a block with
// them loses nothing to a reader that knows only name, time, key and
// enabled.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "markers/marker_colours.h"
#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

using testing::addMarker;
using testing::FreshStore;
using testing::loadBlock;
using testing::saveBlock;

using SceneBlockDetailsTest = FreshStore;

// Follows a marker's colour, length and note through a save and a load of the shared markerStore.
// markerWith puts one marker into the current group, saveBlock turns the store into lines, and
// markerLines cuts out those of the marker to compare them with the table everyCombination. The
// same table is then loaded back, so each row serves both directions. readAsFirstRelease is a
// small reader of its own that uses none of the store's loading code. Each pass over the table
// resets the store first, because marker 0 must be the one just added.
struct Details {
  uint8_t colour;
  double length;
  const char *note;
  std::vector<std::string> lines;  // what follows the Enabled line
};

// The current group must be empty on entry, or index 0 may be another marker. The reference points
// into the store and ends with the marker, at the next reset or clear.
Marker &markerWith(const Details &details) {
  addMarker(current(markerStore), 1.5, 3, "Take 2", 1);
  Marker &marker = *markerAt(current(markerStore), 0);
  marker.colour = details.colour;
  marker.length = details.length;
  replaceText(marker.note, details.note);
  return marker;
}

// The marker's lines of the saved block, "    Marker {" to "    }".
std::vector<std::string> markerLines(const std::vector<std::string> &block) {
  std::vector<std::string> lines;
  bool inMarker = false;
  for (const std::string &line : block) {
    // Testing for the opening line before the push and for the closing line after it keeps both in
    // the result. The comparison includes the indentation, so a group's "  }" does not end a
    // marker.
    if (line == "    Marker {") inMarker = true;
    if (inMarker) lines.push_back(line);
    if (line == "    }") inMarker = false;
  }
  return lines;
}

// Each row holds the values to set and the exact lines they must produce, in the order colour,
// length, note. 1.0 / 29.97 needs 17 digits to come back as the same double, while 2.5 stays
// short. A line break in a note is expected as a blank, since a value has to fit on one line.
const Details everyCombination[] = {
    {noColour, 0, nullptr, {}},
    {1, 0, nullptr, {"      Colour Blue"}},
    {0, 2.5, nullptr, {"      Length 2.5"}},
    {0, 0, "Fix the hand", {"      Note Fix the hand"}},
    {16, 1.0 / 29.97, nullptr, {"      Colour Cream", "      Length 0.033366700033366704"}},
    {7, 0, "A { note }", {"      Colour Purple", "      Note A { note }"}},
    {0, 4, "two\nlines", {"      Length 4", "      Note two lines"}},
    {10,
     120,
     "\xF0\x9F\x8E\xAC scene",
     {"      Colour Lavender", "      Length 120", "      Note \xF0\x9F\x8E\xAC scene"}},
};

TEST_F(SceneBlockDetailsTest, EachIsWrittenOnlyWhenSetAfterTheLinesOfEveryMarker) {
  for (const Details &details : everyCombination) {
    testing::resetStore();
    markerWith(details);
    std::vector<std::string> expected = {"    Marker {", "      Name Take 2", "      Key 3",
                                         "      Time 1.5", "      Enabled"};
    // The details follow Enabled and come before the closing brace; the first row adds nothing, so
    // its marker has only the five common lines.
    expected.insert(expected.end(), details.lines.begin(), details.lines.end());
    expected.push_back("    }");
    EXPECT_EQ(markerLines(saveBlock()), expected) << details.lines.size();
  }
}

TEST_F(SceneBlockDetailsTest, EveryCombinationComesBack) {
  for (const Details &details : everyCombination) {
    testing::resetStore();
    markerWith(details);
    const std::vector<std::string> saved = saveBlock();
    // Without this the block would join the marker still in the store, and the second save would
    // hold both.
    clear(markerStore);
    ASSERT_EQ(loadBlock(saved), nullptr);
    // Comparing the text also covers the note: "two\nlines" comes back as "two lines", so a
    // comparison with the table's own note would fail.
    EXPECT_EQ(saveBlock(), saved);
    const Marker &read = *markerAt(current(markerStore), 0);
    EXPECT_EQ(read.colour, details.colour);
    EXPECT_EQ(read.length, details.length);
    EXPECT_EQ(read.key, 3);
    EXPECT_STREQ(read.name, "Take 2");
  }
}

TEST_F(SceneBlockDetailsTest, ColoursAreReadInAnyCaseAndUnknownOnesOrBadLengthsAreNone) {
  // A bad colour or length only loses that detail and the load still succeeds, unlike a Time that
  // is not finite, which refuses the whole block.
  ASSERT_EQ(
      loadBlock({"TallyMarker 1 {", "  Group {", "    Marker {", "      Time 1",
                 "      colour fuchsia", "      Length -2", "    }", "    Marker {", "      Time 2",
                 "      Colour Magenta", "      Length nan", "      Note", "    }", "  }", "}"}),
      nullptr);
  ASSERT_EQ(current(markerStore).markers.count, 2u);
  const Marker &first = *markerAt(current(markerStore), 0);
  const Marker &second = *markerAt(current(markerStore), 1);
  EXPECT_STREQ(markerColourName(first.colour), "Fuchsia");
  EXPECT_EQ(first.length, 0);
  EXPECT_EQ(second.colour, noColour);
  EXPECT_EQ(second.length, 0);
  // A Note line without a value leaves a null pointer, not an empty string.
  EXPECT_EQ(second.note, nullptr);
}

// The block's reader as the first release of the module shipped it: marker
// keywords Name, Time, Enabled and Key by their first 4, 4, 7 and 3 letters
// in any case; only lines beginning with "}" lower the depth.
struct FirstReleaseMarker {
  std::string name;
  std::string time;
  std::string key;
  bool enabled = false;
};

// Only the first letters count, so "Marker" with 4 also accepts "Mark {". A line shorter than that
// never matches.
bool begins(const std::string &line, const char *keyword, std::size_t letters) {
  return line.size() >= letters && strncasecmp(line.c_str(), keyword, letters) == 0;
}

std::vector<FirstReleaseMarker> readAsFirstRelease(const std::vector<std::string> &block) {
  std::vector<FirstReleaseMarker> markers;
  // Depth 1 is inside the block, 2 inside a group and 3 inside a marker. The header at index 0 is
  // skipped because its brace is already counted here.
  int depth = 1;
  for (std::size_t index = 1; index < block.size() && depth > 0; ++index) {
    // Needs a character other than a blank in each line: for an empty one the search gives npos
    // and substr throws.
    const std::string line = block[index].substr(block[index].find_first_not_of(' '));
    // For "Key 3" the blank is at 3, so the value starts at 4 and is "3". Without a blank, npos +
    // 1 wraps to 0 and the value is the whole line, which the Enabled branch does not use.
    const std::string value = line.substr(std::min(line.size(), line.find(' ') + 1));
    // Looks at the first character only, so a brace inside a name or note leaves the depth alone.
    // Colour, Length and Note lines match no branch and drop out.
    if (line[0] == '}') {
      --depth;
    } else if (depth == 1 && begins(line, "Group", 5)) {
      depth = 2;
    } else if (depth == 2 && begins(line, "Marker", 4)) {
      markers.emplace_back();
      depth = 3;
    } else if (depth == 3 && begins(line, "Name", 4)) {
      markers.back().name = value;
    } else if (depth == 3 && begins(line, "Time", 4)) {
      markers.back().time = value;
    } else if (depth == 3 && begins(line, "Enabled", 7)) {
      markers.back().enabled = true;
    } else if (depth == 3 && begins(line, "Key", 3)) {
      markers.back().key = value;
    }
  }
  return markers;
}

TEST_F(SceneBlockDetailsTest, TheFirstReleasesReaderKeepsEveryNameTimeKeyAndState) {
  addMarker(current(markerStore), 1.5, 3, "Take 2", 1);
  addMarker(current(markerStore), 4, 0, "Wide } shot {", 0);
  // The new group becomes the current one, so "After" goes into it and is read last.
  addGroup(markerStore);
  addMarker(current(markerStore), 0.5, 12, "After", 1);
  for (uint32_t group = 0; group < markerStore.groups.count; ++group) {
    for (uint32_t index = 0; index < groupAt(markerStore, group)->markers.count; ++index) {
      Marker &marker = *markerAt(*groupAt(markerStore, group), index);
      marker.colour = static_cast<uint8_t>(1 + index);
      marker.length = 2.25;
      // The note is made of the block's own words and braces; taken as structure, it would close
      // the marker early or add to the three expected.
      replaceText(marker.note, "} Marker { Group {");
    }
  }
  const std::vector<FirstReleaseMarker> read = readAsFirstRelease(saveBlock());
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].name, "Take 2");
  EXPECT_EQ(read[0].time, "1.5");
  EXPECT_EQ(read[0].key, "3");
  EXPECT_TRUE(read[0].enabled);
  EXPECT_EQ(read[1].name, "Wide } shot {");
  EXPECT_EQ(read[1].time, "4");
  EXPECT_FALSE(read[1].enabled);
  EXPECT_EQ(read[2].name, "After");
  EXPECT_EQ(read[2].key, "12");
}

}  // namespace
}  // namespace tallymarker
