// The four commands that step to the next or previous frame on the render
// or the preview range's step grid.
#include "commands/command_context.h"
#include "commands/command_servers.h"
#include "commands/step_arithmetic.h"

namespace tallymarker {

namespace {

// Range and direction are independent choices, and their four pairings are the four commands
// below.
enum class StepRange { render, preview };
enum class Direction { next, previous };

// Turns the current time into a frame, finds the neighbouring grid frame and sends the host there.
// Nothing is remembered between calls, so each step starts from wherever the current time then is.
int32_t stepFrom(StepRange range, Direction direction, int32_t version, GlobalLookup lookup,
                 void *localRecord) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  CommandContext context{};
  if (!readCommandContext(lookup, localRecord, context)) return ACTIVATION_OK;
  const SceneInfo &scene = *context.sceneInfo;
  const InterfaceInfo &interface = *context.interfaceInfo;
  // At 30 frames per second, 0.95 seconds is 28.5 and counts as frame 28.
  int32_t frame = truncatedFrame(scene.framesPerSecond, interface.currentTime);
  bool render = range == StepRange::render;
  // The grid starts at the range's first frame, not at 0. With start 1 and step 5 it runs 1, 6, 11
  // and so on: from frame 28, next gives 31 and previous 26, while from 26, already on the grid,
  // they give 31 and 21.
  int32_t start = render ? scene.renderFirstFrame : interface.previewFirstFrame;
  int32_t step = render ? scene.renderFrameStep : interface.previewFrameStep;
  int32_t target = direction == Direction::next ? nextStepFrame(frame, start, step)
                                                : previousStepFrame(frame, start, step);
  // The range's last frame plays no part in the target, so stepping can go beyond the range.
  evaluateFormatted(context, "GoToFrame %d", static_cast<int>(target));
  return ACTIVATION_OK;
}

}  // namespace

int32_t nextFrameByRenderStep(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return stepFrom(StepRange::render, Direction::next, version, lookup, localRecord);
}

int32_t previousFrameByRenderStep(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return stepFrom(StepRange::render, Direction::previous, version, lookup, localRecord);
}

int32_t nextFrameByPreviewStep(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return stepFrom(StepRange::preview, Direction::next, version, lookup, localRecord);
}

int32_t previousFrameByPreviewStep(int32_t version, GlobalLookup lookup, void *localRecord,
                                   void *) {
  return stepFrom(StepRange::preview, Direction::previous, version, lookup, localRecord);
}

}  // namespace tallymarker
