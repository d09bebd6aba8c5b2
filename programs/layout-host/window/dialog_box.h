// A modal message box drawn over the window: a title bar, the message
// wrapped to the box, and a row of buttons ("Yes" "No", "OK", or "Save"
// "Don't Save" "Cancel").  Return takes the default button, drawn with a
// dark frame; Esc the cancel button; a letter the button it begins.
#pragma once

#include <string>
#include <vector>

#include "geometry.h"
#include "painter.h"

namespace layouthost {

struct DialogBox {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
  size_t defaultButton = 0;
  size_t cancelButton = 0;

  // The button a key chooses, or -1.
  int buttonForKey(bool returnKey, bool escapeKey, char letter) const;

  // The text as the box shows it, in lines that fit.
  std::vector<std::string> lines() const;
  // Where the box goes, centred on the screen.
  tallytoolkit::Rect frame(const tallytoolkit::Rect &screen) const;
  tallytoolkit::Rect button(const tallytoolkit::Rect &screen, size_t index) const;
  // The button under the point, or -1.
  int buttonAt(const tallytoolkit::Rect &screen, int x, int y) const;
  void draw(tallytoolkit::Painter &painter, const tallytoolkit::Rect &screen) const;
};

}  // namespace layouthost
