/*
 * Compares byte by byte through tolower, so which letters match beyond ASCII depends on the C
 * locale.
 */
#include "support/text_compare.h"

#include <cctype>

namespace tallymarker {

bool equalsIgnoringCase(const char *a, const char *b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    // The casts keep bytes above 127 from reaching tolower as negative values, which it does not
    // allow.
    if (std::tolower(static_cast<unsigned char>(*a)) !=
        std::tolower(static_cast<unsigned char>(*b)))
      return false;
  }
  // At least one text has ended here, so they are equal only if both have: "ab" and "abc" differ.
  return *a == *b;
}

}  // namespace tallymarker
