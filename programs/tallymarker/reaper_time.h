// Times as a digital audio workstation's region/marker list shows them:
// "m:ss.fff" or "h:mm:ss.fff" (a minus before a time before zero).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace interchange {

// Seconds of "m:ss.fff", "h:mm:ss.fff" or plain seconds, or none.
std::optional<double> readClockTime(std::string_view text);
// The time to the millisecond, with hours from one hour on.
std::string clockTime(double seconds);
// Whether the time is on a whole millisecond.
bool onWholeMillisecond(double seconds);

}  // namespace interchange
