// A stand-in Layout for one run of the program: the toolkit, the host with
// the toolkit's services registered, the loaded module, and the host's log
// printed as it grows.
#pragma once

#include <iosfwd>
#include <string>

#include "host/host.h"
#include "toolkit/toolkit.h"

namespace layouthost {

class Session {
 public:
  explicit Session(std::ostream &out);
  bool loadModule(const std::string &path, std::string &error);
  void printServers() const;

  // Declared first so that it outlives the host and the module's panels.
  tallytoolkit::Toolkit toolkit;
  tallyhost::Host host;

 private:
  std::ostream &out_;
};

}  // namespace layouthost
