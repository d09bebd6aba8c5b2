// Cutting a text to a byte limit keeps whole UTF-8 characters only.
#include <gtest/gtest.h>

#include <string>

#include "support/whole_characters.h"

namespace tallymarker {
namespace {

TEST(WholeCharacterLength, LeavesOutACharacterThatWouldBeCut) {
  struct Case {
    std::string text;
    std::size_t length;
    std::size_t kept;
  };
  const std::string e = "\xC3\xA9";              // é, two bytes
  const std::string euro = "\xE2\x82\xAC";       // €, three bytes
  const std::string smile = "\xF0\x9F\x98\x80";  // four bytes
  const Case cases[] = {
      {"abc", 3, 3},       {"abc", 2, 2},
      {"a" + e, 2, 1},     {"a" + e, 3, 3},
      {"a" + euro, 3, 1},  {"a" + euro, 4, 4},
      {smile + "b", 3, 0}, {smile + "b", 4, 4},
      {smile + "b", 5, 5}, {"\x80\x80\x80\x80x", 4, 4},  // bytes that are no UTF-8 stay
      {"", 0, 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(wholeCharacterLength(c.text.c_str(), c.length), c.kept) << c.text << " " << c.length;
  }
}

}  // namespace
}  // namespace tallymarker
