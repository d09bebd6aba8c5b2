// Times are written with the fewest "%g" digits that read back (six when
// that is six or fewer, but for subnormal values): the search starts at the
// shortest text's digit count, and must give the same text as trying every
// count in turn.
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

}  // namespace
}  // namespace tallymarker
