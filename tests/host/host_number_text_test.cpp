// The host's number texts: what command texts, number fields and the
// marker files of tallymarker show of a value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "number_text.h"

namespace {

// Checks formatNumber in two ways: against a table of values with their texts written out, and
// against percentGThatReadsBack, which finds the text slowly by trying one precision after
// another. The second test compares the two on more than fifty thousand values and their
// negatives.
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
                    NumberText{999999.99999999988, "999999.9999999999"},
                    NumberText{1e6, "1e+06"}, NumberText{1000000.5, "1000000.5"},
                    NumberText{0.0001, "0.0001"}, NumberText{0.000099999, "9.9999e-05"},
                    NumberText{1e21, "1e+21"}, NumberText{123456789012345680.0, "1.2345678901234568e+17"}));

// The text by its definition: the fewest digits of "%g" that read back,
// or six where fewer do (but for a subnormal value).
std::string percentGThatReadsBack(double value) {
  char text[40];
  int digits = 1;
  // Stops at 17 digits without a trial, as that many identify any double.
  for (; digits < 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  // Six digits are the default of "%g", which drops trailing zeros. For 100 one digit reads back
  // as "1e+02", but six give "100". A subnormal keeps its few digits: six would turn 5e-324 into
  // 4.94066e-324.
  if (digits < 6 && std::fpclassify(value) != FP_SUBNORMAL) digits = 6;
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

TEST(NumberTextsOfMany, AreThoseOfTheirDefinition) {
  std::vector<double> values;
  for (int frame = 0; frame < 200000; frame += 7) values.push_back(frame / 29.97);
  for (int power = -330; power <= 308; ++power)
    for (double near : {1.0, 0.999999, 1.000001, 9.5, 123456.0, 1234567.0, 12345678901.0})
      values.push_back(near * std::pow(10.0, power));
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(20261226);
  while (values.size() < 50000) {
    // Random bits spread the values over all exponents. Infinities and NaN are dropped below; a
    // NaN would not even equal itself when read back.
    const uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  for (double whole = 1; whole < 1e22; whole *= 3) values.push_back(std::round(whole));
  for (double value : values) {
    ASSERT_EQ(tallyhost::formatNumber(value), percentGThatReadsBack(value)) << value;
    ASSERT_EQ(tallyhost::formatNumber(-value), percentGThatReadsBack(-value)) << value;
  }
}

}  // namespace
