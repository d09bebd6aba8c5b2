// SDL keys as the toolkit's 16-bit key codes (key_codes.h of the interface).  A key that
// types a character reaches a panel as that character, taken from SDL's text
// input; the others are mapped here.
#pragma once

#include <SDL_keycode.h>

namespace layouthost {

// The code of a key that types no text (F1, Up, Shift, Return...); 0 if none,
// as for Space, which types its code.
int toolkitKeyCode(SDL_Keycode key);

// The character code of a printable key pressed with Ctrl or Alt, which SDL
// types no text for: letters by case, other keys as themselves; 0 if none.
int chordCharacter(SDL_Keycode key, bool shift);

}  // namespace layouthost
