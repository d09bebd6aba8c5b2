/*
 * Lays out, hit-tests and paints a modal message box. Every position follows from the screen
 * rectangle and the wrapped text: frame() takes its height from lines(), button() is placed inside
 * frame(), and both buttonAt() and draw() ask button(), so the area that answers a click is the
 * one painted. Nothing is kept between calls, so a changed text or button list shows at the next
 * one.
 */
#include "window/dialog_box.h"

#include <algorithm>
#include <cctype>

#include "window/text_wrap.h"
#include "window/window_drawing.h"
#include "font.h"

namespace layouthost {

using tallytoolkit::Rect;
namespace look = tallytoolkit::look;

namespace {

constexpr int boxWidth = 420;
constexpr int titleHeight = 20;
constexpr int padding = 14;
constexpr int narrowestButton = 90;
constexpr int buttonHeight = 22;

// One width for every button of the row: the narrowest, or what the
// longest label needs.
int buttonWidth(const std::vector<std::string> &labels) {
  auto &font = tallytoolkit::Font::shared();
  int width = narrowestButton;
  // The padding is the total for both sides: a label 100 pixels wide makes each button 114, one of
  // 60 leaves them at 90.
  for (const std::string &label : labels) width = std::max(width, font.measure(label) + padding);
  return width;
}

}  // namespace

std::vector<std::string> DialogBox::lines() const {
  return wrapText(text, boxWidth - 2 * padding);
}

Rect DialogBox::frame(const Rect &screen) const {
  const int rows = static_cast<int>(lines().size());
  const int height =
      titleHeight + padding + rows * tallytoolkit::lineHeight + padding + buttonHeight + padding;
  return {screen.x + (screen.width - boxWidth) / 2, screen.y + (screen.height - height) / 2,
          boxWidth, height};
}

Rect DialogBox::button(const Rect &screen, size_t index) const {
  const Rect box = frame(screen);
  const int count = static_cast<int>(buttons.size());
  const int width = buttonWidth(buttons);
  // Two buttons of 90 make a row of 2 * 90 + 14 = 194, which starts (420 - 194) / 2 = 113 from the
  // box's left edge; the second starts at 113 + 104 = 217.
  const int rowWidth = count * width + (count - 1) * padding;
  const int x = box.x + (box.width - rowWidth) / 2 + static_cast<int>(index) * (width + padding);
  return {x, box.bottom() - padding - buttonHeight, width, buttonHeight};
}

// Return is looked at before Esc, and both before the letter. Just the label's side is lowered, so
// the letter must arrive in lower case.
int DialogBox::buttonForKey(bool returnKey, bool escapeKey, char letter) const {
  if (returnKey) return static_cast<int>(defaultButton);
  if (escapeKey) return static_cast<int>(cancelButton);
  int found = -1;
  for (size_t index = 0; index < buttons.size(); ++index) {
    if (buttons[index].empty() || std::tolower(buttons[index][0]) != letter) continue;
    // With "Save" and "Skip", s chooses neither.
    if (found >= 0) return -1;  // two buttons begin with it
    found = static_cast<int>(index);
  }
  return found;
}

int DialogBox::buttonAt(const Rect &screen, int x, int y) const {
  for (size_t index = 0; index < buttons.size(); ++index)
    if (button(screen, index).contains(x, y)) return static_cast<int>(index);
  return -1;
}

void DialogBox::draw(tallytoolkit::Painter &painter, const Rect &screen) const {
  const Rect box = frame(screen);
  // The shadow goes first: the box then covers all of it but four pixels at the right and bottom.
  painter.fill({box.x + 4, box.y + 4, box.width, box.height}, tallytoolkit::rgb(24, 28, 34));
  painter.fill(box, look::face);
  drawBevel(painter, box, look::light, look::dark);
  const Rect bar{box.x + 1, box.y + 1, box.width - 2, titleHeight - 1};
  painter.fill(bar, look::titleBar);
  auto &font = tallytoolkit::Font::shared();
  font.draw(painter, title, bar.x + 6, bar.y + 2, look::titleText);

  int top = box.y + titleHeight + padding;
  for (const auto &line : lines()) {
    font.draw(painter, line, box.x + padding, top, look::text);
    top += tallytoolkit::lineHeight;
  }
  for (size_t index = 0; index < buttons.size(); ++index) {
    const Rect area = button(screen, index);
    painter.fill(area, look::buttonFace);
    drawBevel(painter, area, look::light, look::dark);
    if (index == defaultButton) drawBevel(painter, area.inset(-1), look::dark, look::dark);
    drawCentredText(painter, buttons[index], area, look::text);
  }
}

}  // namespace layouthost
