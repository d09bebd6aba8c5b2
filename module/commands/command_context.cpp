// Reading a command's context and evaluating its texts.
#include "commands/command_context.h"

#include <cstdarg>
#include <cstdio>

#include "markers/marker_store.h"

namespace tallymarker {

// On false the context may be partly filled, so callers must leave without using it. Checking
// evaluateCommand here is what lets evaluateFormatted call it without a test of its own.
bool readCommandContext(GlobalLookup lookup, void *localRecord, CommandContext &context) {
  context.local = static_cast<GenericCommandLocal *>(localRecord);
  if (lookup == nullptr || context.local == nullptr || context.local->evaluateCommand == nullptr)
    return false;
  context.sceneInfo = static_cast<SceneInfo *>(lookup(SCENE_INFO_GLOBAL, GLOBAL_USE_TRANSIENT));
  context.interfaceInfo =
      static_cast<InterfaceInfo *>(lookup(INTERFACE_INFO_GLOBAL, GLOBAL_USE_TRANSIENT));
  return context.sceneInfo != nullptr && context.interfaceInfo != nullptr;
}

bool readMarkerCommandContext(GlobalLookup lookup, void *localRecord, CommandContext &context) {
  // The count is tested first, so with no instance the host is not asked for anything and the
  // context stays as it was.
  return markerStore.InstanceCount > 0 && readCommandContext(lookup, localRecord, context);
}

int32_t evaluateFormatted(const CommandContext &context, const char *format, ...) {
  char text[commandTextSize];
  va_list arguments;
  va_start(arguments, format);
  // A longer text is cut to 99 characters and its terminating null.
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return context.local->evaluateCommand(context.local->context, text);
}

}  // namespace tallymarker
