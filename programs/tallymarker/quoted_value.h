// A value from a file, quoted for a message: cut to about 40 characters
// (never inside a character) with "..." after it, and control characters
// escaped (\t, \r, \n, \x01), so that a message stays one short line.
#pragma once

#include <string>
#include <string_view>

namespace interchange {

std::string quotedValue(std::string_view value);

}  // namespace interchange
