// The four commands that jump to the first or last frame of the render or
// the preview range.
#include "commands/command_context.h"
#include "commands/command_servers.h"

namespace tallymarker {

namespace {

// Names both the range and its end, so one value is all that a command has to pass on.
enum class RangeEnd { renderFirst, renderLast, previewFirst, previewLast };

// The render range is read from the scene record and the preview range from the interface record,
// so both pointers must have been filled by readCommandContext.
int32_t frameAt(const CommandContext &context, RangeEnd end) {
  switch (end) {
    case RangeEnd::renderFirst:
      return context.sceneInfo->renderFirstFrame;
    case RangeEnd::renderLast:
      return context.sceneInfo->renderLastFrame;
    case RangeEnd::previewFirst:
      return context.interfaceInfo->previewFirstFrame;
    case RangeEnd::previewLast:
      return context.interfaceInfo->previewLastFrame;
  }
  // The four enumerators have all returned above; this covers only a value outside them.
  return 0;
}

int32_t jumpToRangeEnd(RangeEnd end, int32_t version, GlobalLookup lookup, void *localRecord) {
  // The version is checked before localRecord is cast to the version 2 layout.
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  CommandContext context{};
  // A missing host record makes the command do nothing, yet it still reports success.
  if (!readCommandContext(lookup, localRecord, context)) return ACTIVATION_OK;
  // A first render frame of 10 sends "GoToFrame 10". The host's answer is dropped, so a refused
  // jump also returns ACTIVATION_OK.
  evaluateFormatted(context, "GoToFrame %d", static_cast<int>(frameAt(context, end)));
  return ACTIVATION_OK;
}

}  // namespace

int32_t jumpToRenderFirstFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return jumpToRangeEnd(RangeEnd::renderFirst, version, lookup, localRecord);
}

int32_t jumpToRenderLastFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return jumpToRangeEnd(RangeEnd::renderLast, version, lookup, localRecord);
}

int32_t jumpToPreviewFirstFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return jumpToRangeEnd(RangeEnd::previewFirst, version, lookup, localRecord);
}

int32_t jumpToPreviewLastFrame(int32_t version, GlobalLookup lookup, void *localRecord, void *) {
  return jumpToRangeEnd(RangeEnd::previewLast, version, lookup, localRecord);
}

}  // namespace tallymarker
