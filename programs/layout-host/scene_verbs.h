// Driver lines that set the scene directly, queue dialog answers and load
// and save scene files.
#pragma once

#include "driver_verbs.h"

namespace layouthost {

Outcome setFrame(ScriptRunner &runner, const ScriptLine &line);
Outcome setTime(ScriptRunner &runner, const ScriptLine &line);
Outcome setFramesPerSecond(ScriptRunner &runner, const ScriptLine &line);
Outcome setRange(ScriptRunner &runner, const ScriptLine &line);
Outcome setPreview(ScriptRunner &runner, const ScriptLine &line);
Outcome queueAnswer(ScriptRunner &runner, const ScriptLine &line);
Outcome saveScene(ScriptRunner &runner, const ScriptLine &line);
Outcome loadScene(ScriptRunner &runner, const ScriptLine &line);

}  // namespace layouthost
