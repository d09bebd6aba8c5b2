/*
 * Writes a date through a fixed table of English month names, so the month does not follow the
 * locale.
 */
#include "about/date_text.h"

#include <cstdio>

namespace tallymarker {

void formatDate(char *buffer, std::size_t size, int32_t year, int32_t month, int32_t day) {
  static const char *const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char *name = month >= 1 && month <= 12 ? months[month - 1] : "???";
  std::snprintf(buffer, size, "%s %2d %d", name, day, year);
}

}  // namespace tallymarker
