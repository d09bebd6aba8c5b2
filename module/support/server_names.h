// Names the module shares between its server table and the command texts it
// evaluates.
#pragma once

namespace tallymarker {

inline constexpr const char masterServerName[] = "RX-D_TallyMarker";
inline constexpr const char masterHandlerClass[] = "MasterHandler";
inline constexpr const char masterInterfaceClass[] = "MasterInterface";
inline constexpr const char layoutGenericClass[] = "LayoutGeneric";

}  // namespace tallymarker
