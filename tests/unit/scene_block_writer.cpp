// The scene block writer: the exact lines for the store's contents.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/time_text.h"
#include "master/block_limits.h"
#include "master/block_values.h"
#include "unit/store_test_support.h"

namespace tallymarker {
namespace {

using testing::addMarker;
using testing::FreshStore;
using testing::saveBlock;
using Lines = std::vector<std::string>;

using SceneBlockWriterTest = FreshStore;

// The expected lines fix the layout as well: two blanks of indentation for each level, and a group
// without markers writes just its name.
TEST_F(SceneBlockWriterTest, StartStateIsSixLines) {
  EXPECT_EQ(saveBlock(), (Lines{"TallyMarker 1 {", "  Group {", "    Name Default", "  }",
                                "  CurrentGroup 0", "}"}));
}

// Both markers have time 1.5 and keep the order in which they were added. The second has no name,
// key 0 and is disabled, and each of these drops its line, so that just Time is left.
TEST_F(SceneBlockWriterTest, MarkerLinesFollowItsFields) {
  MarkerGroup &group = current(markerStore);
  addMarker(group, 1.5, 3, "Take 2", 1);
  addMarker(group, 1.5, 0, nullptr, 0);
  EXPECT_EQ(saveBlock(),
            (Lines{"TallyMarker 1 {", "  Group {", "    Name Default", "    Marker {",
                   "      Name Take 2", "      Key 3", "      Time 1.5", "      Enabled", "    }",
                   "    Marker {", "      Time 1.5", "    }", "  }", "  CurrentGroup 0", "}"}));
}

TEST_F(SceneBlockWriterTest, EveryGroupInOrderThenTheCurrentGroup) {
  // Adding a group also makes it the current one, which is why the marker and the name below land
  // in the newest group.
  addGroup(markerStore);  // unnamed: no Name line
  addMarker(current(markerStore), 2.0, -4);
  addGroup(markerStore);
  replaceText(current(markerStore).name, "Last one");
  // Set back from 2 to 1, so that the CurrentGroup line can't pass by writing the index of the
  // last group.
  markerStore.currentGroup = 1;
  EXPECT_EQ(saveBlock(),
            (Lines{"TallyMarker 1 {", "  Group {", "    Name Default", "  }", "  Group {",
                   "    Marker {", "      Key -4", "      Time 2", "      Enabled", "    }", "  }",
                   "  Group {", "    Name Last one", "  }", "  CurrentGroup 1", "}"}));
}

TEST_F(SceneBlockWriterTest, TimesReadBackToTheSameDouble) {
  struct Case {
    double time;
    const char *text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // A value that needs more digits stays longer in fixed form: 2e6 gets six digits, too few for
  // exponent 6, and becomes 2e+06, while 1234567 needs seven and is written out. The subnormal
  // 5e-324 keeps one digit.
  const Case cases[] = {
      {1.5, "1.5"},
      {12.25, "12.25"},
      {2e6, "2e+06"},
      {0.1, "0.1"},
      {1e-7, "1e-07"},
      {0.0, "0"},
      {-0.0, "-0"},
      {-3.25, "-3.25"},
      {inf, "inf"},
      {1001.0 / 24, "41.708333333333336"},
      {1.0 / 3, "0.3333333333333333"},
      {123456.7, "123456.7"},
      {1234567.0, "1234567"},
      {1e300 / 7, "1.4285714285714286e+299"},
      {100.0, "100"},
      {100000.0, "100000"},
      {5e-324, "5e-324"},
      {1e-320, "1e-320"},
      {1.5e-323, "1.5e-323"},
  };
  for (const Case &c : cases) {
    char text[timeTextSize];
    int length = formatTime(c.time, text);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(length, static_cast<int>(std::string(c.text).size()));
    // Since -0.0 == 0.0, comparing values would not show a lost sign.
    EXPECT_EQ(std::signbit(readNumber(text)), std::signbit(c.time)) << c.text;
  }
  char text[timeTextSize];
  // NaN equals nothing, itself included, so it is checked with isnan, and its text is left open.
  formatTime(std::numeric_limits<double>::quiet_NaN(), text);
  EXPECT_TRUE(std::isnan(readNumber(text))) << text;
}

// Keys are written as "%d" writes them, at the ends of their range too.
TEST_F(SceneBlockWriterTest, KeyLinesHoldTheKeyAsWritten) {
  struct Case {
    int32_t key;
    const char *line;
  };
  const Case cases[] = {
      {12, "      Key 12"},
      {-4, "      Key -4"},
      {std::numeric_limits<int32_t>::max(), "      Key 2147483647"},
      {std::numeric_limits<int32_t>::min(), "      Key -2147483648"},
  };
  for (const Case &c : cases) {
    addMarker(current(markerStore), 1.0, c.key);
    // The marker has no name, so its Key line comes straight after "Marker {", at index 4.
    EXPECT_EQ(saveBlock().at(4), c.line);
    // Without this the first case's marker would stay ahead of later ones of equal time, and index
    // 4 would show its key again.
    clear(markerStore);
  }
}

TEST_F(SceneBlockWriterTest, LongNamesAreWrittenWhole) {
  const std::string longName(3000, 'n');
  replaceText(current(markerStore).name, longName.c_str());
  addMarker(current(markerStore), 1.0, 0, (longName + " end").c_str());
  Lines lines = saveBlock();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[2], "    Name " + longName);
  EXPECT_EQ(lines[4], "      Name " + longName + " end");
  testing::expectStoreSound();  // the long line's buffer went back
}

// Past 64 KiB a name is cut, and never inside a character: here the byte at
// the limit would be the first of a two-byte character.
TEST_F(SceneBlockWriterTest, LongerNamesAreCutOnWholeCharacters) {
  // The single "a" puts the first byte of each two-byte character at an odd offset. The last byte
  // within the even limit is then such a first byte, so the expected name is one byte shorter than
  // longestName.
  std::string name = "a";
  while (name.size() <= longestName) name += "\xC3\xA9";
  addMarker(current(markerStore), 1.0, 0, name.c_str());
  EXPECT_TRUE(saveBlock().at(4) == "      Name " + name.substr(0, longestName - 1));
  testing::expectStoreSound();
}

TEST_F(SceneBlockWriterTest, LineBreaksInNamesAreWrittenAsBlanks) {
  // Written as it is, this name would put "  }" on a line of its own, the line that closes a
  // group. Each break character becomes one blank, so "\r\n" gives two.
  replaceText(current(markerStore).name, "two\n  }\r\nlines");
  EXPECT_EQ(saveBlock().at(2), "    Name two   }  lines");
  EXPECT_STREQ(current(markerStore).name, "two\n  }\r\nlines");  // the store keeps its text
}

}  // namespace
}  // namespace tallymarker
