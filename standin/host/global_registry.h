// The host's globals by exact name, with a count of acquisitions and
// releases per name so that leaks of acquired services can be reported.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tallyhost {

class GlobalRegistry {
 public:
  void add(const std::string &name, void *record);  // replaces a record of that name
  // The record of that name (none for an unknown name); use mode 1 counts
  // an acquisition, 2 a release.
  void *lookup(const std::string &name, int32_t useMode);
  // "NAME: acquired A, released R" for every name acquired more than released.
  std::vector<std::string> unreleased() const;

 private:
  struct Uses {
    long acquired = 0;
    long released = 0;
  };
  std::map<std::string, void *> records_;
  std::map<std::string, Uses> uses_;
};

}  // namespace tallyhost
