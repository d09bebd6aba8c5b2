/*
 * Converts between seconds, frame counts and timecode text. Drop-frame timecode skips numbers, not
 * frames: formatTimecode adds the skipped numbers to a count and readTimecode takes them away,
 * both by droppedPerMinute, so the two must change together.
 */
#include "frame_time.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "number_text.h"

namespace interchange {

namespace {

// Frame numbers left out at the start of each minute in drop-frame timecode.
int droppedPerMinute(TimecodeRate rate) {
  return rate.dropFrame ? rate.framesPerSecond / 15 : 0;
}

bool twoDigits(std::string_view text, int &value) {
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
    return false;
  value = (text[0] - '0') * 10 + (text[1] - '0');
  return true;
}

}  // namespace

std::string shortestText(double value) {
  char digits[shortestTextSize];
  return {digits, writeShortestText(digits, value)};
}

char *writeShortestText(char *at, double value) {
  return std::to_chars(at, at + shortestTextSize, value).ptr;
}

std::optional<double> readDecimal(std::string_view text) {
  return tallyhost::parseNumber(text);
}

double frameOf(double seconds, double framesPerSecond) {
  return seconds * framesPerSecond;
}

bool onWholeFrame(double seconds, double framesPerSecond) {
  const double frame = frameOf(seconds, framesPerSecond);
  // The slack, a millionth of a frame, absorbs rounding in the product; an infinite or NaN time
  // fails the comparison.
  return std::fabs(frame - std::round(frame)) <= 1e-6;
}

std::optional<TimecodeRate> timecodeRate(double framesPerSecond, bool dropFrame) {
  // Negated so that NaN is refused too, before lround.
  if (!(framesPerSecond >= 1 && framesPerSecond <= 1000)) return {};
  const int whole = static_cast<int>(std::lround(framesPerSecond));
  if (dropFrame && std::fabs(framesPerSecond - 29.97) > 0.01 &&
      std::fabs(framesPerSecond - 59.94) > 0.01)
    return {};
  return TimecodeRate{whole, dropFrame};
}

std::string formatTimecode(long frame, TimecodeRate rate) {
  const long drop = droppedPerMinute(rate);
  if (drop > 0) {
    const long perMinute = rate.framesPerSecond * 60L - drop;
    const long perTenMinutes = perMinute * 10 + drop;
    const long tens = frame / perTenMinutes;
    const long rest = frame % perTenMinutes;
    // At 30 with drop 2, ten minutes hold 17982 frames and skip 18 numbers. The first of the ten
    // keeps all 1800, hence rest - drop: frame 1799 stays 00:00:59;29, while 1800 becomes 1802,
    // 00:01:00;02.
    frame += drop * 9 * tens + (rest > drop ? drop * ((rest - drop) / perMinute) : 0);
  }
  const long fps = rate.framesPerSecond;
  char text[48];
  // The widths are minimums: from 100 hours the text outgrows 11 characters, which EventFrames in
  // the EDL writer tests for.
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld%c%02ld", frame / (fps * 3600),
                frame / (fps * 60) % 60, frame / fps % 60, drop > 0 ? ';' : ':', frame % fps);
  return text;
}

std::optional<long> readTimecode(std::string_view text, TimecodeRate rate) {
  int hours = 0, minutes = 0, seconds = 0, frames = 0;
  // Either last separator is taken; the rate alone decides whether numbers are dropped.
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' ||
      (text[8] != ':' && text[8] != ';') || !twoDigits(text.substr(0, 2), hours) ||
      !twoDigits(text.substr(3, 2), minutes) || !twoDigits(text.substr(6, 2), seconds) ||
      !twoDigits(text.substr(9, 2), frames))
    return {};
  const long drop = droppedPerMinute(rate);
  if (minutes > 59 || seconds > 59 || frames >= rate.framesPerSecond) return {};
  // Skipped numbers name no frame: 00:01:00;00 is refused at 29.97.
  if (drop > 0 && seconds == 0 && minutes % 10 != 0 && frames < drop) return {};
  const long allMinutes = hours * 60L + minutes;
  // With drop 2, 00:01:00;02 gives 1802 - 2 = 1800.
  return (allMinutes * 60 + seconds) * rate.framesPerSecond + frames -
         drop * (allMinutes - allMinutes / 10);
}

}  // namespace interchange
