/*
 * Measures and draws texts that may begin with a named image. Both go through splitImageText and
 * imageWidth, so the measured width matches where the text is drawn.
 */
#include "rich_text.h"

#include <string>

#include "font.h"

namespace tallytoolkit {

namespace {

constexpr char imageMark = '\x03';
constexpr int checkMarkWidth = 12;

struct ImageText {
  std::string_view image;  // empty for a plain text
  std::string_view rest;
};

// After the mark, "(i:MIMG_CHECKMARK) On" splits into the image name and " On". The parts are
// views into the caller's text and must not outlive it.
ImageText splitImageText(std::string_view text) {
  constexpr std::string_view opening = "(i:";
  // The length is tested first, so that text[0] is not read from an empty view.
  if (text.size() < 1 + opening.size() || text[0] != imageMark ||
      text.substr(1, opening.size()) != opening) {
    return {{}, text};
  }
  const size_t nameStart = 1 + opening.size();
  const size_t closing = text.find(')', nameStart);
  // Without a closing bracket the whole text, mark included, counts as plain.
  if (closing == std::string_view::npos) return {{}, text};
  return {text.substr(nameStart, closing - nameStart), text.substr(closing + 1)};
}

int imageWidth(std::string_view image) {
  // An unknown name takes no room, so the text after it starts at x.
  return image == "MIMG_CHECKMARK" ? checkMarkWidth : 0;
}

}  // namespace

void drawCheckMark(Painter &painter, int x, int top, Colour colour) {
  // A short stroke down to the right, then a long one up; two pixels thick.
  const int y = top + 2;
  for (int thickness = 0; thickness < 2; ++thickness) {
    painter.line(x + 1, y + 5 + thickness, x + 4, y + 8 + thickness, colour);
    painter.line(x + 4, y + 8 + thickness, x + 10, y + 1 + thickness, colour);
  }
  painter.line(x + 2, y + 5, x + 4, y + 7, colour);
  painter.line(x + 5, y + 8, x + 10, y + 2, colour);
}

int measureRichText(std::string_view text) {
  const ImageText parts = splitImageText(text);
  return imageWidth(parts.image) + Font::shared().measure(parts.rest);
}

void drawRichText(Painter &painter, std::string_view text, int x, int top, Colour colour) {
  const ImageText parts = splitImageText(text);
  if (parts.image == "MIMG_CHECKMARK") drawCheckMark(painter, x, top, colour);
  Font::shared().draw(painter, parts.rest, x + imageWidth(parts.image), top, colour);
}

}  // namespace tallytoolkit
