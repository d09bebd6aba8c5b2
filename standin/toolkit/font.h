// Antialiased text in DejaVu Sans Condensed, sized so that a line is 15
// pixels high; characters it lacks (Japanese, Chinese, Korean) come from
// Droid Sans Fallback where that is installed.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "painter.h"

namespace tallytoolkit {

constexpr int lineHeight = 15;

class Font {
 public:
  // The one font of the toolkit, loaded on first use.
  static Font &shared();
  ~Font();
  Font(const Font &) = delete;
  Font &operator=(const Font &) = delete;

  // Advance width in pixels of UTF-8 text.
  int measure(std::string_view text);
  // Draws with the top of the line at `top`; returns the pen x after the text.
  int draw(Painter &painter, std::string_view text, int x, int top, Colour colour);

 private:
  struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;
  };

  Font();
  const Glyph &glyph(uint32_t codePoint);

  void *library_ = nullptr;  // FT_Library
  void *face_ = nullptr;     // FT_Face
  void *fallback_ = nullptr;  // FT_Face, or none
  int ascent_ = 12;
  std::unordered_map<uint32_t, Glyph> glyphs_;
};

}  // namespace tallytoolkit
