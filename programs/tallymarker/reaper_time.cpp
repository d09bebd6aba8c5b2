/*
 * Converts between seconds and clock text split by colons. Reading takes the sign off first,
 * checks the parts from the seconds up to the hours, and puts the sign back on the sum. Writing
 * rounds once to whole milliseconds and works in integers from there.
 */
#include "reaper_time.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "frame_time.h"
#include "number_text.h"

namespace interchange {

namespace {

// There is at least one part, even for empty text, so the caller may use back() unchecked.
std::vector<std::string_view> partsOf(std::string_view text) {
  std::vector<std::string_view> parts;
  for (auto colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':')) {
    parts.push_back(text.substr(0, colon));
    text.remove_prefix(colon + 1);
  }
  parts.push_back(text);
  return parts;
}

// A whole number that is not negative, below the limit when one is given.
std::optional<long> wholePart(std::string_view text, std::optional<long> limit) {
  const auto value = tallyhost::parseWholeNumber(text);
  if (!value || *value < 0 || (limit && *value >= *limit)) return {};
  return *value;
}

}  // namespace

std::optional<double> readClockTime(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  const auto parts = partsOf(text);
  const std::string_view last = parts.back();
  auto seconds = readDecimal(last);
  // Refuses a sign inside the time, as in 1:-5, and a bare .5 as well.
  const bool digitFirst = !last.empty() && last[0] >= '0' && last[0] <= '9';
  if (parts.size() > 3 || !seconds || !digitFirst || (parts.size() > 1 && *seconds >= 60))
    return {};
  if (parts.size() > 1) {
    // Minutes are limited to 59 only when hours are given: 75:00 is 4500 seconds, but 1:75:00 is
    // refused.
    const auto minutes =
        wholePart(parts[parts.size() - 2], parts.size() == 3 ? 60 : std::optional<long>());
    const auto hours = parts.size() == 3 ? wholePart(parts[0], {}) : 0L;
    if (!minutes || !hours) return {};
    *seconds += static_cast<double>(*hours * 3600 + *minutes * 60);
  }
  return negative ? -*seconds : *seconds;
}

std::string clockTime(double seconds) {
  // Rounding before the split lets the carry reach every field: 59.9996 becomes 60000 ms and is
  // written 1:00.000, not 0:60.000.
  const long long milliseconds = std::llround(std::fabs(seconds) * 1000);
  const long long whole = milliseconds / 1000;
  char text[64];
  if (whole >= 3600)
    std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld.%03lld", seconds < 0 ? "-" : "",
                  whole / 3600, whole / 60 % 60, whole % 60, milliseconds % 1000);
  else
    std::snprintf(text, sizeof text, "%s%lld:%02lld.%03lld", seconds < 0 && milliseconds ? "-" : "",
                  whole / 60, whole % 60, milliseconds % 1000);
  return text;
}

bool onWholeMillisecond(double seconds) {
  const double milliseconds = seconds * 1000;
  // The small tolerance absorbs binary rounding in the product, since most decimal fractions have
  // no exact double.
  return std::fabs(milliseconds - std::round(milliseconds)) <= 1e-6;
}

}  // namespace interchange
