// The master handler's instance callbacks.  The instance is always the
// module's one MarkerStore record.
#pragma once

#include <cstdint>

#include "master_handler.h"
#include "scene_io.h"

namespace tallymarker {

void *createInstance(void *hostData, void *context, const char **error);
void destroyInstance(void *instance);
const char *copyInstance(void *to, void *from);
const char *loadInstance(void *instance, const LoadState *state);
const char *saveInstance(void *instance, const SaveState *state);
const char *describeInstance(void *instance);
double masterEvent(void *instance, const MasterAccess *access);
uint32_t masterFlags(void *instance);

// The interface's options operation: creates the panel state when none
// exists and opens the marker panel when it is closed.
const char *ensurePanelOpen(void *instance);

// Capacity of the text describeInstance returns.
inline constexpr int descriptionTextSize = 512;

}  // namespace tallymarker
