/*
 * Converts between text and numbers without losing value: parsing takes the whole text or gives
 * nothing, and formatting yields text that reads back as the same double.
 */
#include "host/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tallyhost {

namespace {

// std::from_chars takes no leading plus. "+5" becomes "5", while "+-5" and "+" stay and fail to
// parse.
std::string_view withoutPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<int32_t> parseWholeNumber(std::string_view text) {
  text = withoutPlus(text);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects trailing characters as in "12a" and values out of range such as 2147483648.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

std::optional<double> parseNumber(std::string_view text) {
  text = withoutPlus(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  // std::from_chars also accepts "inf" and "nan".
  if (!std::isfinite(value)) return {};
  return value;
}

std::string formatNumber(double value) {
  char text[40];
  // Tries the shortest form first; 17 digits are enough for any finite double.
  for (int digits = 6; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace tallyhost
