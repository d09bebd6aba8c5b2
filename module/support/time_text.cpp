#include "support/time_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tallymarker {

namespace {

bool sameValue(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// The value with `digits` significant digits in the "%g" style.
int write(double value, int digits, char (&text)[timeTextSize]) {
  auto result =
      std::to_chars(text, text + timeTextSize - 1, value, std::chars_format::general, digits);
  *result.ptr = '\0';
  return static_cast<int>(result.ptr - text);
}

bool readsBack(double value, const char *text, int length) {
  double read = 0.0;
  auto result = std::from_chars(text, text + length, read, std::chars_format::general);
  return result.ec == std::errc() && sameValue(read, value);
}

// The significant digits of the shortest text that reads back to the
// value (1 for zero, infinities and NaN).  Counted in exponent form: the
// shortest fixed form of a large whole number may spell out every digit.
int shortestDigits(double value) {
  char text[timeTextSize];
  const char *end =
      std::to_chars(text, text + timeTextSize, value, std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char *at = text; at != end && *at != 'e'; ++at) {
    if (*at >= '0' && *at <= '9' && (digits > 0 || *at != '0')) ++digits;
  }
  return std::clamp(digits, 1, 17);
}

// The fewest digits whose text reads back, written into text.  Fewer
// digits than the shortest text has never read back, so the search starts
// there and nearly always ends at once.
int writeFewestDigits(double value, int &digits, char (&text)[timeTextSize]) {
  digits = shortestDigits(value);
  int length = write(value, digits, text);
  while (digits < 17 && !readsBack(value, text, length)) length = write(value, ++digits, text);
  return length;
}

}  // namespace

// Whenever fewer digits read back, so do the six of "%g", and they give the
// same number: 12.5, 48, 100 and 2e+06 are written as "%g" writes them.  Not
// so for a subnormal value, whose six digits say more than the double holds
// (4.94066e-324 for 5e-324): that one takes its fewest digits.
int formatTime(double value, char (&text)[timeTextSize]) {
  int digits = 0;
  int length = writeFewestDigits(value, digits, text);
  bool asPercentG = digits <= 6 && std::fpclassify(value) != FP_SUBNORMAL;
  return asPercentG ? write(value, 6, text) : length;
}

}  // namespace tallymarker
