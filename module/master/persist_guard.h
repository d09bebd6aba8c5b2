// Decides which of the host's load and save calls work on the store.
//
// Every master instance is the same store, so with several instances the
// host's pass over them would load or save the store once per instance.  The
// first call of a pass runs and arms the guard to skip the calls of the same
// kind that the other instances will make (one fewer than InstanceCount);
// the next call after those runs again, so a later pass is never starved.
// A call of the other kind always runs (a save right after a load writes
// the whole store), and so does every call while there is one instance.
// An instance created while a load pass is under way (the host creates and
// loads a scene's masters one by one) adds a call to skip.  masterEvent and
// the last instance going away end the pass.
#pragma once

#include "markers/marker_store.h"

namespace tallymarker {

enum class PersistKind : uint8_t { none = 0, load = 1, save = 2 };

// True when this load or save is to run; false when it repeats the pass.
bool beginPersist(MarkerStore &store, PersistKind kind);
void noteInstanceCreated(MarkerStore &store);
void endPersistPass(MarkerStore &store);

}  // namespace tallymarker
