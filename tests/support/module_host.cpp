/*
 * Loads a module into a host and lets tests drive it and look at what it logged. A test takes a
 * mark, acts, then searches the lines added after it; both searches rest on logSince.
 */
#include "support/module_host.h"

#include <gtest/gtest.h>

ModuleHost::ModuleHost(const std::string &modulePath, PanelServices *panelServices) {
  // Registered before loading, so that the services are already there while the module loads.
  if (panelServices) host.registerGlobal(PANEL_SERVICES_GLOBAL, panelServices);
  std::string error;
  loaded = host.loadModule(modulePath, error);
  if (!loaded) ADD_FAILURE() << "loading " << modulePath << " failed: " << error;
}

bool ModuleHost::run(const std::string &text) {
  return host.runCommand(text);
}

void ModuleHost::settle() {
  host.deliverUpdates();
}

std::size_t ModuleHost::mark() const {
  return host.log().size();
}

std::vector<std::string> ModuleHost::logSince(std::size_t since) const {
  const auto &lines = host.log();
  // A mark at the log's end gives an empty list; with five lines, mark 3 gives the last two.
  if (since >= lines.size()) return {};
  return {lines.begin() + static_cast<std::ptrdiff_t>(since), lines.end()};
}

bool ModuleHost::containsLog(const std::string &part, std::size_t since) const {
  return countLog(part, since) > 0;
}

int ModuleHost::countLog(const std::string &part, std::size_t since) const {
  int count = 0;
  // Counts lines, not occurrences: a line holding the part twice adds one.
  for (const auto &line : logSince(since))
    if (line.find(part) != std::string::npos) ++count;
  return count;
}

int ModuleHost::masterCount() const {
  return host.masterCount();
}
