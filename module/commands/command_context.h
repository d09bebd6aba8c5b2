// What every Layout command of the module reads at its activation: its
// local record and the host's scene and interface records, looked up afresh
// (use mode 0), and the way it hands a formatted text to the host.
#pragma once

#include <cstdint>

#include "generic_command.h"
#include "interface_info.h"
#include "module_header.h"
#include "scene_info.h"

namespace tallymarker {

// Every text the commands evaluate is formatted into a buffer of this size.
inline constexpr int32_t commandTextSize = 100;

struct CommandContext {
  GenericCommandLocal *local;
  SceneInfo *sceneInfo;
  InterfaceInfo *interfaceInfo;
};

// False, with nothing to act on, when the host gave no local record or no
// scene or interface record.
bool readCommandContext(GlobalLookup lookup, void *localRecord, CommandContext &context);

// As readCommandContext, and false before a master instance exists: every
// marker command but marking does nothing then.
bool readMarkerCommandContext(GlobalLookup lookup, void *localRecord, CommandContext &context);

// Formats one Layout command text and hands it to the host; the host's
// answer, 0 when it refused the text.
int32_t evaluateFormatted(const CommandContext &context, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

}  // namespace tallymarker
