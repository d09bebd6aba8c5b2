/*
 * Turns UTF-8 text into blended pixels with FreeType. The shared Font opens a main face and, where
 * it can, a fallback face. Both measure and draw walk the text by code points and take each shape
 * from glyph, which renders a character once and keeps it for later calls. Because both add up the
 * same whole-pixel advances, a measured width agrees with the pen position that draw returns.
 */
#include "font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "utf8.h"

namespace tallytoolkit {

namespace {

// DejaVu Sans Condensed at 11 pixels: its glyphs, accents and descenders
// included, take 12 rows of a 15-pixel line, and the texts of the panels'
// fixed columns ("Follow through" in 80 pixels, "Yes" in 20) fit whole.
constexpr int pixelSize = 11;
// A character the font cannot render is a blank of this width.
constexpr int fallbackAdvance = 7;

FT_Face asFace(void *face) {
  return static_cast<FT_Face>(face);
}

}  // namespace

Font &Font::shared() {
  static Font font;
  return font;
}

Font::Font() {
  FT_Library library = nullptr;
  // Without the library both faces stay null, and glyph then answers with blanks of the fallback
  // width.
  if (FT_Init_FreeType(&library) != 0) return;
  library_ = library;
  FT_Face face = nullptr;
  if (FT_New_Face(library, TALLYTOOLKIT_FONT_PATH, 0, &face) != 0) {
    // Without it every text would be drawn blank: stop, naming the file.
    std::fprintf(stderr, "cannot open the font file %s (package fonts-dejavu-extra)\n",
                 TALLYTOOLKIT_FONT_PATH);
    std::exit(EXIT_FAILURE);
  }
  FT_Set_Pixel_Sizes(face, 0, pixelSize);
  face_ = face;
  FT_Face fallback = nullptr;
  // A missing fallback font is no error: fallback_ stays null and the main face serves all
  // characters.
  if (FT_New_Face(library, TALLYTOOLKIT_FALLBACK_FONT_PATH, 0, &fallback) == 0) {
    FT_Set_Pixel_Sizes(fallback, 0, pixelSize);
    fallback_ = fallback;
  }
  // Scales the ascender from font units to pixels: 1900 units in an em of 2048 give 1900 * 11 /
  // 2048 = 10.2, rounded to 10.
  ascent_ = static_cast<int>(
      std::lround(face->ascender * static_cast<double>(pixelSize) / face->units_per_EM));
}

Font::~Font() {
  // The faces go before the library, since FT_Done_FreeType also releases the faces still open and
  // would leave these pointers dangling.
  if (face_) FT_Done_Face(asFace(face_));
  if (fallback_) FT_Done_Face(asFace(fallback_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

const Font::Glyph &Font::glyph(uint32_t codePoint) {
  auto found = glyphs_.find(codePoint);
  if (found != glyphs_.end()) return found->second;
  // The entry is made before rendering, so a character that fails is remembered as a blank and not
  // tried again. References to it stay valid while the map grows, as unordered_map does not move
  // its elements.
  Glyph &made = glyphs_[codePoint];
  made.advance = fallbackAdvance;
  FT_Face face = asFace(face_);
  // Glyph index 0 means that a face lacks the character. The fallback is chosen only when it has
  // what the main face lacks.
  if (face && fallback_ && FT_Get_Char_Index(face, codePoint) == 0 &&
      FT_Get_Char_Index(asFace(fallback_), codePoint) != 0)
    face = asFace(fallback_);
  if (!face || FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
    return made;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap &bitmap = slot->bitmap;
  made.width = static_cast<int>(bitmap.width);
  made.height = static_cast<int>(bitmap.rows);
  made.left = slot->bitmap_left;
  made.top = slot->bitmap_top;
  // The advance is in 64ths of a pixel; adding 32 rounds to nearest: 420 (6.56 pixels) becomes 452
  // >> 6 = 7.
  made.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  made.coverage.resize(static_cast<size_t>(made.width) * static_cast<size_t>(made.height));
  for (int row = 0; row < made.height; ++row) {
    // FreeType's rows lie pitch bytes apart, which can be more than the width, so they are copied
    // one by one into a tightly packed array.
    const unsigned char *source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (int column = 0; column < made.width; ++column) {
      made.coverage[static_cast<size_t>(row * made.width + column)] = source[column];
    }
  }
  return made;
}

int Font::measure(std::string_view text) {
  int width = 0;
  size_t position = 0;
  while (position < text.size()) width += glyph(nextCodePoint(text, position)).advance;
  return width;
}

int Font::draw(Painter &painter, std::string_view text, int x, int top, Colour colour) {
  const int baseline = top + ascent_;
  size_t position = 0;
  while (position < text.size()) {
    const Glyph &shape = glyph(nextCodePoint(text, position));
    for (int row = 0; row < shape.height; ++row) {
      for (int column = 0; column < shape.width; ++column) {
        // The glyph's top counts upwards from the baseline while y grows downwards, hence the
        // subtraction.
        painter.blend(x + shape.left + column, baseline - shape.top + row, colour,
                      shape.coverage[static_cast<size_t>(row * shape.width + column)]);
      }
    }
    x += shape.advance;
  }
  return x;
}

}  // namespace tallytoolkit
