/*
 * Shifts a line left in place.
 */
#include "master/block_text.h"

#include <cstring>

namespace tallymarker {

void trimLeadingBlanks(char *line) {
  const char *rest = skipBlanks(line);
  // Source and destination overlap; + 1 moves the terminating null too.
  if (rest != line) std::memmove(line, rest, std::strlen(rest) + 1);
}

}  // namespace tallymarker
