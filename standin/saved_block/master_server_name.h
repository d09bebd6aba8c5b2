// The server name of the module's master handler: the name of its entry in
// a scene file and the name "ApplyServer MasterHandler" adds it by.
#pragma once

namespace tallysaved {

inline constexpr const char *masterServerName = "RX-D_TallyMarker";

}  // namespace tallysaved
