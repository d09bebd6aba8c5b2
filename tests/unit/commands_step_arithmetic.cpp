// The step commands' frame arithmetic: the grid moves in both directions,
// before and after the range start, and the truncation of the current frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "commands/step_arithmetic.h"
#include "support/test_name.h"

using tallymarker::nextStepFrame;
using tallymarker::previousStepFrame;
using tallymarker::truncatedFrame;

namespace {

struct StepCase {
  int32_t frame;
  int32_t start;
  int32_t step;
  int32_t next;
  int32_t previous;
};

constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t highest = std::numeric_limits<int32_t>::max();

class StepArithmetic : public ::testing::TestWithParam<StepCase> {};

std::string stepName(const ::testing::TestParamInfo<StepCase> &info) {
  const StepCase &c = info.param;
  return "frame_" + testName(c.frame) + "_start_" + testName(c.start) + "_step_" +
         testName(c.step);
}

TEST_P(StepArithmetic, MovesToTheGridFrameOnEachSide) {
  const StepCase &c = GetParam();
  EXPECT_EQ(nextStepFrame(c.frame, c.start, c.step), c.next);
  EXPECT_EQ(previousStepFrame(c.frame, c.start, c.step), c.previous);
}

INSTANTIATE_TEST_SUITE_P(WorkedResults, StepArithmetic,
                         ::testing::Values(StepCase{7, 0, 5, 10, 5}, StepCase{10, 0, 5, 15, 5},
                                           StepCase{0, 0, 5, 5, -5}, StepCase{-3, 0, 5, 5, 0},
                                           StepCase{-5, 0, 5, 0, -10}, StepCase{-7, 0, 5, 0, -5},
                                           StepCase{12, 1, 5, 16, 11}, StepCase{11, 1, 5, 16, 6},
                                           StepCase{2, 5, 5, 10, 5}, StepCase{3, 10, 4, 10, 6}),
                         stepName);

// Step 1 moves by exactly one frame; a step below 1 does the same.
INSTANTIATE_TEST_SUITE_P(SingleFrames, StepArithmetic,
                         ::testing::Values(StepCase{7, 0, 1, 8, 6}, StepCase{-4, 3, 1, -3, -5},
                                           StepCase{7, 0, 0, 8, 6}, StepCase{7, 0, -5, 8, 6},
                                           StepCase{-4, 3, lowest, -3, -5}),
                         stepName);

// Nothing overflows: a target past the 32-bit range is held at its end.
INSTANTIATE_TEST_SUITE_P(RangeEnds, StepArithmetic,
                         ::testing::Values(StepCase{highest, 0, 1, highest, highest - 1},
                                           StepCase{lowest, 0, 1, lowest + 1, lowest},
                                           StepCase{highest, lowest, 10, highest, highest - 5},
                                           StepCase{lowest, highest, 7, lowest + 10, lowest + 3}),
                         stepName);

TEST(TruncatedFrame, TruncatesTowardZero) {
  EXPECT_EQ(truncatedFrame(24.0, 0.3125), 7);
  EXPECT_EQ(truncatedFrame(1.0, 28.9), 28);
  EXPECT_EQ(truncatedFrame(1.0, 28.999998), 28);
  EXPECT_EQ(truncatedFrame(24.0, -0.3125), -7);
  EXPECT_EQ(truncatedFrame(30.0, 2.0), 60);
}

// A time set from a whole frame may multiply back to just below or above it.
TEST(TruncatedFrame, AProductWithinAMillionthOfAFrameIsThatFrame) {
  EXPECT_EQ(truncatedFrame(1.0, 28.999999999999996), 29);
  EXPECT_EQ(truncatedFrame(25.0, 29.0 / 25.0), 29);
  EXPECT_EQ(truncatedFrame(1.0, 29.0000001), 29);
  EXPECT_EQ(truncatedFrame(1.0, -28.9999999), -29);
}

TEST(TruncatedFrame, HoldsOutOfRangeProductsAtTheEnds) {
  EXPECT_EQ(truncatedFrame(30.0, 1e12), highest);
  EXPECT_EQ(truncatedFrame(30.0, -1e12), lowest);
  EXPECT_EQ(truncatedFrame(30.0, std::numeric_limits<double>::infinity()), highest);
  EXPECT_EQ(truncatedFrame(30.0, std::nan("")), 0);
}

}  // namespace
