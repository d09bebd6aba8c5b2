// The hot-key slots a group learns in one pass over its markers.
#pragma once

#include "markers/marker_store.h"

namespace tallymarker {

// Every operation that adds, removes, reorders or re-keys markers calls it.
void forgetKeySlots(const MarkerGroup &group);

}  // namespace tallymarker
