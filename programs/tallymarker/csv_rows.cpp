/*
 * Splits text into rows for reading and quotes fields for writing. RowReader moves one position
 * and one line count through the text: next() gathers a row, handing each field to plain() or
 * quoted(), which leave the position just past what they took. Fields are views, so the text must
 * outlive the rows.
 */
#include "csv_rows.h"

#include <strings.h>

#include <algorithm>

#include "input_error.h"
#include "input_text.h"

namespace interchange {

bool RowReader::next(Row &row, int &line) {
  if (at_ >= text_.size()) return false;
  // Taken before any field is read, because a quoted field with line breaks moves line_ on.
  line = line_;
  row.clear();
  unquoted_.clear();
  // A row starts with one empty field, so a blank line gives one field and "a," gives two.
  row.emplace_back();
  bool taken = false;  // the field has its text: nothing but a comma or line end may follow
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == ',') {
      row.emplace_back();
      taken = false;
      ++at_;
    } else if (const std::size_t end = lineEndAt(text_, at_); end > 0) {
      at_ += end;
      ++line_;
      break;
    } else if (taken) {
      // Reached by a"b and by "a"b alike: once a field has its text, more text is an error.
      throw InputError(line_, "a quote mark inside a field that is not quoted as a whole");
    } else {
      row.back() = c == '"' ? quoted() : plain();
      taken = true;
    }
  }
  return true;
}

// The run of characters up to the next comma, quote or line end, at once.
std::string_view RowReader::plain() {
  const auto ends = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  const auto from = text_.begin() + static_cast<std::ptrdiff_t>(at_);
  const auto to = std::find_if(from, text_.end(), ends);
  const std::size_t size = static_cast<std::size_t>(to - from);
  at_ += size;
  return text_.substr(at_ - size, size);
}

// The text between the quotes in place; where a quote is doubled, a copy
// with it once.
std::string_view RowReader::quoted() {
  const int start = line_;
  std::string *copy = nullptr;
  std::size_t uncopied = ++at_;
  for (; at_ < text_.size(); ++at_) {
    // A CRLF counts once: its CR sees an end of length 2 and is passed over, its LF one of length
    // 1.
    if (lineEndAt(text_, at_) == 1) ++line_;
    if (text_[at_] != '"') continue;
    if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
      if (copy == nullptr) copy = &unquoted_.emplace_back();
      // Copies up to and including the first quote of the pair, then skips the second: "a""b"
      // gives a" here and b at the close.
      copy->append(text_.substr(uncopied, at_ + 1 - uncopied));
      uncopied = at_ + 2;
      ++at_;
      continue;
    }
    const std::string_view rest = text_.substr(uncopied, at_ - uncopied);
    ++at_;
    if (copy == nullptr) return rest;
    return copy->append(rest);
  }
  throw InputError(start, "a quoted field is not closed");
}

int columnOf(const Row &header, const char *title) {
  int found = -1;
  for (std::size_t index = 0; index < header.size(); ++index)
    if (strcasecmp(std::string(trimBlanks(header[index])).c_str(), title) == 0)
      found = static_cast<int>(index);
  return found;
}

std::string csvField(const std::string &text) {
  std::string field;
  appendCsvField(field, text);
  return field;
}

void appendCsvField(std::string &row, const std::string &text) {
  // Blanks at either end force quotes; the empty test comes first because front() and back() need
  // a character.
  const bool plain =
      std::none_of(text.begin(), text.end(),
                   [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }) &&
      (text.empty() || (text.front() != ' ' && text.back() != ' '));
  if (plain) {
    row += text;
    return;
  }
  row += '"';
  for (char c : text) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

}  // namespace interchange
