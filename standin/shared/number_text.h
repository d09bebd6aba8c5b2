// Reading and writing the numbers of command texts and scene files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyhost {

// The whole text as a decimal integer in the 32-bit range, or none.
std::optional<int32_t> parseWholeNumber(std::string_view text);
// The whole text as a finite decimal number, or none.
std::optional<double> parseNumber(std::string_view text);
// The "%g" text when it reads back exactly, otherwise the fewest
// significant digits that do (for a subnormal value always the fewest): the
// same text the module writes for a time.
std::string formatNumber(double value);
// The same text written into `text`; its length.
constexpr int numberTextSize = 40;
int writeNumber(double value, char (&text)[numberTextSize]);

}  // namespace tallyhost
