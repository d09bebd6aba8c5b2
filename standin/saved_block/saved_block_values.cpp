#include "saved_block_values.h"

#include <charconv>
#include <limits>

namespace tallysaved {

namespace {

std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && (text[0] == ' ' || text[0] == '\t' || text[0] == '\n' || text[0] == '\r'))
    text.remove_prefix(1);
  return text;
}

// Takes the sign off the text: -1 for a minus sign, 1 otherwise.
int takeSign(std::string_view &text) {
  if (text.empty() || (text[0] != '-' && text[0] != '+')) return 1;
  const int sign = text[0] == '-' ? -1 : 1;
  text.remove_prefix(1);
  return sign;
}

// A number too large or too small for a double: infinite, or 0 when its
// exponent is negative.
double outOfRange(std::string_view number) {
  for (std::size_t at = 0; at + 1 < number.size(); ++at)
    if ((number[at] == 'e' || number[at] == 'E') && number[at + 1] == '-') return 0.0;
  return std::numeric_limits<double>::infinity();
}

}  // namespace

int32_t readInteger(std::string_view text) {
  text = withoutLeadingBlanks(text);
  const int sign = takeSign(text);
  int64_t value = 0;
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (std::size_t at = 0; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    if (value < limit) value = value * 10 + (text[at] - '0');
  value *= sign;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

double readNumber(std::string_view text) {
  text = withoutLeadingBlanks(text);
  const int sign = takeSign(text);
  // One sign only: from_chars would take a second minus as the number's own.
  if (!text.empty() && text[0] == '-') return 0.0;
  double value = 0.0;
  const char *last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range)
    value = outOfRange(text.substr(0, static_cast<std::size_t>(end - text.data())));
  else if (error != std::errc())
    value = 0.0;
  return sign * value;
}

}  // namespace tallysaved
