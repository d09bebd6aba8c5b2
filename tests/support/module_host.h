// A host with a loaded module, for tests that drive a module through the
// host's interfaces as Layout would.  It needs no toolkit: panel tests use
// PanelModuleHost (panel_module_host.h), which serves one to the module.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host.h"
#include "panel_services.h"
#include "support/module_under_test.h"

struct ModuleHost {
  // Registers the panel services, when given, and loads the module at
  // modulePath; a failed load fails the current test with the loader's
  // error and leaves `loaded` false.
  explicit ModuleHost(const std::string &modulePath = moduleUnderTest(),
                      PanelServices *panelServices = nullptr);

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
