// The system clock as UTC time in 100-nanosecond units, which the list's
// double-click test reads through utcClock.  Unit tests point utcClock at a
// clock of their own; the module itself never changes it.
#pragma once

#include <cstdint>

namespace tallymarker {

int64_t systemUtcTicks();
extern int64_t (*utcClock)();

}  // namespace tallymarker
