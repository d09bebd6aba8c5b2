// The frame arithmetic of the step commands, as pure functions.
#pragma once

#include <cstdint>

namespace tallymarker {

// Frames per second times seconds, truncated toward zero (28.9 is 28); a
// product within 1e-6 of a whole frame is that frame (28.999999999999996
// is 29).
// A product outside the 32-bit range is held at its nearest end; NaN is 0.
int32_t truncatedFrame(double framesPerSecond, double seconds);

// The frame a step moves to from `frame` on the grid start + k * step.  The
// remainder of frame - start is taken under truncating division, so before
// the start both directions lean toward it.  A step below 1 moves by one
// frame, as a step of 1 does.  Results beyond the 32-bit range are held at
// its nearest end.
int32_t nextStepFrame(int32_t frame, int32_t start, int32_t step);
int32_t previousStepFrame(int32_t frame, int32_t start, int32_t step);

}  // namespace tallymarker
