// A host with a toolkit and a loaded module, for tests that drive a module
// through the host's interfaces as Layout would.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/host.h"
#include "toolkit/toolkit.h"

struct ModuleHost {
  // Loads the module at modulePath; a failed load fails the current test
  // with the loader's error and leaves `loaded` false.
  explicit ModuleHost(const std::string &modulePath = TALLYMARKER_MODULE_PATH);

  // Declared first so that it outlives the host and the module's panels.
  tallytoolkit::Toolkit toolkit;
  tallyhost::Host host;
  bool loaded = false;

  // A text typed on Layout's command line (evaluated, then an event to every master).
  bool run(const std::string &text);
  // Instance updates asked for by panel callbacks are delivered here; call
  // it after driving the toolkit directly.
  void settle();

  // The log: mark() is its current length; logSince(mark) the lines added since.
  std::size_t mark() const;
  std::vector<std::string> logSince(std::size_t mark) const;
  bool containsLog(const std::string &part, std::size_t since = 0) const;
  int countLog(const std::string &part, std::size_t since = 0) const;

  int masterCount() const;
};
