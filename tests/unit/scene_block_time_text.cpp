// Times are written with the fewest "%g" digits that read back (six when
// that is six or fewer, but for subnormal values): laid out from the
// shortest text that reads back, they must give the same text as trying
// every count in turn.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "support/time_text.h"
#include "master/block_values.h"

namespace tallymarker {
namespace {

std::string withDigits(double time, int digits) {
  char text[timeTextSize];
  *std::to_chars(text, text + timeTextSize - 1, time, std::chars_format::general, digits).ptr =
      '\0';
  return text;
}

std::string everyPrecisionInTurn(double time) {
  int digits = 1;
  for (; digits < 17; ++digits) {
    double read = readNumber(withDigits(time, digits).c_str());
    if (read == time || (std::isnan(read) && std::isnan(time))) break;
  }
  if (digits <= 6 && std::fpclassify(time) != FP_SUBNORMAL) digits = 6;
  return withDigits(time, digits);
}

void expectSameText(double time) {
  char text[timeTextSize];
  int length = formatTime(time, text);
  ASSERT_EQ(text, everyPrecisionInTurn(time)) << std::hexfloat << time;
  ASSERT_EQ(length, static_cast<int>(std::strlen(text)));
}

TEST(TimeText, SameAsTryingEveryPrecision) {
  for (double rate : {24.0, 25.0, 29.97, 30000.0 / 1001, 60.0}) {
    for (int frame = -500; frame <= 200000; frame += 7) expectSameText(frame / rate);
  }
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    for (double time : {power, -power, std::nextafter(power, 0.0), std::nextafter(power, 1e308)})
      expectSameText(time);
  }
  std::mt19937_64 random(7);
  for (int draw = 0; draw < 200000; ++draw) {
    uint64_t bits = random();
    double time = 0;
    std::memcpy(&time, &bits, sizeof time);
    expectSameText(time);
    expectSameText(static_cast<double>(bits >> (draw % 64)));
  }
  for (double time : {0.0, -0.0, std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::denorm_min(),
                      std::numeric_limits<double>::max()})
    expectSameText(time);
}

// The bytes a saved time is written as, for frame times and for the values
// whose layout or digits are easy to get wrong: fixed and exponent form at
// their borders, powers of two, the smallest and largest doubles.
TEST(TimeText, WritesTheseBytes) {
  struct Case {
    double time;
    const char *text;
  };
  const Case cases[] = {
      {1 / 29.97, "0.033366700033366704"},
      {1001 / 29.97, "33.40006673340007"},
      {999999 / 29.97, "33366.66666666667"},
      {33366.7, "33366.7"},
      {100.0 / 3, "33.333333333333336"},
      {-1 / 3.0, "-0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.5, "0.5"},
      {1, "1"},
      {-0.0, "-0"},
      {5.0 / 1024, "0.0048828125"},
      {0.0001, "0.0001"},
      {0.000123456789, "0.000123456789"},
      {1e-5, "1e-05"},
      {123456, "123456"},
      {1234567, "1234567"},
      {2e6, "2e+06"},
      {0x1p53, "9007199254740992"},
      {1e16, "1e+16"},
      {123456789012345678.0, "1.2345678901234568e+17"},
      {0x1p60, "1.152921504606847e+18"},
      {0x1p-1022, "2.2250738585072014e-308"},
      {0x1.0000000000001p-1022, "2.225073858507202e-308"},
      {0x1p-1016, "1.424047269444609e-306"},
      {0x1p-1017, "7.1202363472230444e-307"},
      {0x1p-1007, "7.2911220195563975e-304"},
      {1e-300, "1e-300"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const Case &c : cases) {
    char text[timeTextSize];
    const int length = formatTime(c.time, text);
    EXPECT_STREQ(text, c.text) << std::hexfloat << c.time;
    EXPECT_EQ(length, static_cast<int>(std::strlen(c.text)));
  }
}

// Every frame of an hour at 29.97 frames per second and of the last of a
// million frames, the times the benchmarks and long scenes hold.
TEST(TimeText, FrameTimesSameAsTryingEveryPrecision) {
  for (int frame = 0; frame <= 108000; ++frame) expectSameText(frame / 29.97);
  for (int frame = 990000; frame <= 1000000; ++frame) expectSameText(frame / 29.97);
}

}  // namespace
}  // namespace tallymarker
