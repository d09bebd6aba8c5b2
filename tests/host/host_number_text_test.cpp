// The host's number texts: what command texts, number fields and the
// marker files of tallymarker show of a value.
#include <gtest/gtest.h>

#include <limits>

#include "number_text.h"

namespace {

struct NumberText {
  double value;
  const char *text;
};

class NumberTexts : public testing::TestWithParam<NumberText> {};

TEST_P(NumberTexts, AreTheShortestThatReadBackInThePercentGStyle) {
  EXPECT_EQ(tallyhost::formatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTexts,
    testing::Values(NumberText{12.5, "12.5"}, NumberText{100, "100"}, NumberText{2e6, "2e+06"},
                    NumberText{1234567, "1234567"}, NumberText{0.1 + 0.2, "0.30000000000000004"},
                    NumberText{-0.0, "-0"}, NumberText{5e-324, "5e-324"},
                    NumberText{1e-320, "1e-320"}, NumberText{-1.5e-323, "-1.5e-323"},
                    NumberText{std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
                    NumberText{1 / 29.97, "0.033366700033366704"},
                    NumberText{1000001 / 29.97, "33366.73340006673"},
                    NumberText{1e21, "1e+21"}, NumberText{123456789012345680.0, "1.2345678901234568e+17"}));

}  // namespace
