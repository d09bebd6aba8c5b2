// The bounded buffer a save writes through: the drain is handed the text
// in order, in pieces no larger than the buffer, and nothing after a drain
// that failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_output.h"

namespace {

struct Drained {
  std::vector<std::string> pieces;
  int failAt = -1;  // the piece whose drain fails, from 0

  tallyhost::TextOutput output(std::size_t capacity) {
    return tallyhost::TextOutput(capacity, [this](std::string_view bytes) {
      if (static_cast<int>(pieces.size()) == failAt) return false;
      pieces.emplace_back(bytes);
      return true;
    });
  }
  std::string joined() const {
    std::string text;
    for (const std::string &piece : pieces) text += piece;
    return text;
  }
};

TEST(TextOutput, HandsTheTextOnInOrderInPiecesOfTheBuffersSize) {
  Drained drained;
  tallyhost::TextOutput out = drained.output(8);
  const std::vector<std::string> texts = {"abc", "defg", "h", "ijklmnopqrstu", "vw", "", "xyz"};
  std::string whole;
  for (const std::string &text : texts) {
    out.append(text);
    whole += text;
  }
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(drained.joined(), whole);
  EXPECT_EQ(drained.pieces, (std::vector<std::string>{"abcdefgh", "ijklmnopqrstu", "vwxyz"}));
}

TEST(TextOutput, AFailedDrainStopsTheOutput) {
  Drained drained;
  drained.failAt = 1;
  tallyhost::TextOutput out = drained.output(4);
  for (const char *text : {"abc", "def", "ghi", "jkl"}) out.append(text);
  EXPECT_TRUE(out.failed());
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(drained.pieces, std::vector<std::string>{"abc"});
}

TEST(TextOutput, WithoutADrainGathersTheWholeText) {
  tallyhost::TextOutput out;
  const std::string large(3 << 20, 'x');
  out.append("first ");
  out.append(large);
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(out.take(), "first " + large);
}

}  // namespace
