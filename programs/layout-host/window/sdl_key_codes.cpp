/*
 * Translates SDL keys in two ways: by a table for keys that type no text, and by character
 * arithmetic for keys held with Ctrl or Alt.
 */
#include "window/sdl_key_codes.h"

#include "key_codes.h"
#include "edit_field.h"

namespace layouthost {

int toolkitKeyCode(SDL_Keycode key) {
  // Works because both sets of codes number F1 to F12 without gaps: F3 becomes KEY_F1 + 2.
  if (key >= SDLK_F1 && key <= SDLK_F12) return KEY_F1 + static_cast<int>(key - SDLK_F1);
  switch (key) {
    case SDLK_UP:
      return KEY_UP;
    case SDLK_DOWN:
      return KEY_DOWN;
    case SDLK_DELETE:
      return KEY_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return KEY_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return KEY_CTRL;
    case SDLK_TAB:
      return KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KEY_RETURN;
    case SDLK_ESCAPE:
      return KEY_ESCAPE;
    case SDLK_BACKSPACE:
      return tallytoolkit::keyBackspace;
    case SDLK_LEFT:
      return tallytoolkit::keyLeft;
    case SDLK_RIGHT:
      return tallytoolkit::keyRight;
    case SDLK_HOME:
      return tallytoolkit::keyHome;
    case SDLK_END:
      return tallytoolkit::keyEnd;
    default:
      return 0;
  }
}

int chordCharacter(SDL_Keycode key, bool shift) {
  // SDL's letter codes are the lower-case ASCII ones, 32 above the capitals: A with Shift gives 97
  // - 32 = 65.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<int>(shift ? key - 32 : key);
  if (key >= SDLK_SPACE && key < 127) return static_cast<int>(key);
  return 0;
}

}  // namespace layouthost
