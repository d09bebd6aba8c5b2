// The two commands that copy one frame range onto the other after the user
// confirms.  Each value is read from the host's record just before its own
// text is formatted, so a change the host makes in answer to an earlier
// text is carried into the later ones.
#include <array>
#include <cstddef>

#include "commands/command_context.h"
#include "commands/command_servers.h"
#include "info_messages.h"

namespace tallymarker {

namespace {

struct RangeCopy {
  const char *title;
  const char *text;
  const char *targetFormats[3];  // first frame, last frame, frame step
};

constexpr RangeCopy renderToPreview = {
    "Set Preview Range To Render Range?",
    "Set the Preview Start, End and Step to their Render counterparts?",
    {"PreviewFirstFrame %d", "PreviewLastFrame %d", "PreviewFrameStep %d"}};

constexpr RangeCopy previewToRender = {
    "Set Render Range To Preview Range?",
    "Set the Render Start, End and Step to their Preview counterparts?",
    {"FirstFrame %d", "LastFrame %d", "FrameStep %d"}};

bool confirmed(GlobalLookup lookup, const RangeCopy &copy) {
  auto *messages = static_cast<InfoMessages *>(lookup(INFO_MESSAGES_GLOBAL, GLOBAL_USE_TRANSIENT));
  if (messages == nullptr || messages->confirmYesNo == nullptr) return false;
  return messages->confirmYesNo(copy.title, copy.text, nullptr) != 0;
}

// The first frame, last frame and frame step of the source range, as
// fields of the host's record, so that each is read when its text is made.
using SourceFields = std::array<const int32_t *, 3>;

SourceFields renderRange(const CommandContext &context) {
  const SceneInfo &scene = *context.sceneInfo;
  return {&scene.renderFirstFrame, &scene.renderLastFrame, &scene.renderFrameStep};
}

SourceFields previewRange(const CommandContext &context) {
  const InterfaceInfo &interface = *context.interfaceInfo;
  return {&interface.previewFirstFrame, &interface.previewLastFrame, &interface.previewFrameStep};
}

int32_t copyRange(const RangeCopy &copy, SourceFields (*source)(const CommandContext &),
                  int32_t version, GlobalLookup lookup, void *localRecord) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  CommandContext context{};
  if (!readCommandContext(lookup, localRecord, context)) return ACTIVATION_OK;
  if (!confirmed(lookup, copy)) return ACTIVATION_OK;
  const SourceFields fields = source(context);
  for (std::size_t value = 0; value < fields.size(); ++value)
    evaluateFormatted(context, copy.targetFormats[value], static_cast<int>(*fields[value]));
  return ACTIVATION_OK;
}

}  // namespace

int32_t setRenderRangeToPreviewRange(int32_t version, GlobalLookup lookup, void *localRecord,
                                     void *) {
  return copyRange(previewToRender, previewRange, version, lookup, localRecord);
}

int32_t setPreviewRangeToRenderRange(int32_t version, GlobalLookup lookup, void *localRecord,
                                     void *) {
  return copyRange(renderToPreview, renderRange, version, lookup, localRecord);
}

}  // namespace tallymarker
