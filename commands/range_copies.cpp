// The two commands that copy one frame range onto the other after the user
// confirms.  Each value is read from the host's record just before its own
// text is formatted, so a change the host makes in answer to an earlier
// text is carried into the later ones.
#include "commands/command_context.h"
#include "commands/command_servers.h"
#include "module/info_messages.h"

namespace tallymarker {

namespace {

bool confirmed(GlobalLookup lookup, const char *title, const char *text) {
  auto *messages = static_cast<InfoMessages *>(lookup(INFO_MESSAGES_GLOBAL, GLOBAL_USE_TRANSIENT));
  if (messages == nullptr || messages->confirmYesNo == nullptr) return false;
  return messages->confirmYesNo(title, text, nullptr) != 0;
}

}  // namespace

int32_t setRenderRangeToPreviewRange(int32_t version, GlobalLookup lookup, void *localRecord,
                                     void *) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  CommandContext context{};
  if (!readCommandContext(lookup, localRecord, context)) return ACTIVATION_OK;
  if (!confirmed(lookup, "Set Render Range To Preview Range?",
                 "Set the Render Start, End and Step to their Preview counterparts?"))
    return ACTIVATION_OK;
  const InterfaceInfo &preview = *context.interfaceInfo;
  evaluateFormatted(context, "FirstFrame %d", static_cast<int>(preview.previewFirstFrame));
  evaluateFormatted(context, "LastFrame %d", static_cast<int>(preview.previewLastFrame));
  evaluateFormatted(context, "FrameStep %d", static_cast<int>(preview.previewFrameStep));
  return ACTIVATION_OK;
}

int32_t setPreviewRangeToRenderRange(int32_t version, GlobalLookup lookup, void *localRecord,
                                     void *) {
  if (version != GENERIC_COMMAND_VERSION) return ACTIVATION_BAD_VERSION;
  CommandContext context{};
  if (!readCommandContext(lookup, localRecord, context)) return ACTIVATION_OK;
  if (!confirmed(lookup, "Set Preview Range To Render Range?",
                 "Set the Preview Start, End and Step to their Render counterparts?"))
    return ACTIVATION_OK;
  const SceneInfo &render = *context.sceneInfo;
  evaluateFormatted(context, "PreviewFirstFrame %d", static_cast<int>(render.renderFirstFrame));
  evaluateFormatted(context, "PreviewLastFrame %d", static_cast<int>(render.renderLastFrame));
  evaluateFormatted(context, "PreviewFrameStep %d", static_cast<int>(render.renderFrameStep));
  return ACTIVATION_OK;
}

}  // namespace tallymarker
