// Seconds, frames and timecode at a frame rate.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace interchange {

// The shortest decimal text that reads back to the same double.
std::string shortestText(double value);
// Room for the longest such text ("-2.2250738585072014e-308").
inline constexpr std::size_t shortestTextSize = 24;
// The same text written at `at`, which has room for shortestTextSize
// characters; returns the end of what was written.
char *writeShortestText(char *at, double value);
// A finite decimal number filling the whole text, or none.
std::optional<double> readDecimal(std::string_view text);

// The frame a time falls on, and whether that is a whole frame.
double frameOf(double seconds, double framesPerSecond);
bool onWholeFrame(double seconds, double framesPerSecond);

// Timecode HH:MM:SS:FF, counting frames at the rate rounded to a whole
// number; drop-frame timecode (HH:MM:SS;FF) leaves out the first two frame
// numbers of each minute but every tenth (four at 59.94).
struct TimecodeRate {
  int framesPerSecond = 30;
  bool dropFrame = false;
};
// The rate of timecode at the frame rate; drop-frame only at 29.97 and 59.94.
std::optional<TimecodeRate> timecodeRate(double framesPerSecond, bool dropFrame);
std::string formatTimecode(long frame, TimecodeRate rate);
// The frame count of a timecode text, or none when it is not one at the rate.
std::optional<long> readTimecode(std::string_view text, TimecodeRate rate);

}  // namespace interchange
