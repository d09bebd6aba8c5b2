// Step arithmetic in 64 bits, so that no intermediate value overflows.
#include "commands/step_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallymarker {

namespace {

constexpr int64_t lowestFrame = std::numeric_limits<int32_t>::min();
constexpr int64_t highestFrame = std::numeric_limits<int32_t>::max();

int32_t heldInRange(int64_t frame) {
  return static_cast<int32_t>(std::clamp(frame, lowestFrame, highestFrame));
}

int64_t usableStep(int32_t step) {
  return step < 1 ? 1 : step;
}

}  // namespace

// A time set as frame / fps gives back frame - 4e-15 and the like when
// multiplied again; so close to a whole frame, that frame is meant.
constexpr double wholeFrameTolerance = 1e-6;

int32_t truncatedFrame(double framesPerSecond, double seconds) {
  double product = framesPerSecond * seconds;
  double nearest = std::round(product);
  double frame =
      std::fabs(product - nearest) <= wholeFrameTolerance ? nearest : std::trunc(product);
  if (std::isnan(frame)) return 0;
  if (frame <= static_cast<double>(lowestFrame)) return static_cast<int32_t>(lowestFrame);
  if (frame >= static_cast<double>(highestFrame)) return static_cast<int32_t>(highestFrame);
  return static_cast<int32_t>(frame);
}

int32_t nextStepFrame(int32_t frame, int32_t start, int32_t step) {
  int64_t size = usableStep(step);
  int64_t offset = int64_t{frame} - start;
  int64_t remainder = offset % size;
  return heldInRange(start + offset + size - remainder);
}

int32_t previousStepFrame(int32_t frame, int32_t start, int32_t step) {
  int64_t size = usableStep(step);
  int64_t offset = int64_t{frame} - start;
  int64_t remainder = offset % size;
  return heldInRange(start + offset - (remainder != 0 ? remainder : size));
}

}  // namespace tallymarker
