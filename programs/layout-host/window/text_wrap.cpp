/*
 * Breaks text into lines greedily: words are added to the current line while the measured width
 * allows, and a word too wide for a line of its own is cut into pieces by fittingPart. Widths come
 * from the shared font, and cuts fall between whole UTF-8 characters.
 */
#include "window/text_wrap.h"

#include <algorithm>

#include "font.h"

namespace layouthost {

namespace {

bool continuesCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How much of the word fits the width: up to and with its last '/' that
// fits, else up to the last whole character that fits; at least one character.
size_t fittingPart(const std::string &word, int width) {
  auto &font = tallytoolkit::Font::shared();
  size_t fits = 0;
  for (size_t end = 1; end <= word.size(); ++end) {
    if (end < word.size() && continuesCharacter(word[end])) continue;
    if (font.measure(std::string_view(word).substr(0, end)) > width) break;
    fits = end;
  }
  if (fits == 0) {
    fits = 1;
    while (fits < word.size() && continuesCharacter(word[fits])) ++fits;
    return fits;
  }
  // With "/usr/lib" and room for "/usr/l", the slash at index 4 gives "/usr/". A slash at index 0
  // does not count, as it would leave a line holding only "/".
  const size_t slash = word.rfind('/', fits - 1);
  return slash != std::string::npos && slash > 0 ? slash + 1 : fits;
}

}  // namespace

std::vector<std::string> wrapText(const std::string &text, int width) {
  auto &font = tallytoolkit::Font::shared();
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at <= text.size()) {
    const size_t end = std::min(text.find_first_of(" \n", at), text.size());
    std::string word = text.substr(at, end - at);
    std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && font.measure(longer) > width) {
      lines.push_back(line);
      line.clear();
      longer = word;
    }
    // Ends because fittingPart takes at least one character each time, even when none fits the
    // width.
    while (font.measure(longer) > width) {
      const size_t part = fittingPart(longer, width);
      lines.push_back(longer.substr(0, part));
      longer.erase(0, part);
    }
    line = longer;
    if (end < text.size() && text[end] == '\n') {
      lines.push_back(line);
      line.clear();
    }
    at = end + 1;
  }
  // A line break at the very end adds no blank line, but empty text still gives one empty line.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace layouthost
