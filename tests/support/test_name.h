// Readable names for the cases of parameterised tests: GoogleTest accepts
// only letters, digits and underscores, so every other character becomes an
// underscore and a leading minus reads "minus".
#pragma once

#include <cctype>
#include <cstdint>
#include <string>

inline std::string testName(const std::string &text) {
  std::string name;
  for (char c : text)
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name.empty() ? "empty" : name;
}

inline std::string testName(int64_t number) {
  return number < 0 ? "minus" + std::to_string(-number) : std::to_string(number);
}
