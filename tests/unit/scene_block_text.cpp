// The reader's text operations and number reading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "master/block_text.h"
#include "master/block_values.h"

namespace tallymarker {
namespace {

// Checks the functions that split a line of the block into keyword and value, and those that turn
// a value into a number. They work on plain C strings, so no store is needed. The text functions
// return pointers into their argument, or null where there is no value; orNone makes that null a
// string that can be compared and printed. The two number tests share one table, so reading with
// and without a given end must agree.
std::string orNone(const char *text) {
  return text ? text : "(none)";
}

TEST(SceneBlockText, SkipBlanksAndWords) {
  const char text[] = " \t\r\nName  x";
  // The four blanks put the "N" at 4, and the word ends at 8, before the two blanks.
  EXPECT_EQ(skipBlanks(text), text + 4);
  EXPECT_EQ(skipWord(text + 4), text + 8);
  EXPECT_EQ(*skipBlanks("   "), '\0');
  EXPECT_EQ(*skipBlanks(""), '\0');
  EXPECT_EQ(*skipWord("word"), '\0');
}

TEST(SceneBlockText, WordAfterGivesTheRestOfTheLine) {
  struct Case {
    const char *text;
    int n;
    const char *rest;
  };
  // The number says how many words to pass over: 2 in "a b c" leaves "c", and 0 leaves the text
  // itself. Blanks after a value are kept, but a rest of blanks alone counts as none.
  const Case cases[] = {
      {"Name Take 2  ", 1, "Take 2  "},
      {"  Name\tTake", 1, "Take"},
      {"Name", 1, "(none)"},
      {"Name    ", 1, "(none)"},
      {"", 1, "(none)"},
      {"a b c", 2, "c"},
      {"a b ", 2, "(none)"},
      {"a", 0, "a"},
  };
  for (const Case &c : cases) EXPECT_EQ(orNone(wordAfter(c.text, c.n)), c.rest) << c.text;
}

TEST(SceneBlockText, ValueAfterKeywordIsTheRestAfterTheFirstWord) {
  struct Case {
    const char *text;
    int matched;
  };
  // The second member is the count of letters already matched, which can end inside the word:
  // after 4 letters of "Timestamp 2" the value is "2", not "stamp 2". wordAfter with 1 serves as
  // the reference.
  const Case cases[] = {
      {"Time 1.5", 4},      {"Time\t 1.5 x ", 4}, {"Timestamp 2", 4}, {"Time", 4},
      {"Time   ", 4},       {"Enabled", 7},       {"Key 3", 3},       {"CurrentGroup 1", 5},
      {"Name Take 1  ", 4}, {"NAME\r", 4},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(orNone(valueAfterKeyword(c.text, c.matched)), orNone(wordAfter(c.text, 1)))
        << c.text;
  }
}

TEST(SceneBlockText, TrimLeadingBlanksMovesTheTextInPlace) {
  // An array and not a pointer to a literal, because the text is shifted within its own memory.
  char line[] = " \t  Time 1.5 ";
  trimLeadingBlanks(line);
  EXPECT_STREQ(line, "Time 1.5 ");
  char blank[] = "   ";
  trimLeadingBlanks(blank);
  EXPECT_STREQ(blank, "");
}

TEST(SceneBlockText, KeywordsCompareTheirLeadingCharactersIgnoringCase) {
  // The first five letters, "curre", agree in any case; what follows them is not compared.
  EXPECT_TRUE(beginsWithKeyword("curREntly", "CurrentGroup", 5));
  EXPECT_TRUE(beginsWithKeyword("Mark {", "Marker", 4));
  EXPECT_FALSE(beginsWithKeyword("Mar", "Marker", 4));
  EXPECT_FALSE(beginsWithKeyword("Time", "TallyMarker", 11));
  EXPECT_TRUE(beginsWithKeyword("KEY", "Key", 3));
}

TEST(SceneBlockValues, ReadInteger) {
  struct Case {
    const char *text;
    int32_t value;
  };
  // Reading stops at the first character that does not fit, so "1{" gives 1, as a header without a
  // blank before its brace needs. Values beyond 32 bits stop at the nearest limit instead of
  // wrapping.
  const Case cases[] = {
      {"1", 1},
      {"  -12x", -12},
      {"+7", 7},
      {"1.5", 1},
      {"1{", 1},
      {"x1", 0},
      {"", 0},
      {"-", 0},
      {"40", 40},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
  };
  for (const Case &c : cases) EXPECT_EQ(readInteger(c.text), c.value) << c.text;
}

struct NumberCase {
  const char *text;
  double value;
};

const double inf = std::numeric_limits<double>::infinity();
// Overflow gives infinity and underflow 0. A second sign means no number at all, while an "e"
// without digits is left out and "1e" is 1.
const NumberCase numberCases[] = {
    {"1.5", 1.5},
    {"  -2.5e1s", -25.0},
    {"+.5", 0.5},
    {"5.", 5.0},
    {"abc", 0.0},
    {"", 0.0},
    {"1e999", inf},
    {"-1e999", -inf},
    {"1e-999", 0.0},
    {"2e+06", 2e6},
    {"41.708333333333336", 1001.0 / 24},
    {"--5", 0.0},
    {"+-5", 0.0},
    {"-+5", 0.0},
    {"1e", 1.0},
    {"inf", inf},
};

TEST(SceneBlockValues, ReadNumber) {
  for (const NumberCase &c : numberCases) EXPECT_EQ(readNumber(c.text), c.value) << c.text;
  // Kept out of the table because nan is unequal even to itself.
  EXPECT_TRUE(std::isnan(readNumber("nan")));
}

// Read from a buffer whose end is given, a number ends at the text's null
// whatever bytes of a longer earlier line follow it.
TEST(SceneBlockValues, ReadNumberInABufferStopsAtTheNull) {
  for (const NumberCase &c : numberCases) {
    char buffer[64] = {};
    const std::size_t length = std::strlen(c.text);
    std::memcpy(buffer, c.text, length);
    // Puts number-like bytes right behind the null: for "1.5" the null is at 3 and they fill 4 to
    // 12. Reading past the null would change the "1e" or "inf" rows.
    std::memcpy(buffer + length + 1, "9e99inity", 9);
    EXPECT_EQ(readNumber(buffer, buffer + sizeof buffer - 1), c.value) << c.text;
  }
  // If the null were passed over, "(1)" could be taken as part of the nan; the end given is the
  // literal's own closing null.
  const char nan[] = "nan\0(1)";
  EXPECT_TRUE(std::isnan(readNumber(nan, nan + sizeof nan - 1)));
}

}  // namespace
}  // namespace tallymarker
