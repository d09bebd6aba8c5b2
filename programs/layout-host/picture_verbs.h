// Driver lines that write pictures of the panels as PNG files.
#pragma once

#include "driver_verbs.h"

namespace layouthost {

Outcome writePanelPicture(ScriptRunner &runner, const ScriptLine &line);
Outcome writeScreenPicture(ScriptRunner &runner, const ScriptLine &line);

}  // namespace layouthost
