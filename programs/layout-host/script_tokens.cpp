/*
 * Splits a line into words and writes words back in the same quoting. splitWords skips blanks,
 * then lets the first character decide between the quoted and the plain reader; both move the
 * shared position past their word. quoteWord escapes exactly what readQuoted unescapes.
 */
#include "script_tokens.h"

#include "echo_text.h"

namespace layouthost {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Reads the quoted word that starts at line[at] (the opening quote); leaves
// at just past the closing quote.
std::optional<std::string> readQuoted(std::string_view line, size_t &at, std::string &error) {
  std::string word;
  for (++at; at < line.size(); ++at) {
    char c = line[at];
    if (c == '"') {
      ++at;
      // Refuses "a"b, which would otherwise fall into two words with no blank between them.
      if (at < line.size() && !isBlank(line[at])) {
        error = "a quoted word must be followed by a blank";
        return std::nullopt;
      }
      return word;
    }
    if (c == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\')) ++at;
    word += line[at];
  }
  error = "a quote is not closed";
  return std::nullopt;
}

std::optional<std::string> readPlain(std::string_view line, size_t &at, std::string &error) {
  size_t start = at;
  while (at < line.size() && !isBlank(line[at])) {
    if (line[at] == '"') {
      error = "a quote inside a word (quote the whole word)";
      return std::nullopt;
    }
    ++at;
  }
  return std::string(line.substr(start, at - start));
}

}  // namespace

std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string &error) {
  std::vector<std::string> words;
  size_t at = 0;
  while (true) {
    while (at < line.size() && isBlank(line[at])) ++at;
    // Reached at once for an empty or blank line, which gives no words and no error.
    if (at == line.size()) return words;
    auto word = line[at] == '"' ? readQuoted(line, at, error) : readPlain(line, at, error);
    if (!word) return std::nullopt;
    words.push_back(std::move(*word));
  }
}

std::string quoteWord(std::string_view word, bool always) {
  // An empty word needs its quotes, or it would vanish when split again.
  bool plain = !always && !word.empty() && word.find_first_of(" \t\"\\") == std::string_view::npos;
  if (plain) return std::string(word);
  std::string quoted = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string echoWord(std::string_view word) {
  // Shortened first and quoted after, so the closing quote is never cut off.
  return quoteWord(tallyhost::echoed(word), true);
}

}  // namespace layouthost
