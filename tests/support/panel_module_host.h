// A host with a loaded module and the toolkit serving its panels.
#pragma once

#include <string>

#include "support/module_host.h"
#include "toolkit.h"

// A base of its own, so that the toolkit is built before the host and
// outlives it and the module's panels.
struct ToolkitHolder {
  tallytoolkit::Toolkit toolkit;
};

struct PanelModuleHost : ToolkitHolder, ModuleHost {
  explicit PanelModuleHost(const std::string &modulePath = moduleUnderTest())
      : ModuleHost(modulePath, toolkit.services()) {}
};
