// The window's keymap files: key names, modifiers, comments, bad lines and
// the bundled default.
#include <gtest/gtest.h>

#include "window/default_keymap.h"
#include "window/keymap.h"

namespace layouthost {
namespace {

// Reads key names and whole keymap texts, then looks bindings up by key and modifiers. readKeyName
// takes one name with its modifier prefixes and refuses what it does not know; readKeymap goes on
// past bad lines, noting each as a numbered problem; find answers null where nothing is bound. The
// bundled keymap is put through the same reading and has to come out without problems.
struct NamedKeyCase {
  const char *name;
  SDL_Keycode key;
  bool shift;
  bool ctrl;
  bool alt;
};

// Case does not matter in a name, so "M" is the plain m key and does not imply shift. Blanks
// around a name are dropped, and punctuation can be given as a word or as the character.
TEST(WindowKeymap, ReadsKeyNamesWithModifiers) {
  const NamedKeyCase cases[] = {
      {"m", SDLK_m, false, false, false},
      {"M", SDLK_m, false, false, false},
      {"shift+1", SDLK_1, true, false, false},
      {"ctrl+shift+F3", SDLK_F3, true, true, false},
      {"Alt+Home", SDLK_HOME, false, false, true},
      {"period", SDLK_PERIOD, false, false, false},
      {"shift+comma", SDLK_COMMA, true, false, false},
      {".", SDLK_PERIOD, false, false, false},
      {"  bracketleft ", SDLK_LEFTBRACKET, false, false, false},
      {"F12", SDLK_F12, false, false, false},
      {"Up", SDLK_UP, false, false, false},
      {"esc", SDLK_ESCAPE, false, false, false},
  };
  for (const auto &each : cases) {
    // A new binding for each name keeps the modifiers of the previous one from carrying over.
    KeyBinding binding;
    ASSERT_TRUE(readKeyName(each.name, binding)) << each.name;
    EXPECT_EQ(binding.key, each.key) << each.name;
    EXPECT_EQ(binding.shift, each.shift) << each.name;
    EXPECT_EQ(binding.ctrl, each.ctrl) << each.name;
    EXPECT_EQ(binding.alt, each.alt) << each.name;
  }
}

TEST(WindowKeymap, RefusesUnknownKeyNames) {
  // A modifier with no key after it is refused, as are an unknown modifier and a function key
  // number that does not exist.
  for (const char *name : {"", "shift+", "hyper+m", "NoSuchKey", "F99", "ctrl+"}) {
    KeyBinding binding;
    EXPECT_FALSE(readKeyName(name, binding)) << name;
  }
}

TEST(WindowKeymap, ReportsBadLinesByNumberAndKeepsTheRest) {
  const Keymap keymap = readKeymap(
      "# comment\n"
      "m = RX-D_MarkFrame\n"
      "\n"
      "nonsense without separator\n"
      "NoSuchKey = RX-D_MarkFrame\n"
      "shift+2 =   RX-D_MarkFrameAs2  \r\n"
      "u =\n"
      "= = GoToFrame 12\n"
      "m = RX-D_UnmarkFrame");
  // Stops the test on a wrong count, since the checks below index the problems directly.
  ASSERT_EQ(keymap.problems.size(), 4u);
  EXPECT_TRUE(keymap.problems[0].starts_with("line 4: ")) << keymap.problems[0];
  EXPECT_TRUE(keymap.problems[1].starts_with("line 5: unknown key")) << keymap.problems[1];
  EXPECT_TRUE(keymap.problems[2].starts_with("line 7: ")) << keymap.problems[2];
  EXPECT_EQ(keymap.problems[3],
            "line 9: the key \"m\" is bound twice, on line 2 and on line 9; line 9 is used");

  const KeyBinding *two = keymap.find(SDLK_2, true, false, false);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->command, "RX-D_MarkFrameAs2");
  // Modifiers have to match exactly: binding shift+2 leaves the plain 2 unbound.
  EXPECT_EQ(keymap.find(SDLK_2, false, false, false), nullptr);
  // In "= = GoToFrame 12" the first sign is the key and the second the separator, and the command
  // keeps its inner blank.
  const KeyBinding *equals = keymap.find(SDLK_EQUALS, false, false, false);
  ASSERT_NE(equals, nullptr);
  EXPECT_EQ(equals->command, "GoToFrame 12");
  // A key bound twice keeps its last binding.
  EXPECT_EQ(keymap.find(SDLK_m, false, false, false)->command, "RX-D_UnmarkFrame");
}

TEST(WindowKeymap, BundledDefaultReadsCleanlyAndBindsTheMarkerCommands) {
  const Keymap keymap = readKeymap(defaultKeymapText());
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(keymap.problems.empty()) << keymap.problems.front();
  // The 0 key stands for slot 10, which has no digit key of its own.
  const struct {
    SDL_Keycode key;
    bool shift;
    const char *command;
  } expected[] = {
      {SDLK_m, false, "RX-D_MarkFrame"},
      {SDLK_1, true, "RX-D_MarkFrameAs1"},
      {SDLK_0, true, "RX-D_MarkFrameAs10"},
      {SDLK_3, false, "RX-D_JumpToMarker3"},
      {SDLK_PERIOD, false, "RX-D_JumpToNextMarker"},
      {SDLK_COMMA, false, "RX-D_JumpToPreviousMarker"},
      {SDLK_p, false, "RX-D_TallyMarkerProperties"},
  };
  for (const auto &each : expected) {
    const KeyBinding *binding = keymap.find(each.key, each.shift, false, false);
    ASSERT_NE(binding, nullptr) << each.command;
    EXPECT_EQ(binding->command, each.command);
  }
}

}  // namespace
}  // namespace layouthost
