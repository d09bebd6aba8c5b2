// What the scene's masters would save, as last loaded or saved, so that
// closing the window can tell whether the markers have unsaved changes.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

namespace layouthost {

class SavedMarkers {
 public:
  // Takes what the masters would save now as the saved state.
  void remember(tallyhost::Host &host);
  bool changed(tallyhost::Host &host) const;

 private:
  static std::vector<std::string> snapshot(tallyhost::Host &host);

  std::vector<std::string> saved_;
};

}  // namespace layouthost
