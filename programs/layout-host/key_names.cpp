/*
 * Reads a key chord such as "shift+F3" into key codes. The text is split at a '+': the parts
 * before it must be modifiers, and what follows is a single character, a named key or a function
 * key. One unreadable part makes the whole chord fail.
 */
#include "key_names.h"

#include <array>
#include <cctype>
#include <string>

#include "key_codes.h"

namespace layouthost {

namespace {

struct NamedKey {
  std::string_view name;
  int code;
};

constexpr std::array namedKeys{
    NamedKey{"return", KEY_RETURN}, NamedKey{"enter", KEY_RETURN}, NamedKey{"esc", KEY_ESCAPE},
    NamedKey{"escape", KEY_ESCAPE}, NamedKey{"tab", KEY_TAB},      NamedKey{"space", KEY_SPACE},
    NamedKey{"delete", KEY_DELETE}, NamedKey{"del", KEY_DELETE},   NamedKey{"up", KEY_UP},
    NamedKey{"down", KEY_DOWN},     NamedKey{"shift", KEY_SHIFT},  NamedKey{"ctrl", KEY_CTRL},
};

std::string lowered(std::string_view text) {
  std::string lower(text);
  // The inner cast is needed because tolower is undefined for most negative char values.
  for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::optional<int> functionKey(const std::string &name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'f') return std::nullopt;
  int number = 0;
  for (size_t at = 1; at < name.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(name[at]))) return std::nullopt;
    number = number * 10 + (name[at] - '0');
  }
  if (number < 1 || number > 12) return std::nullopt;
  // Relies on the codes of F1 to F12 being consecutive: "f12" gives KEY_F1 + 11.
  return KEY_F1 + number - 1;
}

std::optional<int> readKey(std::string_view text) {
  if (text.size() == 1) {
    unsigned char c = static_cast<unsigned char>(text[0]);
    // The character keeps its case. A blank is not a graphic character, so the space key has to be
    // written "space".
    if (std::isgraph(c)) return c;
    return std::nullopt;
  }
  std::string name = lowered(text);
  for (const auto &named : namedKeys)
    if (named.name == name) return named.code;
  return functionKey(name);
}

std::optional<int> readModifier(std::string_view text) {
  std::string name = lowered(text);
  if (name == "shift") return KEY_SHIFT;
  if (name == "ctrl") return KEY_CTRL;
  return std::nullopt;
}

}  // namespace

std::optional<KeyChord> readKeyChord(std::string_view text) {
  KeyChord chord;
  // The key is the part after the last '+', unless the key is '+' itself.
  size_t split = text.size() >= 2 && text.ends_with("++") ? text.size() - 2 : text.rfind('+');
  // A split of 0 stands for no modifiers. "shift++" splits at 5 into shift and the key '+', while
  // a lone "+" is the key itself. "shift+" leaves an empty key, which readKey refuses.
  if (split == std::string_view::npos || text.size() == 1) split = 0;
  std::string_view keyText = split == 0 ? text : text.substr(split + 1);
  std::string_view prefix = split == 0 ? std::string_view() : text.substr(0, split);
  while (!prefix.empty()) {
    size_t end = prefix.find('+');
    auto modifier = readModifier(prefix.substr(0, end));
    if (!modifier) return std::nullopt;
    chord.modifiers.push_back(*modifier);
    prefix = end == std::string_view::npos ? std::string_view() : prefix.substr(end + 1);
  }
  auto key = readKey(keyText);
  if (!key) return std::nullopt;
  chord.key = *key;
  return chord;
}

}  // namespace layouthost
