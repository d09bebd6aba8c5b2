/*
 * Holds the one table of driver verbs, which ties each name to its argument forms, its help texts
 * and its handler. findDriverVerb gives the entry for a name, and checkArguments then tests a
 * line's arguments against that entry. The help text is made from the same table, so a verb added
 * here is found, checked and listed without further changes to those steps. The expect verb hands
 * its checking on to a table of kinds of its own.
 */
#include "driver_verbs.h"

#include "expect_checks.h"
#include "panel_verbs.h"
#include "picture_verbs.h"
#include "scene_verbs.h"

namespace layouthost {

const std::vector<DriverVerb> &driverVerbs() {
  // Built on the first call and not changed afterwards, so pointers to its entries stay valid
  // while the program runs. The names, forms and usages are views of string literals, which live
  // as long; an entry made from a temporary string would dangle. The order here is also the order
  // in the help.
  static const std::vector<DriverVerb> verbs{
      {"frame",
       {"num"},
       "@frame FRAME",
       "set the current frame as the frame slider does",
       setFrame},
      {"time", {"num"}, "@time SECONDS", "set the current time as the frame slider does", setTime},
      {"fps", {"num"}, "@fps N", "set the scene's frames per second", setFramesPerSecond},
      {"range", {"int int int"}, "@range FIRST LAST STEP", "set the render range", setRange},
      {"preview", {"int int int"}, "@preview FIRST LAST STEP", "set the preview range", setPreview},
      {"answer",
       {"answer"},
       "@answer yes|no",
       "queue the answer to the next yes/no question",
       queueAnswer},
      {"save",
       {"", "text"},
       "@save [PATH]",
       "save the scene (to PATH: save it as that file)",
       saveScene},
      {"load", {"text"}, "@load PATH", "load a scene file", loadScene},
      {"panel",
       {"text"},
       "@panel \"TITLE\"",
       "make that open panel the one later lines act on",
       choosePanel},
      {"click",
       {"text", "int int"},
       "@click \"LABEL\" | @click X Y",
       "click a control by its label, or at panel coordinates",
       click},
      {"row",
       {"text int", "text int x int"},
       "@row \"LABEL\" ROW [x X]",
       "click a row of a list box (at X inside the row)",
       clickRow},
      {"type",
       {"text text", "text"},
       "@type \"LABEL\" \"TEXT\" | @type \"TEXT\"",
       "type into a field and commit it with Return, or type into the active field",
       typeText},
      {"choose",
       {"text int"},
       "@choose \"LABEL\" ITEM",
       "choose an item of a popup or tab row",
       choose},
      {"key",
       {"key"},
       "@key [shift+][ctrl+]KEY",
       "press and release a key, modifiers pressed before and released after",
       pressKey},
      {"press",
       {"int int"},
       "@press X Y",
       "press the mouse button at panel coordinates",
       mousePress},
      {"move",
       {"int int"},
       "@move X Y",
       "move the mouse (dragging while the button is held)",
       mouseMove},
      {"release", {"int int"}, "@release X Y", "release the mouse button", mouseRelease},
      {"wheel",
       {"int int int"},
       "@wheel X Y STEPS",
       "turn the mouse wheel at panel coordinates",
       mouseWheel},
      {"close", {""}, "@close", "close the panel with its close box", closePanel},
      {"options",
       {"int"},
       "@options N",
       "open the options of the scene's Nth master (from 1)",
       openOptions},
      {"picture", {"text"}, "@picture PATH", "write the panel as a PNG file", writePanelPicture},
      {"screen",
       {"text"},
       "@screen PATH",
       "write every open panel at its position as a PNG file",
       writeScreenPicture},
      {"expect",
       {},
       "@expect KIND ...",
       "check the scene, the log or a panel (kinds below)",
       runExpect,
       checkExpect},
  };
  return verbs;
}

// Searches for the exact name, without the '@' that the usages show; null when there is none.
const DriverVerb *findDriverVerb(std::string_view name) {
  for (const auto &verb : driverVerbs())
    if (verb.name == name) return &verb;
  return nullptr;
}

bool checkArguments(const DriverVerb &verb, const Arguments &arguments, int &form,
                    std::string &reason) {
  // A verb with its own check does not reach matchForm, which is why expect can leave its forms
  // empty. On this path form and reason are whatever that check sets.
  if (verb.check) return verb.check(arguments, form, reason);
  // A negative form means that none fits, and it stays in form for the caller. The reason is then
  // just the usage, such as "usage: @fps N".
  form = matchForm(verb.forms, arguments);
  if (form >= 0) return true;
  reason = "usage: " + std::string(verb.usage);
  return false;
}

}  // namespace layouthost
