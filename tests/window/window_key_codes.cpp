// SDL keys as the toolkit's key codes, as the marker panel receives them.
#include <gtest/gtest.h>

#include "window/sdl_key_codes.h"
#include "key_codes.h"

namespace layouthost {
namespace {

// Checks two translations of SDL keys. toolkitKeyCode gives a code to keys that type no text and 0
// to those whose text arrives by itself, while chordCharacter gives the character of a key held in
// a chord. Left and right modifiers share one code, as do both Enter keys.
TEST(WindowKeyCodes, MapsKeysThatTypeNoText) {
  const struct {
    SDL_Keycode key;
    int code;
  } cases[] = {
      {SDLK_F1, KEY_F1},           {SDLK_F5, 0x1005},         {SDLK_F12, KEY_F12},
      {SDLK_UP, KEY_UP},           {SDLK_DOWN, KEY_DOWN},     {SDLK_DELETE, KEY_DELETE},
      {SDLK_LSHIFT, KEY_SHIFT},    {SDLK_RSHIFT, KEY_SHIFT},  {SDLK_LCTRL, KEY_CTRL},
      {SDLK_RCTRL, KEY_CTRL},      {SDLK_TAB, KEY_TAB},       {SDLK_RETURN, KEY_RETURN},
      {SDLK_KP_ENTER, KEY_RETURN}, {SDLK_ESCAPE, KEY_ESCAPE},
  };
  for (const auto &each : cases) EXPECT_EQ(toolkitKeyCode(each.key), each.code) << each.key;
}

TEST(WindowKeyCodes, LeavesTypedKeysToTheirText) {
  // F13 types no text, yet it gets 0 as well: it lies past F12, the last function key given a code
  // here.
  for (SDL_Keycode key : {SDLK_a, SDLK_m, SDLK_1, SDLK_SPACE, SDLK_ASTERISK, SDLK_EQUALS, SDLK_F13})
    EXPECT_EQ(toolkitKeyCode(key), 0) << key;
}

// The flag turns a letter into its upper case. Keys without a character, such as F3 or Shift
// itself, give 0.
TEST(WindowKeyCodes, ChordsGiveLettersByCase) {
  EXPECT_EQ(chordCharacter(SDLK_n, false), 'n');
  EXPECT_EQ(chordCharacter(SDLK_n, true), 'N');
  EXPECT_EQ(chordCharacter(SDLK_t, true), 'T');
  EXPECT_EQ(chordCharacter(SDLK_SPACE, false), ' ');
  EXPECT_EQ(chordCharacter(SDLK_EQUALS, false), '=');
  EXPECT_EQ(chordCharacter(SDLK_F3, false), 0);
  EXPECT_EQ(chordCharacter(SDLK_LSHIFT, false), 0);
}

}  // namespace
}  // namespace layouthost
