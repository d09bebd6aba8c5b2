#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tallyhost {

namespace {

std::string_view withoutPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

// The value with `digits` significant digits in the "%g" style.
int writeDigits(double value, int digits, char (&text)[40]) {
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                 digits).ptr;
  return static_cast<int>(end - text);
}

bool readsBack(double value, const char *text, int length) {
  double read = 0;
  const auto [end, error] = std::from_chars(text, text + length, read);
  return error == std::errc() && (read == value || (std::isnan(read) && std::isnan(value)));
}

// The significant digits of the shortest text that reads back (1 for zero,
// infinities and NaN), counted in exponent form, where a large whole number
// does not spell out every digit.
int shortestDigits(double value) {
  char text[40];
  const char *end = std::to_chars(text, text + sizeof text, value,
                                  std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char *at = text; at != end && *at != 'e'; ++at)
    if (*at >= '0' && *at <= '9' && (digits > 0 || *at != '0')) ++digits;
  return std::clamp(digits, 1, 17);
}

}  // namespace

std::optional<int32_t> parseWholeNumber(std::string_view text) {
  text = withoutPlus(text);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

std::optional<double> parseNumber(std::string_view text) {
  text = withoutPlus(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  if (!std::isfinite(value)) return {};
  return value;
}

std::string formatNumber(double value) {
  char text[40];
  int digits = shortestDigits(value);
  int length = writeDigits(value, digits, text);
  while (digits < 17 && !readsBack(value, text, length)) length = writeDigits(value, ++digits, text);
  // Where six digits or fewer read back, so do the six of "%g", giving the
  // same number.  A subnormal value's six digits say more than it holds
  // (4.94066e-324 for 5e-324), so it keeps its fewest, as the module writes
  // times.
  if (digits < 6 && std::fpclassify(value) != FP_SUBNORMAL) length = writeDigits(value, 6, text);
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace tallyhost
