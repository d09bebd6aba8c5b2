// Key codes the toolkit's edit fields take beyond the interface's table.
#pragma once

namespace tallytoolkit {

constexpr int keyBackspace = 8;
constexpr int keyLeft = 0x1010;
constexpr int keyRight = 0x1011;
constexpr int keyHome = 0x1014;
constexpr int keyEnd = 0x1015;

}  // namespace tallytoolkit
