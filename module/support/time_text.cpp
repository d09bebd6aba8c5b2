#include "support/time_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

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

// The significant digits of the shortest text that reads back (1 for zero,
// infinities and NaN).  Counted in exponent form: the shortest fixed form of
// a large whole number may spell out every digit.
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

// The fewest digits that read back, found by trying them: right for every
// value.
int formatBySearch(double value, char (&text)[timeTextSize]) {
  int digits = 0;
  int length = writeFewestDigits(value, digits, text);
  bool asPercentG = digits <= 6 && std::fpclassify(value) != FP_SUBNORMAL;
  return asPercentG ? write(value, 6, text) : length;
}

// The shortest exponent form of a normal value ("-1.2345e+03") taken
// apart: its significant digits without the point, and its exponent.
struct ShortestDigits {
  bool negative = false;
  char digits[timeTextSize];
  int count = 0;
  int exponent = 0;
};

ShortestDigits digitsOf(const char *text) {
  ShortestDigits shortest;
  const char *at = text;
  shortest.negative = *at == '-';
  if (shortest.negative) ++at;
  for (; *at != 'e'; ++at) {
    if (*at != '.') shortest.digits[shortest.count++] = *at;
  }
  const bool negativeExponent = at[1] == '-';
  for (at += 2; *at != '\0'; ++at) shortest.exponent = shortest.exponent * 10 + (*at - '0');
  if (negativeExponent) shortest.exponent = -shortest.exponent;
  return shortest;
}

// Whether the shortest digits are the value rounded to as many digits, so
// that "%g" with that many (or, for six or fewer, with six) writes them.
// Not always so for a power of two, whose next lower double is nearer than
// its next higher one: a text just below it can be nearer than the
// shortest text above it and still not read back.  With six or fewer
// digits the decimal steps are far wider than the double's, so the rounded
// value is the shortest text for every normal value.
bool shortestIsRounded(double value, int digitCount) {
  constexpr uint64_t fractionBits = (uint64_t{1} << 52) - 1;
  return digitCount <= 6 || (std::bit_cast<uint64_t>(value) & fractionBits) != 0;
}

// The "%g" fixed form of the digits: the point after exponent + 1 of
// them, padded with zeros on the side that needs them.
int writeFixed(const ShortestDigits &shortest, char (&text)[timeTextSize]) {
  char *at = text;
  if (shortest.negative) *at++ = '-';
  const int whole = shortest.exponent + 1;
  if (whole <= 0) {
    *at++ = '0';
    *at++ = '.';
    at = std::fill_n(at, -whole, '0');
    at = std::copy_n(shortest.digits, shortest.count, at);
  } else if (shortest.count <= whole) {
    at = std::copy_n(shortest.digits, shortest.count, at);
    at = std::fill_n(at, whole - shortest.count, '0');
  } else {
    at = std::copy_n(shortest.digits, whole, at);
    *at++ = '.';
    at = std::copy_n(shortest.digits + whole, shortest.count - whole, at);
  }
  *at = '\0';
  return static_cast<int>(at - text);
}

}  // namespace

// Whenever fewer digits read back, so do the six of "%g", and they give the
// same number: 12.5, 48, 100 and 2e+06 are written as "%g" writes them.  Not
// so for a subnormal value, whose six digits say more than the double holds
// (4.94066e-324 for 5e-324): that one takes its fewest digits.  The shortest
// text is taken once and laid out as "%g" lays it out, exponent form when
// the exponent is below -4 or not below the precision, trailing zeros
// dropped.  A value that is not normal, or whose shortest text may not be
// the rounded one, is searched.
int formatTime(double value, char (&text)[timeTextSize]) {
  if (std::fpclassify(value) != FP_NORMAL) return formatBySearch(value, text);
  char *end =
      std::to_chars(text, text + timeTextSize - 1, value, std::chars_format::scientific).ptr;
  *end = '\0';
  const ShortestDigits shortest = digitsOf(text);
  if (!shortestIsRounded(value, shortest.count)) return formatBySearch(value, text);
  const int precision = std::max(shortest.count, 6);
  if (shortest.exponent >= -4 && shortest.exponent < precision) return writeFixed(shortest, text);
  return static_cast<int>(end - text);
}

}  // namespace tallymarker
