#include "master/block_values.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "master/block_text.h"

namespace tallymarker {

namespace {

// Skips the sign, returning -1 for a minus sign and 1 otherwise.
int readSign(const char *&text) {
  if (*text != '-' && *text != '+') return 1;
  return *text++ == '-' ? -1 : 1;
}

// A number too large or too small for a double: infinite, or 0 when its
// exponent is negative.
double outOfRange(const char *first, const char *last) {
  for (const char *at = first; at + 1 < last; ++at) {
    if ((*at == 'e' || *at == 'E') && at[1] == '-') return 0.0;
  }
  return std::numeric_limits<double>::infinity();
}

}  // namespace

int32_t readInteger(const char *text) {
  const char *at = skipBlanks(text);
  int sign = readSign(at);
  int64_t value = 0;
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; *at >= '0' && *at <= '9'; ++at) {
    if (value < limit) value = value * 10 + (*at - '0');
  }
  value *= sign;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

double readNumber(const char *text) {
  return readNumber(text, text + std::strlen(text));
}

double readNumber(const char *text, const char *last) {
  const char *at = skipBlanks(text);
  int sign = readSign(at);
  // One sign only: from_chars would take a second minus as the number's own.
  if (*at == '-') return 0.0;
  double value = 0.0;
  auto [end, error] = std::from_chars(at, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range)
    value = outOfRange(at, end);
  else if (error != std::errc())
    value = 0.0;
  return sign * value;
}

}  // namespace tallymarker
