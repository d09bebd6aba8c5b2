// A stand-in Layout for one run of the program: the toolkit, the host with
// the toolkit's services, the loaded module, and the host's log
// printed as it grows.
#pragma once

#include <iosfwd>
#include <string>

#include "stand_in_layout.h"

namespace layouthost {

class Session : public StandInLayout {
 public:
  explicit Session(std::ostream &out);
  bool loadModule(const std::string &path, std::string &error);
  void printServers() const;

 private:
  std::ostream &out_;
};

}  // namespace layouthost
