/*
 * Finds the form that a line's arguments fit by splitting each form into words and testing them
 * pairwise with the arguments. The number and answer kinds are decided by the same read functions
 * that callers can use afterwards, so an argument that fitted also reads without failing.
 */
#include "argument_forms.h"

#include <charconv>
#include <cmath>

#include "key_names.h"

namespace layouthost {

namespace {

std::vector<std::string_view> formWords(std::string_view form) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < form.size()) {
    size_t end = form.find(' ', at);
    if (end == std::string_view::npos) end = form.size();
    // Leading, trailing and repeated spaces give no empty words.
    if (end > at) words.push_back(form.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

bool fits(std::string_view kind, const std::string &argument) {
  if (kind == "text") return true;
  if (kind == "int") return readInteger(argument).has_value();
  if (kind == "num") return readNumber(argument).has_value();
  if (kind == "key") return readKeyChord(argument).has_value();
  if (kind == "answer") return readAnswer(argument).has_value();
  return argument == kind;
}

}  // namespace

// The first fit wins, so a narrower form must stand before a wider one: "5" fits "int", "num" and
// "text" alike. An empty form fits only an empty argument list.
int matchForm(const std::vector<std::string_view> &forms, const Arguments &arguments) {
  for (size_t index = 0; index < forms.size(); ++index) {
    auto words = formWords(forms[index]);
    if (words.size() != arguments.size()) continue;
    bool all = true;
    for (size_t at = 0; at < words.size() && all; ++at) all = fits(words[at], arguments[at]);
    if (all) return static_cast<int>(index);
  }
  return -1;
}

std::optional<int> readInteger(std::string_view text) {
  int value = 0;
  // from_chars accepts no leading plus sign, so "+5" is read as "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12a" stops at the letter and is refused, as is a number
  // outside the range of int.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> readNumber(std::string_view text) {
  double value = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  // from_chars also reads "inf" and "nan", which are refused here.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> readAnswer(std::string_view text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

}  // namespace layouthost
