#include "elide_text.h"

#include "rich_text.h"
#include "utf8.h"

namespace tallytoolkit {

namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";

}  // namespace

std::string elideToWidth(std::string_view text, int width) {
  // An image text is drawn whole: cutting it could break its image name.
  if (measureRichText(text) <= width || text.starts_with('\3')) return std::string(text);
  const int room = width - measureRichText(ellipsis);
  size_t fits = 0;
  for (size_t position = 0; position < text.size();) {
    nextCodePoint(text, position);
    if (measureRichText(text.substr(0, position)) > room) break;
    fits = position;
  }
  return std::string(text.substr(0, fits)) + std::string(ellipsis);
}

}  // namespace tallytoolkit
