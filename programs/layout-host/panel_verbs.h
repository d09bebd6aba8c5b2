// Driver lines that work a panel through the toolkit's driver, as a user's
// mouse and keys would.
#pragma once

#include "driver_verbs.h"

namespace layouthost {

Outcome choosePanel(ScriptRunner &runner, const ScriptLine &line);
Outcome click(ScriptRunner &runner, const ScriptLine &line);
Outcome clickRow(ScriptRunner &runner, const ScriptLine &line);
Outcome typeText(ScriptRunner &runner, const ScriptLine &line);
Outcome choose(ScriptRunner &runner, const ScriptLine &line);
Outcome pressKey(ScriptRunner &runner, const ScriptLine &line);
Outcome mousePress(ScriptRunner &runner, const ScriptLine &line);
Outcome mouseMove(ScriptRunner &runner, const ScriptLine &line);
Outcome mouseRelease(ScriptRunner &runner, const ScriptLine &line);
Outcome mouseWheel(ScriptRunner &runner, const ScriptLine &line);
Outcome closePanel(ScriptRunner &runner, const ScriptLine &line);
Outcome openOptions(ScriptRunner &runner, const ScriptLine &line);

}  // namespace layouthost
