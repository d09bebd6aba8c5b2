// Decides which of the host's save calls work on the store.
//
// Every master instance is the same store, so with several instances the
// host's pass over them would save the store once per instance.  The first
// save of a pass runs and arms the guard to skip the saves that the other
// instances will make (one fewer than InstanceCount); the next save after
// those runs again, so a later pass is never starved.  Every save runs while
// there is one instance.  Loads are not guarded: each instance's load reads
// its own entry of the scene.  A load, masterEvent and the last instance
// going away end the pass.
#pragma once

#include "markers/marker_store.h"

namespace tallymarker {

enum class PersistKind : uint8_t { none = 0, save = 2 };

// True when this save is to run; false when it repeats the pass.
bool beginPersist(MarkerStore &store, PersistKind kind);
void endPersistPass(MarkerStore &store);

}  // namespace tallymarker
