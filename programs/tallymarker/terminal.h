// Standard error as a terminal: whether it is one, and how wide it is.
#pragma once

#include <cstddef>

namespace interchange {

bool standardErrorIsTerminal();

// The terminal's width in columns, 0 when it does not say.
std::size_t standardErrorColumns();

}  // namespace interchange
