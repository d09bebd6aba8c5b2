// Input echoed in a message (a refused command, a script line) is cut to a
// readable length, so that a huge line cannot flood the log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyhost {

constexpr std::size_t echoLength = 200;

// The text, or its first echoLength bytes (never half a UTF-8 character)
// followed by "...".
std::string echoed(std::string_view text);

}  // namespace tallyhost
