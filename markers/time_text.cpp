#include "markers/time_text.h"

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

bool readsBack(double value, int digits) {
  char text[timeTextSize];
  int length = write(value, digits, text);
  double read = 0.0;
  auto result = std::from_chars(text, text + length, read, std::chars_format::general);
  return result.ec == std::errc() && sameValue(read, value);
}

int fewestDigits(double value) {
  int digits = 1;
  while (digits < 17 && !readsBack(value, digits)) ++digits;
  return digits;
}

}  // namespace

// Whenever fewer digits read back, so do the six of "%g", and they give the
// same number: 12.5, 48, 100 and 2e+06 are written as "%g" writes them.  Not
// so for a subnormal value, whose six digits say more than the double holds
// (4.94066e-324 for 5e-324): that one takes its fewest digits.
int formatTime(double value, char (&text)[timeTextSize]) {
  int digits = fewestDigits(value);
  bool asPercentG = digits <= 6 && std::fpclassify(value) != FP_SUBNORMAL;
  return write(value, asPercentG ? 6 : digits, text);
}

}  // namespace tallymarker
