/*
 * Plays a user's input on the toolkit, one function for each driver line. Most of them reach their
 * panel through onActingPanel, so they follow the runner's chosen panel or else the newest open
 * one; onControl adds a check that the named control is there. Arguments stay words until a
 * function turns them into integers. An empty Outcome means the line worked, while a failure makes
 * the runner report the line and stop the script.
 */
#include "panel_verbs.h"

#include "key_names.h"
#include "script_runner.h"
#include "script_tokens.h"

namespace layouthost {

namespace {

// A word that does not read as an integer counts as 0 here. The index is not checked, so pass only
// one that the line's form provides.
int integerAt(const ScriptLine &line, size_t index) {
  return readInteger(line.arguments[index]).value_or(0);
}

// Runs action(panel, label) for the control the line's first argument names.
template <typename Action>
Outcome onControl(ScriptRunner &runner, const ScriptLine &line, Action action) {
  return onActingPanel(runner, [&](PanelId panel) -> Outcome {
    const std::string &label = line.arguments[0];
    // Looked up before the action runs, so that a missing control and a control that refuses the
    // input give different messages.
    if (!runner.toolkit.findControl(panel, label))
      return failure("no control " + echoWord(label) + " on the panel \"" +
                     runner.toolkit.title(panel) + "\"");
    if (!action(panel, label))
      return failure("the control " + echoWord(label) + " did not take this input");
    return std::nullopt;
  });
}

}  // namespace

Outcome choosePanel(ScriptRunner &runner, const ScriptLine &line) {
  const std::string &title = line.arguments[0];
  PanelId panel = runner.toolkit.findPanel(title);
  if (!panel || !runner.toolkit.isOpen(panel)) return failure("no open panel " + echoWord(title));
  // Inside a modal loop this choice lasts only as long as the loop, because runModal puts the
  // earlier one back when it ends.
  runner.choosePanel(panel);
  return {};
}

Outcome click(ScriptRunner &runner, const ScriptLine &line) {
  // Form 0 names a control; otherwise the arguments are x and y, and the button goes down and up
  // at that one point.
  if (line.form == 0) {
    return onControl(runner, line, [&](PanelId panel, const std::string &label) {
      return runner.toolkit.click(panel, label);
    });
  }
  return onActingPanel(runner, [&](PanelId panel) -> Outcome {
    runner.toolkit.mousePress(panel, integerAt(line, 0), integerAt(line, 1));
    runner.toolkit.mouseRelease(panel, integerAt(line, 0), integerAt(line, 1));
    return std::nullopt;
  });
}

Outcome clickRow(ScriptRunner &runner, const ScriptLine &line) {
  // Only form 1 is read for a fourth argument; any other form passes -1 and leaves index 3 alone.
  int x = line.form == 1 ? integerAt(line, 3) : -1;
  return onControl(runner, line, [&](PanelId panel, const std::string &label) {
    return runner.toolkit.clickRow(panel, label, integerAt(line, 1), x);
  });
}

Outcome typeText(ScriptRunner &runner, const ScriptLine &line) {
  // Form 1 holds the text alone and sends it to the panel; otherwise the label comes first and the
  // text second.
  if (line.form == 1) {
    return onActingPanel(runner, [&](PanelId panel) -> Outcome {
      runner.toolkit.typeText(panel, line.arguments[0]);
      return std::nullopt;
    });
  }
  return onControl(runner, line, [&](PanelId panel, const std::string &label) {
    return runner.toolkit.typeInto(panel, label, line.arguments[1]);
  });
}

Outcome choose(ScriptRunner &runner, const ScriptLine &line) {
  return onControl(runner, line, [&](PanelId panel, const std::string &label) {
    return runner.toolkit.choose(panel, label, integerAt(line, 1));
  });
}

Outcome pressKey(ScriptRunner &runner, const ScriptLine &line) {
  // Read before the panel is looked up, so a bad key name is reported even when no panel is open.
  auto chord = readKeyChord(line.arguments[0]);
  if (!chord) return failure("not a key: " + line.arguments[0]);
  return onActingPanel(runner, [&](PanelId panel) -> Outcome {
    // Modifiers go down before the key and come up after it in reverse order: with modifiers A and
    // B and key K the panel gets A, B, K down, then K, B, A up.
    for (int modifier : chord->modifiers) runner.toolkit.keyDown(panel, modifier);
    runner.toolkit.keyDown(panel, chord->key);
    runner.toolkit.keyUp(panel, chord->key);
    for (auto modifier = chord->modifiers.rbegin(); modifier != chord->modifiers.rend(); ++modifier)
      runner.toolkit.keyUp(panel, *modifier);
    return std::nullopt;
  });
}

namespace {

using MouseInput = void (tallytoolkit::Toolkit::*)(PanelId, int, int);

// The member pointer is the only thing in which the press, move and release lines differ.
Outcome mouseAt(ScriptRunner &runner, const ScriptLine &line, MouseInput input) {
  return onActingPanel(runner, [&](PanelId panel) -> Outcome {
    (runner.toolkit.*input)(panel, integerAt(line, 0), integerAt(line, 1));
    return std::nullopt;
  });
}

}  // namespace

Outcome mousePress(ScriptRunner &runner, const ScriptLine &line) {
  return mouseAt(runner, line, &tallytoolkit::Toolkit::mousePress);
}

Outcome mouseMove(ScriptRunner &runner, const ScriptLine &line) {
  return mouseAt(runner, line, &tallytoolkit::Toolkit::mouseMove);
}

Outcome mouseRelease(ScriptRunner &runner, const ScriptLine &line) {
  return mouseAt(runner, line, &tallytoolkit::Toolkit::mouseRelease);
}

Outcome mouseWheel(ScriptRunner &runner, const ScriptLine &line) {
  return onActingPanel(runner, [&](PanelId panel) -> Outcome {
    // The third integer keeps this line out of mouseAt, whose MouseInput takes just two.
    runner.toolkit.mouseWheel(panel, integerAt(line, 0), integerAt(line, 1), integerAt(line, 2));
    return std::nullopt;
  });
}

Outcome closePanel(ScriptRunner &runner, const ScriptLine &) {
  return onActingPanel(runner, [&](PanelId panel) -> Outcome {
    runner.toolkit.closeByUser(panel);
    return std::nullopt;
  });
}

Outcome openOptions(ScriptRunner &runner, const ScriptLine &line) {
  int number = integerAt(line, 0);
  // Scripts count masters from 1 and the host from 0: with 3 masters, 1 to 3 pass and 3 opens
  // index 2. A word that is no integer became 0 above and is refused here.
  if (number < 1 || number > runner.host.masterCount())
    return failure("the scene has " + std::to_string(runner.host.masterCount()) + " masters");
  if (!runner.host.openMasterOptions(number - 1))
    return failure("master " + std::to_string(number) + " has no options to open");
  return {};
}

}  // namespace layouthost
