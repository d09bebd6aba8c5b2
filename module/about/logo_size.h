// The About panel's logo size; a panel whose logo could not be made lays
// out and draws as if the logo were 0 x 0.
#pragma once

#include <cstdint>

#include "about/about_panel.h"

namespace tallymarker {

inline int32_t logoWidthOf(const AboutPanel &record) {
  return record.logo ? record.logo->width : 0;
}

inline int32_t logoHeightOf(const AboutPanel &record) {
  return record.logo ? record.logo->height : 0;
}

}  // namespace tallymarker
