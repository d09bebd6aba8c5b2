// The activations of the master handler, its interface and the commands that
// add the master and open the marker panel or the Marker Details panel, for
// the module's server table.
#pragma once

#include <cstdint>

#include "module_header.h"

namespace tallymarker {

// Version 4; fills a MasterHandlerLocal.
int32_t activateMaster(int32_t version, GlobalLookup lookup, void *localRecord, void *serverData);
// Version 4; fills a MasterInterfaceLocal.
int32_t activateInterface(int32_t version, GlobalLookup lookup, void *localRecord,
                          void *serverData);
// Version 2; a Layout command (RX-D_TallyMarkerProperties).
int32_t activateProperties(int32_t version, GlobalLookup lookup, void *localRecord,
                           void *serverData);
// Version 2; a Layout command (RX-D_TallyMarkerDetails).
int32_t activateDetails(int32_t version, GlobalLookup lookup, void *localRecord, void *serverData);

}  // namespace tallymarker
