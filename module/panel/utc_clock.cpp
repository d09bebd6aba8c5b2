/*
 * Supplies the current time through a replaceable function pointer, cutting system clock readings
 * to whole ticks.
 */
#include "panel/utc_clock.h"

#include <chrono>

namespace tallymarker {

int64_t systemUtcTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int64_t (*utcClock)() = systemUtcTicks;

}  // namespace tallymarker
