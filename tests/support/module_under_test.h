// The module that the tests of the real binary load: the file named by the
// environment variable TALLYMARKER_MODULE when it is set, otherwise the
// TallyMarker.p of this build.  The same suite can so check another build.
#pragma once

#include <cstdlib>
#include <string>

inline std::string moduleUnderTest() {
  const char *chosen = std::getenv("TALLYMARKER_MODULE");
  return chosen != nullptr && *chosen != '\0' ? chosen : TALLYMARKER_MODULE_PATH;
}
